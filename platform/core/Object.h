#pragma once
// Base of everything a Ref can point at: scene objects, components and assets.
// Each live Object owns a slot in one process-wide handle table; the slot's generation changes
// when the Object is freed, so every Ref to it reads empty from then on.
#include <cstdint>

namespace plat {

class Object {
 public:
  Object();
  virtual ~Object();
  // A copy is a new object with a slot of its own.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

  std::uint32_t handle_slot() const { return slot_; }
  std::uint32_t handle_generation() const { return gen_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t gen_ = 0;
};

namespace handles {
// Resolves a slot/generation pair; nullptr when the object is gone.
Object* resolve(std::uint32_t slot, std::uint32_t gen);
// Number of live handles (for leak checks in tests and the debug overlay).
std::uint32_t live_count();
}  // namespace handles

}  // namespace plat
