#pragma once
// The character capsule: an upright capsule that game code moves with move(). It slides along what
// it meets, tells whether the last move ended on the ground, and reports the velocity it really
// moved at. Standing still (including the small push of gravity into the floor every frame) gives a
// velocity of exactly zero. It is a collider too: triggers see it and rays meet it (a ray that starts
// inside it does not), and dynamic bodies bump into it.
//
// Setting the height keeps the capsule's foot where it is (the centre moves by half the change), so
// a crouch lowers the top and a stand raises it without lifting the feet off the floor.
#include <cstdint>

#include "platform/physics/Collider.h"

namespace plat {

class CharacterController final : public Collider {
 public:
  PLAT_COMPONENT(CharacterController)

  enum Flags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    shape_changed();
  }
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& c) {
    center_ = c;
    shape_changed();
  }
  float slope_limit = 45.0f;          // degrees; steeper surfaces are walls
  float skin_width = 0.01f;           // the gap kept to what the capsule touches
  float min_move_distance = 0.0005f;  // a resolved movement shorter than this is no movement at all

  float height() const { return height_; }
  void set_height(float h);

  // Moves by `delta` (world units), sliding along obstacles. Returns the collision flags of the move.
  std::uint32_t move(const Vec3& delta);
  bool is_grounded() const { return grounded_; }
  std::uint32_t collision_flags() const { return flags_; }
  // The movement of the last move() divided by the frame time; exactly zero when it did not move.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;

 protected:
  bool joins_rigidbody() const override { return false; }

 private:
  float radius_ = 0.5f;
  Vec3 center_{0, 1, 0};
  float height_ = 2.0f;
  bool grounded_ = false;
  std::uint32_t flags_ = None;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace plat
