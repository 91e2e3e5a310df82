#pragma once
// The first-person camera-effects kit, on the player rig. The player controller reads its movement state
// and stance and asks it to change them; a request takes effect at once, so it reads back in the same
// frame. From them the kit makes the camera effects: the camera height of the stance (approached at
// `heightSpeed`), a head bob while walking or running on the ground, and a short shake on landing.
// The CameraEffects service moves the effects on in the late phase. The offsets are plain state for the
// window to use; when `cameraHolder` is set the kit also writes them into that object's local position
// (x and y; z stays as it was).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/fpkit/KitRequest.h"

namespace plat {

class CameraEffectsKit : public Component {
 public:
  PLAT_COMPONENT(CameraEffectsKit)

  // Camera height above the rig per stance; in the air the camera keeps the height of the stance before.
  float standHeight = 1.6f;
  float crouchHeight = 1.0f;
  float crawlHeight = 0.4f;
  float heightSpeed = 3.0f;  // units per second
  // Head bob: amplitude (x sideways, y up) and cycles per second, for walking and for running.
  Vec2 walkBob{0.03f, 0.04f};
  float walkBobRate = 1.8f;
  Vec2 runBob{0.05f, 0.07f};
  float runBobRate = 2.6f;
  float bobBlend = 6.0f;  // how fast the bob fades in and out (weight per second)
  // Shake on landing from the air (0: none).
  float landShake = 0.03f;
  float landShakeTime = 0.2f;
  Ref<GameObject> cameraHolder;

  Movement movement() const { return movement_; }
  Stance stance() const { return stance_; }
  void request_movement(Movement m);
  void request_stance(Stance s);

  const std::vector<KitRequest>& requests() const { return requests_; }
  std::size_t request_count(Movement m) const;
  std::size_t request_count(Stance s) const;
  void clear_requests() { requests_.clear(); }

  // A shake of `amplitude` units that fades out over `seconds`; a stronger one replaces a weaker one.
  void shake(float amplitude, float seconds);

  float camera_height() const { return height_; }
  Vec2 bob_offset() const { return bob_; }
  Vec2 shake_offset() const { return shake_; }
  // (sideways, height + bob + shake, 0) relative to the rig.
  Vec3 camera_offset() const;

  // Moves the effects on by one frame time (called by the CameraEffects service).
  void advance(std::int64_t dt_ns);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  float target_height() const;
  void log(KitRequest r);

  Movement movement_ = Movement::Idling;
  Stance stance_ = Stance::Standing;
  Stance grounded_stance_ = Stance::Standing;
  std::vector<KitRequest> requests_;
  float height_ = 1.6f;
  bool height_set_ = false;
  double bob_phase_ = 0.0;
  float bob_weight_ = 0.0f;
  Vec2 bob_amount_{0, 0};
  float bob_rate_ = 0.0f;
  Vec2 bob_{0, 0};
  float shake_amp_ = 0.0f;
  std::int64_t shake_total_ns_ = 0, shake_left_ns_ = 0;
  Vec2 shake_{0, 0};
  bool base_taken_ = false;
  Vec3 holder_base_{0, 0, 0};
};

}  // namespace plat
