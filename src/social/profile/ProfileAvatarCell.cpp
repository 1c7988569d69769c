/*
 * A picture cell that reports its own avatar when tapped, and shows its selection by swapping the
 * box sprite and toggling the "Select" object.
 */
#include "social/profile/ProfileAvatarCell.h"

#include "core/extensions/ImageExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace Tovu::Profile {

ENGINE_COMPONENT(ProfileAvatarCell);

void ProfileAvatarCell::Bind(Fields& fields) {
  fields("SelectBox", SelectBox);
  fields("UnselectBox", UnselectBox);
}

void ProfileAvatarCell::OnCreate() {
  // The avatar is read at the tap, so one set later is reported correctly too.
  Get<Button>()->OnClick.Add(this, [this] { OnClickButton(GetAvatar()); });
}

void ProfileAvatarCell::SetSprite(std::string path) {
  SetSpriteAsync(Find("UrlImage"), std::move(path), /*useNativeSize=*/true);
}

void ProfileAvatarCell::SetSelected(bool isSelect) {
  Find<Image>("Box")->Sprite = isSelect ? SelectBox : UnselectBox;
  Find("Select")->SetActive(isSelect);
}

}  // namespace Tovu::Profile
