/*
 * Steps the coin's image through its sprites, at most one per update, whenever the interval has
 * passed. The step after the last sprite only resets the index, so that sprite stays for two
 * intervals; an empty list changes nothing.
 */
#include "economy/rewards/FlyCoin.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(FlyCoin);

void FlyCoin::Bind(Fields& fields) {
  fields("ChangeImageInterval", _changeImageInterval);
  fields("Sprites", _sprites);
}

void FlyCoin::OnCreate() { _spritesImg = Get<Image>(); }

void FlyCoin::OnUpdate() {
  _time += Time::Delta;
  if (_time < _changeImageInterval) return;
  _time = 0;
  if (_index < _sprites.size()) {
    _spritesImg->OverrideSprite = _sprites[_index++];
  } else {
    _index = 0;
  }
}
