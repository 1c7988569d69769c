/*
 * Shows the state of a level on its canvas: clock, stars, cleared goods, combo and the frost of a
 * stopped clock. OnCreate finds the widgets, and InitCanvas has to follow with the controller,
 * because the counters read the level through _game. The update methods copy the controller's
 * numbers onto the widgets when they are called. Freezing and thawing both go through ShowIceNode,
 * whose flag makes repeated calls harmless. HideUI closes the display by settling the stars first
 * and then fading and dropping its parts.
 */
#include "level_screens/hud/UiCanvasScript.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ads/AdManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/effects/GameObjPool.h"
#include "core/utils/ColorUtils.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "level/GameController.h"
#include "level/GameCreator.h"
#include "level/ShelfScript.h"
#include "level_screens/Motions.h"
#include "level_screens/hud/StuckToolTip.h"
#include "level_screens/hud/ToolCell.h"

using namespace engine;

namespace {

constexpr Color NORMAL_OUTLINE = ColorUtils::RGB(0x37120A);
constexpr Color HARD_OUTLINE = ColorUtils::RGB(0x4D050E);
constexpr Color EXPERT_OUTLINE = ColorUtils::RGB(0x250A37);

/// The clock pulses from here down.
constexpr int HURRY_SECONDS = 30;
// Equals the two 2.5 second fades in UpdateTime, so that one breath ends as the next falls due.
// Change them together.
constexpr int FROST_BREATH_SECONDS = 5;

constexpr float COMBO_BADGE_RISE = 4.85f;
constexpr float COMBO_BADGE_Z = -5;
constexpr float COMBO_BADGE_SECONDS = 1.2f;

/// From the top of the banner to the middle of the tool buttons.
constexpr float TOOL_ROW_HEIGHT = 62;
constexpr float TOOL_ROW_DROP = 300;

}  // namespace

ENGINE_COMPONENT(UiCanvasScript);

// The paths are object names in the canvas's tree, so a rename there has to be repeated here.
// Combo is looked up twice because its group fades while its slider moves.
void UiCanvasScript::OnCreate() {
  _hud = Find("Hud");
  _starBtn = _hud->Find("StarButton");
  _starIcon = _starBtn->Find("Image");
  _starLabel = _starBtn->Find<Text>("Text");
  _levelText = _hud->Find("Level/Text");
  _goodCountText = _hud->Find<Text>("Count/Text");
  _rorivCountSlider = _hud->Find<Slider>("Count/Slider");
  _timeCom = _hud->Find<Text>("Time/Text");
  _timeIce = _hud->Find<CanvasGroup>("FrozenTime");
  _comboProgress = Find<CanvasGroup>("Combo");
  _comboSlider = Find<Slider>("Combo");
  _comboLabel = Find("Combo/Text");
  _IceNodeCanvas = Find<CanvasGroup>("Frozen");
  _boosterMask = Find<CanvasGroup>("BoosterMask");
  _rorivCollection = Find("GoodCollection");
  _toolNode = Find("Tools");
  _toolHint = _toolNode->Find<ToolCell>("Hint");
  _toolMoreTime = _toolNode->Find<ToolCell>("MoreTime");
  _toolRefresh = _toolNode->Find<ToolCell>("Refresh");
  _stuck = Find<StuckToolTip>("StuckTip");
  PoolNode = Find("PoolNode");
}

void UiCanvasScript::OnStart() { _stuck->SetActive(false); }

// _game is set first, since the refreshing calls at the end all read from it.
void UiCanvasScript::InitCanvas(Handle<GameController> game) {
  _game = game;
  for (const char* path : {"Awning", "Hud", "GoldenCollectionNode", "GoodCollection", "Combo"})
    Utils::SetNotchPos(Find(path));
  _hud->Find<Button>("Buttons/Setting")->OnClick.Add(this, &UiCanvasScript::OnClickPause);
  for (const auto& tool : {_toolHint, _toolMoreTime, _toolRefresh}) {
    // The type is captured by value because the handler runs long after the loop variable is gone.
    tool->Get<Button>()->OnClick.Add(this, [this, type = tool->CurToolType] { OnClickTool(type); });
  }
  // The label counts from one: a CurLevel of 0 reads as level 1.
  SetLocalizedString(_levelText, "Game-Lv", {game->CurLevel + 1, ""});
  _starLabel->Content = std::to_string(game->Data->StarNum);
  _starLabel->OutlineColor = NORMAL_OUTLINE;
  ShowDifficulty();
  FitAboveBanner();
  Managers::Ads->OnBannerChanged.Add(this, &UiCanvasScript::FitAboveBanner);

  UpdateTools();
  RefreshTime();
  UpdateCombo(false, nullptr);
  UpdateRorivCount();
}

// A normal level returns early and keeps the icon and timer background as they are. Whatever is
// neither normal nor hard gets the expert look.
void UiCanvasScript::ShowDifficulty() {
  const DifficultLevel difficulty = GameUtils::GetPuzzleDiff();
  _timeCom->OutlineColor = NORMAL_OUTLINE;
  if (difficulty == DifficultLevel::Normal) return;
  const bool isHard = difficulty == DifficultLevel::Hard;
  _hud->Find("Level/IconHard")->SetActive(true);
  SetSprite(GetTimerBg(), isHard ? ResourceUtils::HARD_LEVEL_BG : ResourceUtils::SUPER_LEVEL_BG);
  _timeCom->OutlineColor = isHard ? HARD_OUTLINE : EXPERT_OUTLINE;
}

// Runs at the start and again whenever the banner changes. Both values are absolute, so repeated
// calls do not add up: a safe bottom of 100 gives a mask 100 high and a tool row at 162.
void UiCanvasScript::FitAboveBanner() {
  const float bottom = UiUtils::GetSafeBottom();
  SetHeight(Find("Ad_Mask"), bottom);
  SetAnchoredY(_toolNode, bottom + TOOL_ROW_HEIGHT);
}

void UiCanvasScript::MaskHudBtn() { _hud->Find("Buttons/Setting")->SetActive(false); }

// The freeze sound is stopped directly, because the thaw that would stop it hangs on a clock tick,
// and none comes after a win.
void UiCanvasScript::HideUI() {
  LandAllStars();
  _stuck->OnClose();
  for (const ObjectRef& part : {_rorivCollection, _hud, _comboProgress->Object()}) {
    tween::Fade(part->GetOrAdd<CanvasGroup>(), 0, 0.5f);
  }
  for (const auto& tool : {_toolHint, _toolMoreTime, _toolRefresh}) {
    // The drop counts from where the button is now: one at rest goes from 0 to -300, one lifted to
    // 78.5 ends at -221.5.
    tween::LocalMoveY(tool->Object(), tool->Object()->LocalPosition().y - TOOL_ROW_DROP, 1);
    tween::Fade(tool->Get<CanvasGroup>(), 0, 0.3f);
  }
  StopFreezeSound();
}

void UiCanvasScript::OnClickPause() {
  if (CanTouch) _game->OnPauseClick();
}

// While a tip is showing, a further call is dropped together with both of its callbacks.
void UiCanvasScript::ShowStuckTip(Action finishCallback, Action closeCallback) {
  if (!_stuck->IsShowing()) _stuck->ShowTip(std::move(finishCallback), std::move(closeCallback));
}

std::string UiCanvasScript::GetFormatTime(float seconds) { return TimeUtils::FormatSecondToMS(seconds); }

void UiCanvasScript::ShowTime(int seconds) { _timeCom->Content = GetFormatTime(static_cast<float>(seconds)); }

// Also runs once from InitCanvas. At 31 seconds the text just changes; from 30 down each call
// swells it to 1.2 and back within half a second.
void UiCanvasScript::RefreshTime() {
  ShowTime(_game->Data->LeftTime);
  if (_game->Data->LeftTime > HURRY_SECONDS) return;
  const ObjectRef text = _timeCom->Object();
  Sequence(this).Append(tween::Scale(text, 1.2f, 0.25f)).Append(tween::Scale(text, 1, 0.25f));
}

// While ExTime is above zero the clock text is left alone, and the frost breathes on multiples of
// five: at 10 and 5, but not at 9. Once it reaches zero, every tick asks for the thaw, and
// ShowIceNode ignores all but the first.
void UiCanvasScript::UpdateTime() {
  if (!_game) return;
  if (_game->ExTime <= 0) {
    ShowIceNode(false);
    RefreshTime();
  } else if (_game->ExTime % FROST_BREATH_SECONDS == 0) {
    Sequence(_IceNodeCanvas)
        .Append(tween::Fade(_IceNodeCanvas, 0.2f, 2.5f))
        .Append(tween::Fade(_IceNodeCanvas, 1, 2.5f));
  }
}

void UiCanvasScript::ShowIceNode(bool isShow) {
  if (std::exchange(_isIceNodeShowing, isShow) == isShow) return;
  // A thaw still running would go on dimming the frost and at its end deactivate it, even though a
  // new freeze has just shown it.
  Tween::KillOf(_IceNodeCanvas);
  Tween::KillOf(_timeIce);
  if (isShow) {
    _IceNodeCanvas->Alpha = 1;
    _IceNodeCanvas->SetActive(true);
    tween::Fade(_timeIce, 1, 0.2f);
    return;
  }
  // A freeze undone before its clock overlay became visible makes no thawing sound.
  if (_timeIce->Alpha > 0) PlaySound(AudioEffects::ToolIceOut);
  StopFreezeSound();
  tween::Fade(_timeIce, 0, 0.3f);
  tween::Fade(_IceNodeCanvas, 0, 0.3f).OnComplete([frost = _IceNodeCanvas] { frost->SetActive(false); });
}

void UiCanvasScript::StopFreezeSound() { _toolMoreTime->Get<AudioSource>()->Stop(); }

int UiCanvasScript::TotalRoriv() const { return _game->Data->Puzzle.RorivTypes * GameData::MATCH_SIZE; }

int UiCanvasScript::ClearedRoriv() const { return TotalRoriv() - _game->Data->LeftRoriv; }

void UiCanvasScript::ShowRorivCount(int cleared) {
  _goodCountText->Content = fmt::format("{}/{}", cleared, TotalRoriv());
}

// With a total of 60 goods and 45 left, the label reads 15/60 and the slider stands at 0.25. The
// casts matter, since whole-number division would give 0 until the last good is gone. The total is
// the divisor, so the puzzle needs at least one type.
void UiCanvasScript::UpdateRorivCount() {
  ShowRorivCount(ClearedRoriv());
  _rorivCountSlider->SetValue(static_cast<float>(ClearedRoriv()) / static_cast<float>(TotalRoriv()));
}

// Below one combo the bar fades out, and _comboFade keeps later calls from starting the same fade
// again. Otherwise the slider follows the remaining combo time, and showAnim adds the label, the
// swell and the badge.
void UiCanvasScript::UpdateCombo(bool showAnim, Handle<ShelfScript> shelfScript) {
  const int combo = _game->Combo();
  if (combo < 1) {
    if (_comboFade) return;
    _comboFade = tween::Fade(_comboProgress, 0, 0.2f).OnComplete([bar = _comboProgress] { bar->SetActive(false); });
    return;
  }
  _comboSlider->SetValue(_game->ComboTime() / static_cast<float>(_game->GetComboInterval()));
  if (!showAnim) return;

  // A fade-out still under way would hide the bar again when it completes.
  _comboFade.Kill();
  _comboProgress->Alpha = 1;
  _comboProgress->SetActive(true);
  SetLocalizedString(_comboLabel, "Game-Combo", {combo});
  // The swell grows with every second combo and stops at 1.5: combo 1 gives 1.2, 2 and 3 give 1.3,
  // 4 and 5 give 1.4, and 6 or more give 1.5.
  const int steps = combo / 2;
  const float swell = std::min(1.2f + 0.1f * static_cast<float>(steps), 1.5f);
  Sequence(this).Append(tween::Scale(_comboLabel, swell, 0.15f)).Append(tween::Scale(_comboLabel, 1, 0.3f));
  ShowComboBadge(combo, shelfScript);
}

void UiCanvasScript::ShowComboBadge(int combo, Handle<ShelfScript> shelf) {
  // Pictures are asked for from index 0, so combo 1 takes the first. A combo without a picture
  // gets no badge.
  const SpriteRef picture = _game->GetComboImg(combo - 1);
  if (!picture) return;
  // Without a shelf the badge appears at the origin. Its depth is fixed in both cases, whatever
  // the shelf's own z.
  Vec3 place = shelf ? shelf->Object()->Position() + Vec3(0, COMBO_BADGE_RISE, 0) : Vec3(0);
  place.z = COMBO_BADGE_Z;
  const Handle<GameObjPool> pool = _game->GameCreator->ObjPools.at(OBJ_POOL_TYPE::COMBO_SIGN).get();
  // The captures are copies, so the callback does not depend on this method still running. The
  // delay is tied to the pool that takes the badge back after 1.2 seconds.
  pool->Get([pool, picture, place](ObjectRef badge) {
    badge->SetPosition(place);
    badge->Find<SpriteRenderer>("Combo/Tx")->Sprite = picture;
    badge->SetActive(true);
    badge->GetInChildren<Animation>()->Play();
    tween::Delay(pool, COMBO_BADGE_SECONDS, [pool, badge] { pool->Release(badge); });
  });
}

// The value is an increment, and here the canvas changes the level's data itself instead of just
// showing it.
void UiCanvasScript::UpdateStarValue(int value) {
  _game->Data->StarNum += value;
  _starLabel->Content = std::to_string(_game->Data->StarNum);
  _starBtn->Find<ParticleSystem>("Effect/hit")->Play();
}

void UiCanvasScript::ShowStarBtnAnim() { Motions::Bump(_starIcon); }
