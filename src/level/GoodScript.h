#pragma once

#include "board/GoodData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

/// The view of one good: its picture and shadow, its touch box, and its secret cover or golden coat.
class GoodScript : public engine::Component {
 public:
  /// The layer of the goods, and the one over the HUD to which a tutorial raises some.
  static constexpr const char* LAYER = "Roriv";
  static constexpr const char* TOP_LAYER = "Top";

  int Type = 0;
  /// Whether the cover is on.
  bool IsSecret = false;
  bool CanTouch = false;
  /// Its record is in the front row already, and the view is on its way there.
  bool IsComingForward = false;
  GoodPtr Data;
  /// The shelf that the view stands on. During a move the record is ahead of it.
  int ShelfIndex = 0;
  /// The layers of gold left.
  int GoldenState = 0;

  void SetType(int type);
  void SetShadow(bool isShow, bool isSelect);
  /// Multiplies the picture's colours by `level` within `seconds`.
  void FadeBrightness(float level, float seconds);
  /// Hops on its slot.
  void JumpOnce();
  void SetSecret(bool isSecret, engine::SpriteRef sprite = nullptr);
  void SetGolden(engine::SpriteRef gold);
  /// Takes one layer off.
  void GoldenBreak();
  void GoldenAllBreak();

  bool IsFront() const { return Data->ShelfLine == GoodData::FRONT_LINE; }
  /// Where the record stands, in the space of its shelf.
  engine::Vec3 SlotPosition() const;

  /// A good follows one movement and one change of size at a time: each of these ends the one before.
  void MoveBy(engine::Tween movement);
  void ScaleBy(engine::Tween change);
  bool IsMoving() const { return _movement.IsActive(); }

 private:
  void OnCreate() override;
  void ShowSprite();
  void FitTouchBox();
  /// `lost` is how much of the good's height has lost its gold, in units.
  void ShowGold(float lost);
  void HideShine();

  float _goldMaskStartPosY = 0;
  engine::SpriteRef _originSprite;
  engine::SpriteRef _coverSprite;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::ObjectRef _lightParticle;
  engine::Tween _movement, _scaling, _fading;
};
