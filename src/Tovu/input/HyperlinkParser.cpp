/*
 * Finds the link at the tap's position, converted to the object's local space; a tap elsewhere
 * does nothing.
 */
#include "Tovu/input/HyperlinkParser.h"

#include "core/device/DeviceUtils.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(HyperlinkParser);

void HyperlinkParser::OnPointerClick(const engine::PointerEvent& event) {
  const auto link = Get<engine::Text>()->LinkAt(engine::Canvas::ScreenToLocal(*Object(), event.Position));
  if (link) DeviceUtils::OpenUrl(*link);
}
