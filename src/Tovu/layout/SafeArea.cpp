#include "Tovu/layout/SafeArea.h"

#include "core/utils/UiUtils.h"

ENGINE_COMPONENT(SafeArea);

void SafeArea::Fit(engine::ObjectRef object) {
  object->SetOffsets({0, UiUtils::GetSafeBottom()}, {0, -UiUtils::GetNotchHeight()});
}

void SafeArea::OnEnable() {
  // TODO(ads): Managers::Ads->OnBannerChanged.Add(this, &SafeArea::Relayout);
}

void SafeArea::OnDisable() {
  // TODO(ads): if (Managers::Ads) Managers::Ads->OnBannerChanged.Remove(this);
}
