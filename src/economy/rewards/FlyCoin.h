#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A coin that spins, frame by frame.
class FlyCoin : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Common/Prefabs/FlyCoin.prefab";

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

  float _changeImageInterval = 0.01f;
  std::vector<engine::SpriteRef> _sprites;
  engine::Handle<engine::Image> _spritesImg;
  /// The next frame to show.
  size_t _index = 0;
  float _time = 0;
};
