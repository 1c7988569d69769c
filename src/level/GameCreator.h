#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/GoodData.h"
#include "board/format/Puzzle.h"
#include "core/effects/GameObjPool.h"
#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "level/IGameCreator.h"

class GameController;

enum class OBJ_POOL_TYPE {
  MATCH_EFFECT = 0,
  HINT_EFFECT = 1,
  COMBO_SIGN = 2,
  SECRET_BREAK = 3,
  GOLDEN_BREAK = 4,
  LOCK_BREAK_EFFECT = 5,
  FLY_STAR = 6,
};

/// Makes the views of the shelves and goods, and loads ahead the effects and sprites that play will need.
class GameCreator : public engine::Component, public IGameCreator {
 public:
  using SpriteCache = std::map<std::string, engine::SpriteRef>;

  std::shared_ptr<::GameData> GameData;
  engine::Handle<GameController> CurController;
  /// A combo sign shows its badge on the `SpriteRenderer` of "Combo/Tx".
  std::map<OBJ_POOL_TYPE, std::unique_ptr<GameObjPool>> ObjPools;
  /// By resource name.
  SpriteCache SecretSprites, GoldenSprites;
  /// Image n is at n - 1.
  std::vector<engine::SpriteRef> ComboImgs, GoldenMaskImgs;
  bool IsAllLoadFinished = false;
  /// Raised once, when everything has arrived or has been waited for long enough.
  engine::Event<> InitLoadFinishEvent;

  void SetGameData(std::shared_ptr<::GameData> data) override { GameData = std::move(data); }
  void CreateSceneObject(std::shared_ptr<::GameData> data) override;

  /// Makes a view for every good on the shelves, once the shelves and sprites are there.
  engine::Task<> CreateRoriv(bool isJump);
  /// Makes the views that a shelf's back row lacks.
  void UpdateBackRoriv(int index, float delay);
  void UpdateBackRorivImmediately(int index);
  /// Drops the calls of `UpdateBackRoriv` that are still waiting.
  void CancelBackRoriv();
  void InstanceGood(const GoodPtr& goodData, bool isActive, bool isJump);
  engine::Task<> AddGoldenSprites(std::vector<int> types, std::function<void()> callback);
  std::string GetShelfPath(int index, int type) const;

  /// Shows a pooled effect at a local position of its pool's node, and takes it back after `seconds`.
  engine::Task<> PlayEffect(OBJ_POOL_TYPE type, engine::Vec3 position, float seconds);

 private:
  void CreatePools();
  void LoadSecretSprites();
  void LoadGoldenSprites(const std::vector<int>& types);
  /// `pattern` is the key, with a place for the name.
  void LoadLook(SpriteCache& cache, const char* pattern, const std::string& name);
  void LoadNumbered(std::vector<engine::SpriteRef>& sprites, const char* pattern, int count);
  void LoadSprite(const std::string& key, std::function<void(engine::SpriteRef)> store);
  engine::Task<> InstanceShelf(PuzzleNS::ShelfLayer layer, int index);
  bool HasShelvesAndSprites() const;
  bool IsComplete() const;
  engine::Task<> HandleLoadFinish();
  void DispatchLoadFinish();

  int _rorivTargetCount = 0;
  int _shelfTargetCount = 0;
  int _spritesUnderWay = 0;
};
