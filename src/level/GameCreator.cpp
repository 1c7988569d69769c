/*
 * Builds the views of a level from its board data and reports once when they are ready.
 * `CreateSceneObject` sets off the pools, the sprites and the shelves side by side; `CreateRoriv`
 * waits for the shelves and sprites, because a good needs its shelf as parent and its cover or
 * gold when it is made. The target counts and `_spritesUnderWay` tell the waiting tasks how far
 * things are. `HandleLoadFinish` then raises the event, at the latest when patience runs out.
 * During play the same code fills back rows, adds golden sprites and plays pooled effects.
 */
#include "level/GameCreator.h"

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "level/GameController.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

ENGINE_COMPONENT(GameCreator);

namespace {

constexpr int COMBO_IMAGES = 13;
constexpr int GOLDEN_MASKS = 9;
constexpr int POOLED_EFFECTS = 3;
constexpr int POOLED_STARS = 5;
/// After so many seconds the level opens with whatever has arrived.
constexpr float LOAD_PATIENCE = 10;

// Null stands for a name that was not asked for and also for one whose sprite is still on its way,
// since `LoadLook` enters the name with a null sprite first.
SpriteRef Lookup(const GameCreator::SpriteCache& cache, const std::string& name) {
  const auto found = cache.find(name);
  return found == cache.end() ? nullptr : found->second;
}

}  // namespace

void GameCreator::CreateSceneObject(std::shared_ptr<::GameData> data) {
  SetGameData(std::move(data));
  CurController = GameController::Current;
  // Both targets are set before the loading starts, because the waits compare against them. A
  // shelf target still at 0 would count as reached with no shelf there.
  _rorivTargetCount = std::ssize(GameData->GetShowRoriv());
  _shelfTargetCount = GameData->ShelfCount();

  CreatePools();
  LoadSecretSprites();
  LoadGoldenSprites(GameData->GoldenList);
  LoadNumbered(ComboImgs, ResourceUtils::COMBO_SIGN_IMG, COMBO_IMAGES);
  LoadNumbered(GoldenMaskImgs, ResourceUtils::GOLDEN_MASK_IMG, GOLDEN_MASKS);
  // The shelves load side by side and may arrive in a different order, so each carries its index
  // along and is added under it.
  for (int index = 0; index < _shelfTargetCount; ++index) InstanceShelf(GameData->Puzzle.Shelfs[index], index);
  // Follows the sprite loads, for its wait ends when no sprite is under way and the shelves are
  // there. It is not awaited here, so that the patience of `HandleLoadFinish` counts from now.
  CreateRoriv(false);
  HandleLoadFinish();
}

void GameCreator::CreatePools() {
  using enum OBJ_POOL_TYPE;
  const auto add = [this](OBJ_POOL_TYPE type, const char* key, ObjectRef parent, int count) {
    ObjPools[type] = std::make_unique<GameObjPool>(key, parent, count);
  };
  // A level without goods of a kind asks for 0 instances of its effect. The pool is still entered,
  // so `ObjPools.at` finds it.
  const auto ifAny = [](const std::vector<int>& list) { return list.empty() ? 0 : POOLED_EFFECTS; };
  const ObjectRef world = CurController->PoolNode;
  const ObjectRef hud = CurController->UIScript()->PoolNode;
  add(MATCH_EFFECT, ResourceUtils::MATCH_EFFECT, world, POOLED_EFFECTS);
  add(HINT_EFFECT, ResourceUtils::HINT_EFFECT, world, POOLED_EFFECTS);
  add(COMBO_SIGN, ResourceUtils::COMBO_SIGN, world, POOLED_EFFECTS);
  add(SECRET_BREAK, ResourceUtils::SECRET_BREAK_ANI, hud, ifAny(GameData->SecretList));
  add(GOLDEN_BREAK, ResourceUtils::GOLDEN_BREAK_ANI, hud, ifAny(GameData->GoldenList));
  add(LOCK_BREAK_EFFECT, ResourceUtils::BREAK_EFFECT, world, ifAny(GameData->LockList));
  add(FLY_STAR, ResourceUtils::FLY_STAR_DISABLE, hud, POOLED_STARS);
}

Task<> GameCreator::PlayEffect(OBJ_POOL_TYPE type, Vec3 position, float seconds) {
  GameObjPool& pool = *ObjPools.at(type);
  // Turns the pool's callback into something to await, so the effect is placed and shown once the
  // pool has handed it out.
  const Promise<ObjectRef> handedOut;
  pool.Get([handedOut](ObjectRef instance) { handedOut.Resolve(instance); });
  const ObjectRef effect = co_await handedOut.GetTask();
  effect->SetLocalPosition(position);
  // Its clip and particles start by themselves.
  effect->SetActive(true);
  co_await Seconds(seconds);
  pool.Release(effect);
}

void GameCreator::LoadSecretSprites() {
  for (const int type : GameData->SecretList) {
    LoadLook(SecretSprites, ResourceUtils::SECRET_GOOD_RES, Managers::Config->GetSecretResByType(type));
  }
}

void GameCreator::LoadGoldenSprites(const std::vector<int>& types) {
  for (const int type : types) {
    LoadLook(GoldenSprites, ResourceUtils::GOLDEN_GOOD_RES, Managers::Config->GetGoldenResByType(type));
  }
}

// Waits for every sprite under way, not just those of `types`. If they are all cached and nothing
// else is loading, there is nothing to wait for. The list is taken by value because the task can
// outlive the caller's own.
Task<> GameCreator::AddGoldenSprites(std::vector<int> types, std::function<void()> callback) {
  LoadGoldenSprites(types);
  co_await Until([&] { return _spritesUnderWay == 0; });
  callback();
}

void GameCreator::LoadLook(SpriteCache& cache, const char* pattern, const std::string& name) {
  // `emplace` is also the check for repeats: it fails for a name already entered, so two types
  // that share a resource load it once, even while the first load is still running.
  if (name.empty() || !cache.emplace(name, nullptr).second) return;
  // The cache is held by reference until the sprite arrives, so it must be one that lives as long
  // as this component.
  LoadSprite(ResourceUtils::Format(pattern, name), [&cache, name](SpriteRef sprite) { cache[name] = sprite; });
}

void GameCreator::LoadNumbered(std::vector<SpriteRef>& sprites, const char* pattern, int count) {
  // Sized before the loads, so that sprites can arrive in any order: image 4 goes to index 3 even
  // if image 1 is not there yet.
  sprites.resize(count);
  for (int i = 0; i < count; ++i) {
    LoadSprite(ResourceUtils::Format(pattern, i + 1), [&sprites, i](SpriteRef sprite) { sprites[i] = sprite; });
  }
}

void GameCreator::LoadSprite(const std::string& key, std::function<void(SpriteRef)> store) {
  // Goes up before the load starts and comes down after `store` has run, so whoever sees the count
  // at zero also finds the sprites in place.
  ++_spritesUnderWay;
  AddressableUtils::AsyncLoadAs<Sprite>(this, key).OnCompleted(this, [this, store](SpriteRef sprite) {
    store(std::move(sprite));
    --_spritesUnderWay;
  });
}

std::string GameCreator::GetShelfPath(int index, int type) const {
  // The lock is looked at first, so a locked shelf gets the lock layer even if it is also single
  // or moving. Of the other keys, those of moving shelves depend on `type`.
  if (GameData->IsLockShelf(index)) return ResourceUtils::LOCK_LAYER_RES;
  const bool isSingle = GameData->IsSingleShelf(index);
  if (!GameData->IsMoveShelf(index)) {
    return isSingle ? ResourceUtils::SHELF_SINGLE_RES : ResourceUtils::SHELF_NORMAL_RES;
  }
  return ResourceUtils::Format(isSingle ? ResourceUtils::SHELF_SINGLE_MOVE_RES : ResourceUtils::SHELF_NORMAL_MOVE_RES,
                               type);
}

Task<> GameCreator::InstanceShelf(PuzzleNS::ShelfLayer layer, int index) {
  const std::string key = GetShelfPath(index, layer.Type);
  const ShelfView shelf = co_await AddressableUtils::Open<ShelfScript>(key, CurController->ColsetRoot);
  shelf->Object()->SetPosition(layer.Pos);
  shelf->Index = index;
  shelf->Width = layer.Width;
  shelf->Type = layer.Type;
  if (GameData->IsLockShelf(index)) {
    shelf->SetLock();
    CurController->AddLockShelf(index);
  }
  if (layer.IsSingle > 0) {
    shelf->SingleDepth = layer.SingleDepth;
    shelf->SetCurDeep(layer.SingleDepth);
  }
  // Comes last because `HasShelvesAndSprites` counts the shelves added. Added sooner, a shelf
  // could receive its goods before its lock or depth was set.
  CurController->AddShelf(index, shelf);
}

bool GameCreator::HasShelvesAndSprites() const {
  return std::ssize(CurController->Shelfs) == _shelfTargetCount && _spritesUnderWay == 0;
}

Task<> GameCreator::CreateRoriv(bool isJump) {
  co_await Until([&] { return HasShelvesAndSprites(); });
  for (const GoodPtr& good : GameData->GetShowRoriv()) {
    // Goods behind the front of a single shelf get views too, but these start inactive.
    const bool isInSight = good->ShelfLine == GoodData::FRONT_LINE || !GameData->IsSingleShelf(good->ShelfIndex);
    InstanceGood(good, isInSight, isJump);
  }
}

void GameCreator::UpdateBackRoriv(int index, float delay) {
  // The delay belongs to this component, which is how `CancelBackRoriv` finds and stops it.
  tween::Delay(this, delay, [this, index] { UpdateBackRorivImmediately(index); });
}

void GameCreator::CancelBackRoriv() { Tween::KillOf(this); }

void GameCreator::UpdateBackRorivImmediately(int index) {
  for (const GoodPtr& good : GameData->Back(index)) {
    // A good that already has a back view is passed over, so calling this twice makes no doubles.
    if (!CurController->FindRorivByData(good, false)) InstanceGood(good, !GameData->IsSingleShelf(index), false);
  }
}

void GameCreator::InstanceGood(const GoodPtr& goodData, bool isActive, bool isJump) {
  const ShelfView shelf = CurController->Shelfs.at(goodData->ShelfIndex);
  // At once: a view that arrived later could find its record moved, matched or laid out anew.
  const ObjectRef object = GameUtils::InstanceRoriv(goodData->Type, shelf->Object()).WaitForCompletion();
  const GoodView good = object->Get<GoodScript>();
  // Must come before `SlotPosition`, which reads the slot from the record.
  good->Data = goodData;
  good->ShelfIndex = goodData->ShelfIndex;
  good->CanTouch = good->IsFront();
  good->SetShadow(good->IsFront(), false);
  object->SetActive(isActive);
  object->SetLocalPosition(good->SlotPosition());

  if (goodData->IsSecret) {
    // Without a cover sprite the good is not made secret and shows its own picture.
    const SpriteRef cover = Lookup(SecretSprites, Managers::Config->GetSecretResByType(good->Type));
    if (cover) good->SetSecret(true, cover);
  }
  if (goodData->IsGolden) good->SetGolden(Lookup(GoldenSprites, Managers::Config->GetGoldenResByType(good->Type)));
  if (isJump && !shelf->IsLocked()) good->JumpOnce();

  if (good->IsFront()) return CurController->AddFrontRoriv(good);
  // Comes after `SetGolden`, since `SetGray` picks the brightness by `GoldenState`.
  GameController::SetGray(good, true);
  CurController->AddBackRoriv(good);
}

bool GameCreator::IsComplete() const {
  return std::ranges::all_of(ObjPools, [](const auto& pool) { return pool.second->IsInit; }) &&
         HasShelvesAndSprites() && CurController->GetAllShowRoriv() == _rorivTargetCount;
}

Task<> GameCreator::HandleLoadFinish() {
  // Set before the wait, so the level opens even if something fails to arrive.
  ScheduleTask(Object(), LOAD_PATIENCE, [this] { DispatchLoadFinish(); });
  co_await Until([&] { return IsComplete(); });
  co_await Seconds(0.2f);
  DispatchLoadFinish();
}

void GameCreator::DispatchLoadFinish() {
  // `exchange` gives back the old value: the first call sees false and raises the event, and the
  // later one, from the timer or the wait, does nothing.
  if (!std::exchange(IsAllLoadFinished, true)) InitLoadFinishEvent();
}
