/*
 * Shows lives with a label that holds either the text for full lives or a countdown, refreshed
 * once a second while the counter is enabled and follows the inventory. Outside unlimited periods,
 * asking the lives manager for the label also credits the lives that are due, so a visible counter
 * keeps regeneration going. Turning AutoUpdate off freezes the label as well as the number.
 */
#include "economy/counters/Tovu_HeartHud.h"

#include "Tovu/style/LocalizedFontComponent.h"
#include "Tovu/style/TovuSettings.h"
#include "backend/data/InventoryKeys.h"
#include "core/ScreenHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TimeFormatter.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/text/Localized.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(Tovu_HeartHud);

void Tovu_HeartHud::SetUpHook() {
  Tovu_BaseHud::SetUpHook();
  _timeLabel = _bgNode->Find<Text>("TimeText");
  _infiniteGo = _bgNode->Find("InfiniteIcon");
  InventoryKey = InventoryKeys::HEART;
  SetFontAsset();
}

void Tovu_HeartHud::SetFontAsset() {
  const auto settings = TovuSettings::Default();
  const auto font = _timeLabel->Get<LocalizedFontComponent>();
  if (font && !settings->TableCollection.empty())
    font->SetAssetReference({settings->TableCollection, settings->BoldEntry});
}

void Tovu_HeartHud::SetAutoUpdate(bool isAuto) {
  AutoUpdate = isAuto;
  if (!isAuto) return;
  RefreshTimeLabel();
  // AutoUpdate is already true here, which Tovu_FreeHeart needs: otherwise it leaves its badge
  // alone.
  AutoUpdateEvent();
  CatchUp();
}

Routine Tovu_HeartHud::UpdateTimeLabel() {
  while (true) {
    if (AutoUpdate) RefreshTimeLabel();
    co_await Seconds(1);
  }
}

void Tovu_HeartHud::RefreshTimeLabel() {
  BaseHeartManager& hearts = *Managers::Heart;
  const bool isInfinite = hearts.IsInfinite();
  GetIconNode()->SetActive(!isInfinite);
  _infiniteGo->SetActive(isInfinite);

  if (!isInfinite && hearts.IsHeartFull()) {
    _timeLabel->RightToLeft = UiUtils::IsUiRtl();
    return SetLocalizedString(_timeLabel, LocalizationManager::TOVU_COMMON_STRING_TABLE, "Heart-Full");
  }
  const int seconds = isInfinite ? hearts.InfiniteLeftTime() : hearts.GetRecoverTime();
  // GetRecoverTime gives -1 when there is no countdown to show, and the label then keeps its text.
  if (seconds < 0) return;
  // Left enabled, the component could put its translated text back over the countdown.
  if (const auto localized = _timeLabel->Get<Localized>()) localized->SetEnabled(false);
  _timeLabel->Content = TimeFormatter::FormatTimeLeftWithoutI18n(seconds);
  _timeLabel->RightToLeft = false;
}

void Tovu_HeartHud::PlayShakeAnimation() {
  PlaySparks();
  Sequence(this)
      .Append(tween::Scale(_bgNode, {0.85f, 0.85f, 1}, 0.03f))
      .Append(tween::Scale(_bgNode, {0.848f, 0.848f, 1}, 0.03f))
      .Append(tween::Scale(_bgNode, {1.05f, 1.05f, 1}, 0.13f))
      .Append(tween::Scale(_bgNode, 1, 0.07f));
}

}  // namespace Tovu
