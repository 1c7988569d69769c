/*
 * Copies the bound colour to the text once, so changing OutlineColor after the start does not
 * reach the text.
 */
#include "Tovu/style/OutlineSet.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

ENGINE_COMPONENT(OutlineSet);

void OutlineSet::Bind(engine::Fields& fields) { fields("OutlineColor", OutlineColor); }

void OutlineSet::OnStart() {
  if (const auto text = Get<engine::Text>()) text->OutlineColor = OutlineColor;
}
