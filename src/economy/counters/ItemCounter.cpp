/*
 * Shows the amount of one inventory item as text, and moves it by a tween when the inventory
 * reports a change. SetNumber writes the text and the remembered number together, so a new count
 * can start from what is on screen. HoldBack and Follow enclose the time in which a reward is
 * still flying.
 */
#include "economy/counters/ItemCounter.h"

#include <cmath>
#include <utility>

#include "backend/data/InventoryManager.h"
#include "core/Managers.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

void ItemCounter::Bind(Fields& fields) {
  fields("InventoryKey", InventoryKey);
  fields("AutoUpdate", AutoUpdate);
}

void ItemCounter::StartHook() {
  // An amount held back before the start is still respected here: 12 stored with 5 held back shows
  // 7.
  if (!InventoryKey.empty()) SetNumber(StoredAmount() - _heldBack);
  Managers::Inventory->OnInventoryChanged.Add(this, &ItemCounter::OnInventoryChanged);
}

void ItemCounter::OnInventoryChanged(const std::string& key, int /*amount*/) {
  if (AutoUpdate && key == InventoryKey) CountToStoredAmount();
}

void ItemCounter::HoldBack(int amount) {
  AutoUpdate = false;
  _heldBack = amount;
  SetNumber(StoredAmount() - amount);
}

void ItemCounter::Follow() {
  AutoUpdate = true;
  _heldBack = 0;
  CountToStoredAmount();
}

int ItemCounter::StoredAmount() const { return Managers::Inventory->GetAmount(InventoryKey); }

void ItemCounter::SetNumber(int num) {
  _currentNumber = num;
  _text->Content = std::to_string(num);
}

Tween ItemCounter::IncreaseTo(int num, float duration, std::function<void()> callback) {
  // Two counts at once would both write the text. The new one starts from the number shown, even
  // halfway through the old.
  _numTween.Kill();
  // In doubles, so that a large amount ends on its exact value.
  const auto show = [this, from = static_cast<double>(_currentNumber), num](float progress) {
    // From 10 to 20, a progress of 0.25 gives 12.5, which rounds to 13.
    SetNumber(static_cast<int>(std::lround(from + (num - from) * progress)));
  };
  _numTween = tween::Value(this, 0, 1, duration, show);
  if (callback) _numTween.OnComplete(std::move(callback));
  return _numTween;
}

Tween ItemCounter::IncreaseBy(int num, float duration, std::function<void()> callback) {
  return IncreaseTo(_currentNumber + num, duration, std::move(callback));
}

Vec3 ItemCounter::GetIconPos() const { return _icon ? _icon->Object()->Position() : Vec3(0); }
