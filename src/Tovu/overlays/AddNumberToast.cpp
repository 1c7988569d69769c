/*
 * Loads a toast from its prefab and passes it the text and timings, which `OnStart` then plays
 * out: a rise alongside a fade in, a hold and a fade out, with the object destroyed at the end.
 * The fields must be filled before `OnStart` reads them.
 */
#include "Tovu/overlays/AddNumberToast.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/assets/AddressableUtils.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(AddNumberToast);

Task<Handle<AddNumberToast>> AddNumberToast::Show(ObjectRef parent, std::string text, Vec2 offset, float duration,
                                                  float distance) {
  const ObjectRef object = co_await AddressableUtils::AsyncLoadAsSceneObject(PATH, parent);
  const auto toast = object->Get<AddNumberToast>();
  toast->_text = std::move(text);
  toast->_duration = duration;
  toast->_distance = distance;
  object->SetLocalPosition({offset, 0});
  co_return toast;
}

void AddNumberToast::OnStart() {
  Find<Text>("Text")->Content = _text;
  Tween::KillOf(Object());
  tween::LocalMoveBy(Object(), {0, _distance, 0}, _duration);
  // A duration of 1 s leaves a hold of 1 - 0.48 = 0.52 s. Below 0.48 s there is no hold.
  const Sequence life = Sequence(this)
                            .Append(PopupTweens::FadeIn(Object(), FADE_TIME))
                            .AppendInterval(std::max(_duration - 2 * FADE_TIME, 0.0f))
                            .Append(PopupTweens::FadeTo(Object(), 0, FADE_TIME));
  PopupTweens::DestroyAfter(life, Object());
}

}  // namespace Tovu
