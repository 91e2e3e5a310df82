#include "platform/core/Object.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace plat {
namespace {
struct Slot {
  Object* ptr = nullptr;
  std::uint32_t gen = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is the empty reference
  std::vector<std::uint32_t> free;
  std::uint32_t live = 0;
};
// Never destroyed: objects held by other statics (assets, run state) may be freed after this file's
// statics would have been, and must still find their slot.
Table& table() {
  static Table* t = new Table;
  return *t;
}
}  // namespace

Object::Object() {
  auto& t = table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[slot_].ptr = this;
  gen_ = t.slots[slot_].gen;
  ++t.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  auto& t = table();
  auto& s = t.slots[slot_];
  s.ptr = nullptr;
  ++s.gen;
  if (s.gen == 0) s.gen = 1;  // never hand out generation 0, which empty refs use
  t.free.push_back(slot_);
  --t.live;
}

namespace handles {
Object* resolve(std::uint32_t slot, std::uint32_t gen) {
  auto& t = table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const auto& s = t.slots[slot];
  return s.gen == gen ? s.ptr : nullptr;
}
std::uint32_t live_count() { return table().live; }
}  // namespace handles

}  // namespace plat

namespace plat {
// Logged by whoever catches it, with the place of the call.
void throw_dead_reference(std::string_view type_name) {
  throw DeadReference("call through a destroyed reference to a " + std::string(type_name));
}
void throw_dead_reference(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const std::string readable = status == 0 && name ? name : type.name();
  std::free(name);
  throw_dead_reference(readable);
}
}  // namespace plat
