/*
 * Writes a number into its label and fades its canvas group in.
 */
#include "Tovu/overlays/Notice.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float FADE_TIME = 0.24f;

}  // namespace

ENGINE_COMPONENT(Notice);

Tween Notice::Show(int number) {
  Find<Text>("Text")->Content = std::to_string(number);
  return FadeTo(1);
}

Tween Notice::FadeTo(float alpha) {
  const auto group = Object()->GetOrAdd<CanvasGroup>();
  // A fade still running would pull the alpha against the new one.
  Tween::KillOf(group);
  return tween::Fade(group, alpha, FADE_TIME);
}

}  // namespace Tovu
