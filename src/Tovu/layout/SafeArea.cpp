/*
 * Insets a stretched object by the bottom safe height and the notch height, on creation and again
 * at each banner change while enabled.
 */
#include "Tovu/layout/SafeArea.h"

#include "ads/AdManager.h"
#include "core/Managers.h"
#include "core/utils/UiUtils.h"

ENGINE_COMPONENT(SafeArea);

void SafeArea::Fit(engine::ObjectRef object) {
  object->SetOffsets({0, UiUtils::GetSafeBottom()}, {0, -UiUtils::GetNotchHeight()});
}

void SafeArea::OnEnable() { Managers::Ads->OnBannerChanged.Add(this, &SafeArea::Relayout); }

void SafeArea::OnDisable() {
  if (Managers::Ads) Managers::Ads->OnBannerChanged.Remove(this);
}
