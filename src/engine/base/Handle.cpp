/*
 * Gives each tracked object a slot and a generation number, the pair by which a Lifetime tells
 * whether its owner still exists. Ending a life raises the slot's generation, which outdates all
 * copies of the pair at once, and frees the slot for the next object.
 */
#include "engine/base/Handle.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <cxxabi.h>

#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

// Slot 0 never matches a default lifetime; slot 1 always matches `Lifetime::Forever`.
uint32_t reservedSlots[] = {1, 1};

struct SlotTable {
  std::vector<uint32_t> Generations{std::begin(reservedSlots), std::end(reservedSlots)};
  std::vector<uint32_t> Free;
};

// Never destroyed: static objects may be tracked too.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

// Constant initialization makes lifetimes testable before any dynamic initializer has run.
constinit uint32_t* Lifetime::_generations = reservedSlots;

Tracked::Tracked() {
  auto& [generations, free] = Slots();
  if (free.empty()) {
    free.push_back(static_cast<uint32_t>(generations.size()));
    generations.push_back(1);
    // Growing the vector may move its storage, so the pointer that IsAlive reads must be renewed.
    Lifetime::_generations = generations.data();
  }
  _lifetime = {free.back(), generations[free.back()]};
  free.pop_back();
}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
  // The destructor calls this again after an early end; without the check the slot would be freed
  // twice.
  if (!_lifetime.IsAlive()) return;
  Scheduler::EndTasksOf(*this);
  // If slot 2 was at generation 1, old handles hold {2, 1} while its next owner gets {2, 2}.
  ++Slots().Generations[_lifetime._slot];
  Slots().Free.push_back(_lifetime._slot);
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
  const std::string name = plain ? plain.get() : type.name();
  // With no colon, npos + 1 wraps to 0 and the name is kept from its start. "engine::Button*"
  // becomes "Button".
  const size_t start = name.rfind(':') + 1;
  return name.substr(start, name.find('*') - start);
}

void ThrowAbsent(const std::type_info& pointerType) {
  throw std::logic_error("use of an absent " + ClassName(pointerType));
}

}  // namespace engine
