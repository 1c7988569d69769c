/*
 * Keeps the first canvas as the current one across scenes.
 */
#include "Tovu/layout/BannerCanvas.h"

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/utils/UiUtils.h"

ENGINE_COMPONENT(BannerCanvas);

void BannerCanvas::DestroyGo() {
  if (Current) Current->Object()->Destroy();
}

void BannerCanvas::OnCreate() {
  if (Current) return;
  Current = this;
  Object()->Persist();
}

void BannerCanvas::OnStart() {
  // A duplicate leaves Current alone in OnCreate and is destroyed here.
  if (Current.Get() != this || Managers::UserData->IsRemoveAds()) return Object()->Destroy();
  Find("Banner")->SizeDelta.y = UiUtils::GetSafeBottom();
}
