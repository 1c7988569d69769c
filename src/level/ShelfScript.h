#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animation;
class Slider;
class Text;
}  // namespace engine

/// The view of one shelf, with its depth counter, lock or shutter. Its position is the middle of its bottom edge.
class ShelfScript : public engine::Component {
 public:
  static constexpr const char* LAYER = "Shelf";
  static constexpr int LOCK_STAGES = 4;

  int Type = 0;
  int Width = 0;
  /// Above 0 in the templates of single shelves.
  int IsSingle = 0;
  int Index = 0;
  /// The goods of a single shelf: at the start, and now.
  int SingleDepth = 0;
  int CurDepth = 0;
  /// Whether it takes drops just now.
  bool CanTouch = true;
  bool IsSoldOut = false;

  void SetLock();
  bool IsLocked() const { return _lockStage > 0; }
  void DescLock(int count);
  void RemoveLock();
  void SetCurDeep(int deep);
  engine::Task<> PlayRocketBoomEffect();
  /// Takes no more drops from now on, and closes its shutter after the delay.
  engine::Task<> SetSoldOut(float delay);
  void CopyLayer(const ShelfScript& other);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void ShowLockStage();
  void OnAdClick();

  int _lockStage = 0;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Text> _text, _adText;
  engine::ObjectRef _ad;
  engine::Handle<engine::Animation> _anim;
};
