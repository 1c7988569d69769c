/*
 * Boots the game and lays a canvas with sorting order 1000 over it, which Put uses as parent.
 */
#include "tests/Tovu/KitTest.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

void KitTest::SetUp() {
  Do("sync lv 1");
  Boot();
  Wait(1);
  _canvas = engine::SceneObject::Create("TestCanvas");
  _canvas->Add<engine::Canvas>()->SortingOrder = 1000;
  _canvas->Add<engine::Raycaster>();
}

engine::ObjectRef KitTest::Put(std::string_view key) { return engine::Templates::Instantiate(key, _canvas); }
