/*
 * Gives each sound effect a compile-time name whose value is a bare file name, so callers write a
 * constant and a misspelt one fails to compile. AudioManager walks All() at startup and loads the
 * files ahead of use. The same string then serves as the key of its clip cache, so the value links
 * a caller, the cache and the file on disk. An effect that All() does not return can still play,
 * but its first request has to load it on the spot.
 */
#pragma once

#include <span>
#include <string>

/// The sound effects, as file names under "Base/Audio/".
class AudioEffects {
 public:
  using Name = const char*;

  /// Every effect below, in order.
  static std::span<const Name> All();

  // The folder is not part of the value. AudioManager puts it in front when it loads, so Click
  // becomes "Base/Audio/click.mp3", while the cache key stays "click.mp3". A value that included
  // the folder would have it twice in the path.
  static constexpr Name Click = "click.mp3";
  static constexpr Name Popper = "popper.mp3";
  static constexpr Name Win = "win.mp3";
  static constexpr Name Exp = "exp.mp3";
  // Reads award_get.mp3, a different file from those of Award and Rewards further down.
  static constexpr Name RewardGet = "award_get.mp3";
  static constexpr Name Pick = "pick.mp3";
  static constexpr Name Drop = "drop.mp3";
  // The number in the identifier is the number in the file, from 1 to 9. These are separate
  // constants and not an array, so code that picks one by a running count must map the count
  // itself and decide what a count above 9 plays.
  static constexpr Name Combo1 = "combo_1.mp3";
  static constexpr Name Combo2 = "combo_2.mp3";
  static constexpr Name Combo3 = "combo_3.mp3";
  static constexpr Name Combo4 = "combo_4.mp3";
  static constexpr Name Combo5 = "combo_5.mp3";
  static constexpr Name Combo6 = "combo_6.mp3";
  static constexpr Name Combo7 = "combo_7.mp3";
  static constexpr Name Combo8 = "combo_8.mp3";
  static constexpr Name Combo9 = "combo_9.mp3";
  // A second set of nine, apart from Combo1 to Combo9. Its files begin with "streak_" and not with
  // "combo_".
  static constexpr Name ComboStreak1 = "streak_1.mp3";
  static constexpr Name ComboStreak2 = "streak_2.mp3";
  static constexpr Name ComboStreak3 = "streak_3.mp3";
  static constexpr Name ComboStreak4 = "streak_4.mp3";
  static constexpr Name ComboStreak5 = "streak_5.mp3";
  static constexpr Name ComboStreak6 = "streak_6.mp3";
  static constexpr Name ComboStreak7 = "streak_7.mp3";
  static constexpr Name ComboStreak8 = "streak_8.mp3";
  static constexpr Name ComboStreak9 = "streak_9.mp3";
  static constexpr Name ComboOut = "combo_out.mp3";
  // The replay pair is stored under board names, so searching the assets for "replay" finds
  // neither file.
  static constexpr Name ReplayColse = "board_close.mp3";
  static constexpr Name ReplayOpen = "board_open.mp3";
  static constexpr Name IceCrack = "ice_crack.mp3";
  static constexpr Name LayerPop = "layer_pop.mp3";
  static constexpr Name LayerPopWin = "layer_pop_win.mp3";
  static constexpr Name ToolPanel = "tool_panel.mp3";
  static constexpr Name Collect = "collect.mp3";
  static constexpr Name ToolShow = "tool_show.mp3";
  static constexpr Name Fail = "fail.mp3";
  static constexpr Name Revive = "revive.mp3";
  static constexpr Name CoinCollect = "coin_collect.mp3";
  static constexpr Name CoinShow = "coin_show.mp3";
  static constexpr Name SlotWheel = "slot_wheel.mp3";
  static constexpr Name Done = "done.mp3";
  static constexpr Name GoldCollect = "gold_item_collect.mp3";
  static constexpr Name GoldCombo = "gold_item_combo.mp3";
  static constexpr Name GoldShow = "gold_item_show.mp3";
  // GoldItemGet below holds the same file name. The clip cache is keyed by file name, so both
  // share one entry, and replacing the file changes both.
  static constexpr Name GoldGet = "gold_item_get.mp3";
  static constexpr Name NewItem = "new_item.mp3";
  // Despite the different endings, this and DoneExpShake are two sounds of one set of files,
  // exp_box_jump and exp_box_shake.
  static constexpr Name DoneExpDone = "exp_box_jump.mp3";
  static constexpr Name DoneExpShake = "exp_box_shake.mp3";
  static constexpr Name Wheel = "wheel.mp3";
  static constexpr Name Award = "award.mp3";
  static constexpr Name Rewards = "rewards.mp3";
  static constexpr Name HomeGoldItemShow = "home_gold_item_show.mp3";
  static constexpr Name GoldItemGet = "gold_item_get.mp3";
  static constexpr Name HomeIn = "home_in.mp3";
  static constexpr Name LuckSpinShow = "luck_spin_show.mp3";
  static constexpr Name LuckSpinTapShow = "luck_spin_tap_show.mp3";
  static constexpr Name NeutralItem = "neutral_item.mp3";
  static constexpr Name StarShow = "star_show.mp3";
  static constexpr Name Star = "star.mp3";
  static constexpr Name BoxOpen = "box_open.mp3";
  static constexpr Name GoldenItemMatch = "gold_item_match.mp3";
  static constexpr Name DoneBoxOpen = "done_box_open.mp3";
  static constexpr Name HomeMedal = "home_medal.mp3";
  // The Booster constants have no common file prefix: compare bomb_1, select_on, shopcart_in and
  // time_add. Look a file up by its value here and not by the identifier.
  static constexpr Name BoosterBomb1 = "bomb_1.mp3";
  static constexpr Name BoosterBomb2 = "bomb_2.mp3";
  static constexpr Name BoosterHourglass = "booster_hourglass.mp3";
  static constexpr Name BoosterMissile = "booster_missile.mp3";
  static constexpr Name BoosterSelectOn = "select_on.mp3";
  static constexpr Name BoosterSelectOut = "select_out.mp3";
  static constexpr Name CartCollectItem = "shopcart_collect_item.mp3";
  static constexpr Name BoosterCartIn = "shopcart_in.mp3";
  static constexpr Name BoosterCartOut = "shopcart_out.mp3";
  static constexpr Name BoosterTimeAdd = "time_add.mp3";
  static constexpr Name BoosterItemShow = "shop_item_show.mp3";
  static constexpr Name ToolClickIn = "tool_click_in.mp3";
  static constexpr Name ToolClickOut = "tool_click_out.mp3";
  static constexpr Name ToolHammer = "tool_hammer.mp3";
  static constexpr Name ToolRefresh = "tool_refresh.mp3";
  static constexpr Name ToolIceIn = "tool_ice_in.mp3";
  static constexpr Name ToolIceOut = "tool_ice_out.mp3";
  static constexpr Name BoxJumpOut = "box_jump_out.mp3";
  static constexpr Name DropReward = "drop_reward.mp3";
  static constexpr Name HomeExpMax = "home_exp_max.mp3";
  static constexpr Name SoldOutBoard = "sold_out_board.mp3";
};

/// Plays an effect once, if the player has sound on: `PlaySound(AudioEffects::Click)`.
void PlaySound(const std::string& audioName);
