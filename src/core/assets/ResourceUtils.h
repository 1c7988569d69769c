/*
 * Gathers asset keys as compile-time strings, so that screens name a constant instead of repeating
 * a path. A plain key goes straight to a loader, as in
 * `AddressableUtils::Open<FailPanel>(ResourceUtils::FAIL_PANEL)`, while a pattern has to pass
 * through `Format` first. The compiler does not check a key against the content, so a wrong one
 * shows up only when it is looked up or when the keys from `All` are checked. A constant's name
 * often differs from its asset's name, so read the string before reusing or changing one.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

/// The asset keys that more than one screen reads. A key with a placeholder is a pattern for `Format`.
class ResourceUtils {
 public:
  using Key = const char*;

  /// Fills a pattern: `Format(GOOD_IMG, 7)` is "Main/Sprites/Roriv/007.png".
  static std::string Format(std::string_view pattern, int number);
  // For a placeholder that takes text: `Format(SECRET_GOOD_RES, "a")` is
  // "Main/Sprites/Roriv/SecretRoriv/a.png". The argument's type picks the overload, and a single
  // `char` would go to the number one, because it converts to `int`.
  static std::string Format(std::string_view pattern, std::string_view name);
  /// Every key below, patterns included, for checking the content.
  static std::span<const Key> All();

  // The keys of templates have no file extension, whereas those of pictures end in one. The
  // extension is part of the key and cannot be added or dropped.
  static constexpr Key LOAD_PANEL = "Main/Prefabs/UI/Loading/LoadPanel";
  static constexpr Key LOAD_SCENE_PANEL = "Main/Prefabs/UI/Loading/LoadScenePanel";
  static constexpr Key DONE_ANIM = "Main/Prefabs/UI/Done/DoneAnim";
  static constexpr Key DONE_PANEL = "Main/Prefabs/UI/Done/DonePanel";
  static constexpr Key REWARD_COIN_PANEL = "Main/Prefabs/UI/Done/RewardCoinPanel";
  static constexpr Key UNLOCK_RORIV_PANEL = "Main/Prefabs/UI/Done/UnlockRorivPanel";
  static constexpr Key UNLOCK_GOLDEN_PANEL = "Main/Prefabs/UI/Done/UnlockGoldenPanel";
  static constexpr Key UNLOCK_SCERET_PANEL = "Main/Prefabs/UI/Done/UnlockSecretPanel";

  // This one is a level deeper than the panels above, in "Components".
  static constexpr Key DONE_CLIAM_BTN = "Main/Prefabs/UI/Done/Components/DoneCoinClaimBtn";
  static constexpr Key TOOL_GUIDE_MASK = "Main/Prefabs/UI/Guide/ToolGuideMask";
  static constexpr Key GUIDE_HAND = "Main/Prefabs/UI/Guide/GuideHand";
  static constexpr Key GUIDE_HAND_3D = "Main/Prefabs/UI/Guide/GuideHand3D";
  static constexpr Key FEATURE_GUIDE = "Main/Prefabs/UI/Guide/FeatureGuide";

  // `FLY_STAR` and `FLY_STAR_DISABLE` are two separate templates, not two states of one.
  static constexpr Key FLY_STAR = "Main/Prefabs/UI/Common/FlyStar";
  static constexpr Key FLY_STAR_DISABLE = "Main/Prefabs/UI/Common/FlyStarDisable";
  static constexpr Key FLY_TIME_STAR = "Main/Prefabs/UI/Common/FlyTimeStar";
  static constexpr Key FLY_TOOL = "Main/Prefabs/UI/Common/FlyTools";
  static constexpr Key SHOW_ICON = "Main/Prefabs/UI/Common/Show_Icon";
  static constexpr Key BIG_STAR = "Main/Prefabs/UI/Common/BigStar";
  static constexpr Key CHEAT_PANEL = "Main/Prefabs/UI/Common/CheatPanel";
  // Not the same template as `REWARD_PANEL` or `HOME_REWARD_PANEL`, which lie in other folders.
  static constexpr Key DONE_REWARD_PANEL = "Main/Prefabs/UI/Common/DoneRewardPanel";
  static constexpr Key INSTALL_PANEL = "Main/Prefabs/UI/Common/InstallPanel";

  // The folder and the template share a name, so "Hud" stands twice.
  static constexpr Key HUD = "Main/Prefabs/UI/Common/Hud/Hud";
  static constexpr Key REWARD_CELL = "Main/Prefabs/UI/Common/Reward/RewardCell";
  static constexpr Key OPEN_BOX_PANEL = "Main/Prefabs/UI/Common/Reward/OpenBoxPanel";
  static constexpr Key REWARD_PANEL = "Main/Prefabs/UI/Common/Reward/RewardPanel";

  // The "_01" is a fixed part of the key. There is no placeholder, so `Format` has nothing to fill
  // here.
  static constexpr Key FLY_SPECIAL_GOOD = "Main/Prefabs/UI/Collection/SpeicalRoriv_01";
  static constexpr Key COLLECTION_NODE = "Main/Prefabs/UI/Collection/GoodCollection";
  // `FLY_ROCKET` and `FLY_CLOCK` are the templates under "UI/Booster". `FLY_ROCKET_NODE` and
  // `FLY_CLOCK_NODE` are others, under "ToolRocket".
  static constexpr Key FLY_ROCKET = "Main/Prefabs/UI/Booster/FlyRocket";
  static constexpr Key FLY_CLOCK = "Main/Prefabs/UI/Booster/FlyClock";
  static constexpr Key BOOSTER_PANEL = "Main/Prefabs/UI/Booster/BoosterPanel";
  static constexpr Key BOOSTER_INFO_PANEL = "Main/Prefabs/UI/Booster/BoosterInfoPanel";

  // Easily confused with `REVIVE_TIMER_EFFECT`: this key is the one whose path says
  // "ReviveTimerEffect", while that constant leads to "RectangleSpark".
  static constexpr Key FLY_REVIVE_CLOCK = "Main/Prefabs/UI/Fail/ReviveTimerEffect";
  static constexpr Key FAIL_PANEL = "Main/Prefabs/UI/Fail/FailPanel";
  static constexpr Key NO_HEART_PANEL = "Main/Prefabs/UI/Fail/NoHeartPanel";
  // The confirm and re-confirm panels are separate templates, here and in the `EXIT_` pair below.
  static constexpr Key FAIL_CONFIRM_PANEL = "Main/Prefabs/UI/Fail/FailConfirmPanel";
  static constexpr Key FAIL_RE_CONFIRM_PANEL = "Main/Prefabs/UI/Fail/FailReConfirmPanel";
  static constexpr Key LOSE_CONFIRM_PANEL = "Main/Prefabs/UI/Fail/LoseConfirmPanel";
  static constexpr Key LOSE_NORMAL_PANEL = "Main/Prefabs/UI/Fail/LoseNormalPanel";

  static constexpr Key PAUSE_PANEL = "Main/Prefabs/UI/Game/RorivPausePanel";
  static constexpr Key BUY_TOOL_PANEL = "Main/Prefabs/UI/Game/AddTool";
  static constexpr Key ADD_COIN_PANEL = "Main/Prefabs/UI/Game/AddCoin";
  static constexpr Key EXIT_CONFIRM_PANEL = "Main/Prefabs/UI/Game/ExitConfirmPanel";
  static constexpr Key EXIT_RE_CONFIRM_PANEL = "Main/Prefabs/UI/Game/ExitReConfirmPanel";

  static constexpr Key DEEP_LINK_REWARD_PANEL = "Main/Prefabs/UI/Deeplink/DeeplinkRewardPanel";
  static constexpr Key DEEP_LINK_PUZZLE_PANEL = "Main/Prefabs/UI/Deeplink/DeeplinkJumpPuzzlePanel";
  static constexpr Key DEEP_LINK_CLAIM_PANEL = "Main/Prefabs/UI/Deeplink/DeeplinkBonusClaimedPanel";
  static constexpr Key PUSH_UPDATE_PANEL = "Main/Prefabs/UI/Deeplink/PushUpdatePanel";
  static constexpr Key UPDATE_PANEL = "Main/Prefabs/UI/Deeplink/UpdateDialog";

  // The digits belong to the names of three separate templates. To choose one by number, pick the
  // constant; these are no patterns.
  static constexpr Key DELETE_ACCOUNT_PANEL1 = "Main/Prefabs/UI/Sign/DeleteAccountPanel1";
  static constexpr Key DELETE_ACCOUNT_PANEL2 = "Main/Prefabs/UI/Sign/DeleteAccountPanel2";
  static constexpr Key DELETE_ACCOUNT_PANEL3 = "Main/Prefabs/UI/Sign/DeleteAccountPanel3";
  static constexpr Key SIGN_SUCCESS_PANEL = "Main/Prefabs/UI/Sign/SignSuccessPanel";

  // `ATT_PANEL` is a different template, under "Home/Prefabs".
  static constexpr Key ATT_GUIDE_PANEL = "Main/Prefabs/UI/Att/AttGuidePanel";
  static constexpr Key AD_BREAK_PANEL = "Main/Prefabs/UI/AdBreak/AdBreakPanel";
  static constexpr Key RATE_US_PANEL = "Main/Prefabs/UI/RateUs/RateUsPanel";
  static constexpr Key RATE_US_END_PANEL = "Main/Prefabs/UI/RateUs/RateUsEndPanel";
  static constexpr Key RATE_US_FEED_PANEL = "Main/Prefabs/UI/RateUs/RateUsFeedbackPanel";

  static constexpr Key LOCK_LAYER_RES = "Main/Prefabs/Shelf/Shelf_block";
  static constexpr Key SHELF_NORMAL_RES = "Main/Prefabs/Shelf/Shelf_normal";
  // A pattern: 2 gives "Main/Prefabs/Shelf/Shelf_normal_move_2". Loaded unfilled, it would ask for
  // a key with the braces still in it. `SHELF_SINGLE_MOVE_RES` works the same way, and the two
  // keys without "move" are plain.
  static constexpr Key SHELF_NORMAL_MOVE_RES = "Main/Prefabs/Shelf/Shelf_normal_move_{0}";
  static constexpr Key SHELF_SINGLE_RES = "Main/Prefabs/Shelf/Shelf_single";
  static constexpr Key SHELF_SINGLE_MOVE_RES = "Main/Prefabs/Shelf/Shelf_single_move_{0}";

  // One template without a number in its key; the numbered pictures come from `GOOD_IMG`.
  static constexpr Key GOOD_RES = "Main/Prefabs/Roriv/Roriv_Template";
  static constexpr Key GOLDEN_NODE = "Main/Prefabs/Roriv/GoldenNode";
  static constexpr Key FLY_ROCKET_NODE = "Main/Prefabs/ToolRocket/Rocket";
  static constexpr Key FLY_SMALL_ROCKET_NODE = "Main/Prefabs/ToolRocket/RocketSmall";
  // The `LILY` keys name templates of their own, so a change to the plain rocket or clock key
  // leaves them as they are.
  static constexpr Key FLY_LILY_ROCKET_NODE = "Main/Prefabs/ToolRocket/RocketLily";
  static constexpr Key FLY_SMALL_LILY_ROCKET_NODE = "Main/Prefabs/ToolRocket/RocketSmallLily";
  static constexpr Key CART_NODE = "Main/Prefabs/ToolRocket/Cart";
  static constexpr Key FLY_CLOCK_NODE = "Main/Prefabs/ToolRocket/Hourglass";
  static constexpr Key FLY_LILY_CLOCK_NODE = "Main/Prefabs/ToolRocket/HourglassLily";
  // Mind the pair: `ROCKET_SHELF_BOOM_EFFECT` is "RocketBoom", while `ROCKET_BOOM_EFFECT` is
  // "RocketSpark".
  static constexpr Key ROCKET_SHELF_BOOM_EFFECT = "Main/Prefabs/ToolRocket/RocketBoom";
  static constexpr Key ROCKET_BOOM_EFFECT = "Main/Prefabs/ToolRocket/RocketSpark";

  static constexpr Key CLOCK_TIMER_EFFECT = "Main/Prefabs/ToolRocket/Particle/Prefabs/HealOnce";
  // These lie under "Main/Animation", not "Main/Prefabs". `COMBO_SIGN` is a plain key, while
  // `COMBO_SIGN_IMG` is a pattern for pictures.
  static constexpr Key COMBO_SIGN = "Main/Animation/UIAnim/Game/Fx_Combo";
  static constexpr Key SECRET_BREAK_ANI = "Main/Animation/UIAnim/Game/Fx_SecretBreak";
  static constexpr Key GOLDEN_BREAK_ANI = "Main/Animation/UIAnim/Game/Fx_GoldenBreak";
  static constexpr Key MATCH_EFFECT = "Main/Animation/UIAnim/Game/Fx_ClearUp";
  static constexpr Key HINT_EFFECT = "Main/Animation/UIAnim/Game/Fx_Hint";

  static constexpr Key PARTICLE_ITEM = "Main/Particle/Prefab/ParticleItem";
  static constexpr Key BREAK_EFFECT = "Main/Particle/Prefab/BreakEffect";
  static constexpr Key COIN_EFFECT = "Main/Particle/Prefab/light_coins";
  // Here the constant tells the use and the string the asset, and the two have no word in common.
  static constexpr Key TOOL_GET_EFFECT = "Main/Particle/Prefab/P_Vehicle_Crash";
  static constexpr Key LIGHT_RORIV_EFFECT = "Main/Particle/Prefab/light_roriv";
  static constexpr Key LIGHT_RORIV_LOWER_EFFECT = "Main/Particle/Prefab/light_roriv_lower";
  static constexpr Key REVIVE_TIMER_EFFECT = "Main/Particle/Prefab/RectangleSpark";

  // What the constants call more time, the assets call freeze or frozen; `REWARD_MORETIME_IMG` and
  // `RIBBON_MORE_TIME_IMG` follow suit.
  static constexpr Key USE_MORETIME_EFFECT = "Main/Particle/Prefab/ToolUse/FreezeUseEffect";
  // The key starts at "Common/", outside both "Main/" and "Home/".
  static constexpr Key PROGRESS_LINE = "Common/line";
  static constexpr Key HOME_REWARD_CELL = "Home/Prefabs/HomeRewardCell";
  static constexpr Key HOME_REWARD_COIN = "Home/Prefabs/HomeRewardCoin";
  static constexpr Key FLY_ADDONE = "Home/Prefabs/HomeRewardNumber";
  static constexpr Key ATT_PANEL = "Home/Prefabs/AttPanel";
  static constexpr Key HOME_REWARD_PANEL = "Home/Prefabs/HomeRewardPanel";

  // The skeleton and the panel of an event are two keys in the same folder, and each is loaded by
  // itself.
  static constexpr Key STAR_BOX_SKELETON = "Home/Prefabs/Events/HomeEventStarBox/StarBoxSkeleton";
  static constexpr Key HOME_STAR_BOX_PANEL = "Home/Prefabs/Events/HomeEventStarBox/StarBoxPanel";
  static constexpr Key SPIN_SKELETON = "Home/Prefabs/Events/HomeEventSpin/SpinSkeleton";
  static constexpr Key HOME_SPIN_PANEL = "Home/Prefabs/Events/HomeEventSpin/SpinPanel";
  static constexpr Key STREAK_PANEL = "Home/Prefabs/Events/HomeEventStreak/StreakPanel";
  static constexpr Key STREAK_COMING_PANEL = "Home/Prefabs/Events/HomeEventStreak/StreakComingPanel";
  static constexpr Key STREAK_TIP_PANEL = "Home/Prefabs/Events/HomeEventStreak/StreakTipPanel";

  static constexpr Key SHARE_PANEL = "Home/Prefabs/Events/HomeEventShare/SharePanel";
  static constexpr Key BLACK_FRIDAY_GIFT_DIALOG = "Home/Prefabs/Events/HomeEventBlackFriday/BlackFridayDialog";
  static constexpr Key CHRISTMAS_GIFT_DIALOG = "Home/Prefabs/Events/HomeEventChristmas/ChristmasDialog";
  // "DailyCheckIn" comes before "Prefabs" here, the other way round from the events above.
  static constexpr Key DAILY_CHECK_IN = "Home/DailyCheckIn/Prefabs/DailyRewardsPanel";
  static constexpr Key GUIDE_HAND_IMG = "Main/Sprites/Guide/Hand/img_hand_{0}.png";
  // "d3" pads the number with zeros to three digits, so 42 gives "042.png". It needs the number
  // overload of `Format`.
  static constexpr Key GOOD_IMG = "Main/Sprites/Roriv/{0:d3}.png";
  // No padding here: 7 gives "7.png", where `GOOD_IMG` gives "007.png". The two kinds of file name
  // are not interchangeable.
  static constexpr Key SECRET_GOOD_RES = "Main/Sprites/Roriv/SecretRoriv/{0}.png";
  static constexpr Key GOLDEN_GOOD_RES = "Main/Sprites/Roriv/GoldenRoriv/{0}.png";
  // The one picture key here that ends in ".psd"; 3 gives "Golden_mask_3.psd".
  static constexpr Key GOLDEN_MASK_IMG = "Main/Sprites/Roriv/GoldenRoriv/Golden_Mask/Golden_mask_{0}.psd";
  static constexpr Key DONE_UNLOCK_GOOD_ICON = "Main/Sprites/Done/img_theme_box.png";
  static constexpr Key STREAK_LEVEL_AIM_ICON = "Main/Sprites/Done/img_streak_aim.png";
  static constexpr Key STREAK_NORMAL_ICON = "Main/Sprites/Done/img_streak_done.png";
  // The colour stands only in the constant: red is the "theme" ribbon and purple the "feather"
  // one.
  static constexpr Key DONE_FLAG_RED_SPRITE = "Main/Sprites/Done/img_theme_ribbon.png";
  static constexpr Key DONE_FLAG_PURPLE_SPRITE = "Main/Sprites/Done/img_feather_ribbon.png";

  static constexpr Key HARD_LEVEL_BG = "Main/Sprites/Game/bg_time_level_hard.png";
  // What is `SUPER` here is "expert" in the file name. In the dialog pictures below, `SUPER` is
  // purple and `HARD` is red.
  static constexpr Key SUPER_LEVEL_BG = "Main/Sprites/Game/bg_time_level_expert.png";
  static constexpr Key COMBO_SIGN_IMG = "Main/Sprites/Game/combo/combo_img_{0}.png";
  static constexpr Key STAR_ICON = "Main/Sprites/Common/img_star.png";
  static constexpr Key REWARD_HEART_IMG = "Main/Sprites/Common/img_icon_life.png";
  // The 3 is a fixed part of the file name, not a number to fill in.
  static constexpr Key REWARD_COIN_IMG = "Main/Sprites/Common/img_icon_coins_3.png";
  static constexpr Key REWARD_HINE_IMG = "Main/Sprites/Common/img_icon_hint.png";
  static constexpr Key REWARD_REFRESH_IMG = "Main/Sprites/Common/img_icon_refresh.png";
  static constexpr Key REWARD_MORETIME_IMG = "Main/Sprites/Common/img_icon_frozen.png";
  static constexpr Key REWARD_UNLIMITED_HEART_IMG = "Main/Sprites/Common/img_icon_life_unlimited.png";

  static constexpr Key DIALOG_HARD_BG_SPRITE = "Main/Sprites/Common/Dialog/bg_dialog_red.png";
  static constexpr Key DIALOG_HARD_TITLT_BG = "Main/Sprites/Common/Dialog/img_dialog_title_red.png";
  static constexpr Key DIALOG_SUPER_BG_SPRITE = "Main/Sprites/Common/Dialog/bg_dialog_purple.png";
  static constexpr Key DIALOG_SUPER_TITLT_BG = "Main/Sprites/Common/Dialog/img_dialog_title_purple.png";
  // These two `REWARD_` pictures lie in the "Dialog" folder, unlike the ones above.
  static constexpr Key REWARD_ROCKET_IMG = "Main/Sprites/Common/Dialog/img_dialog_tips_rocket.png";
  static constexpr Key REWARD_CLOCK_IMG = "Main/Sprites/Common/Dialog/img_dialog_tips_time.png";

  // Red goes with the "nouse" pictures and green with the "using" ones. Go by that and not by the
  // colour in the file name: `BOOSTER_SELECT_RED_SPRITE` is a "yellow" file.
  static constexpr Key BOOSTER_COUNT_RED_SPRITE = "Main/Sprites/Booster/label_booster_nouse.png";
  static constexpr Key BOOSTER_COUNT_GREEN_SPRITE = "Main/Sprites/Booster/label_booster_using.png";
  static constexpr Key BOOSTER_SELECT_RED_SPRITE = "Main/Sprites/Booster/btn_nouse_yellow.png";
  static constexpr Key BOOSTER_SELECT_GREEN_SPRITE = "Main/Sprites/Booster/btn_using_green.png";
  // A pattern, unlike the closed picture below, which is one file for all numbers.
  static constexpr Key BOOSTER_LILY_IMG = "Main/Sprites/Booster/img_streak_open_{0}.png";
  static constexpr Key BOOSTER_LILY_CLOSE_IMG = "Main/Sprites/Booster/img_streak_close.png";

  // A second set of pictures beside the `REWARD_` ones, under "Home/Sprites" and with "award" in
  // the file names.
  static constexpr Key RIBBON_COIN_IMG = "Home/Sprites/img_award_coin.png";
  static constexpr Key RIBBON_HINT_IMG = "Home/Sprites/img_award_hint.png";
  static constexpr Key RIBBON_MORE_TIME_IMG = "Home/Sprites/img_award_frozen.png";
  static constexpr Key RIBBON_REFRESH_IMG = "Home/Sprites/img_award_refresh.png";
  static constexpr Key RIBBON_UNLIMITED_HEART_IMG = "Home/Sprites/img_award_unlimited_heart.png";

  // No extension here either, though it is no template under a "Prefabs" folder.
  static constexpr Key HARD_FONT_MAT = "Base/Font/Roriv_Nunito_Time_Hard";
  static constexpr Key SHOP_REMOVE_AD_ITEM = "ShopUI/RemoveAdBundleItem";
  static constexpr Key SHOP_BEGIN_BUNDLE_ITEM = "ShopUI/BeginBundleItem";
  static constexpr Key SHOP_MASTER_BUNDLE_ITEM = "ShopUI/MasterBundleItem";
  static constexpr Key SHOP_MEGA_BUNDLE_ITEM = "ShopUI/MegaBundleItem";
  static constexpr Key SHOP_ULTRA_BUNDLE_ITEM = "ShopUI/UltraBundleItem";
  static constexpr Key SHOP_GIANT_BUNDLE_ITEM = "ShopUI/GiantBundleItem";
  static constexpr Key SHOP_LEGENDARY_BUNDLE_ITEM = "ShopUI/LegendaryBundleItem";

  // These three have "Prefabs" in their path and the bundle items above do not, so a shop key
  // cannot be built from the item's name alone.
  static constexpr Key SHOP_FREE_ITEM = "ShopUI/Prefabs/FreeItem";
  static constexpr Key SHOP_COIN_ITEM = "ShopUI/Prefabs/CoinItem";
  static constexpr Key SHOP_MORE_OFFER_ITEM = "ShopUI/Prefabs/MoreOffer";
};
