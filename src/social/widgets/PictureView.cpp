#include "social/widgets/PictureView.h"

#include "Tovu/images/UrlImage.h"
#include "backend/account/AccountManager.h"
#include "core/Managers.h"

namespace Tovu {

void PictureView::ShowUrl(const std::string& url, bool nativeSize) {
  if (url == _url) return;
  _url = url;
  const auto image = Find<Brisko::UrlImage>("UrlImage");
  // A recycled row must not show somebody else's picture while this one loads.
  image->Sprite = nullptr;
  image->SetUrlSpriteAsync(url, nativeSize);
}

void PictureView::ShowAvatar(std::string url) {
  if (url.empty()) Managers::Account->TryGetDefaultAvatar(url);
  ShowUrl(url, /*nativeSize=*/false);
}

}  // namespace Tovu
