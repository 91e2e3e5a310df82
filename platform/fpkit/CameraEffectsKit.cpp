/*
 * Turns movement and stance requests into a camera height, a head bob and a fading shake. A
 * request is logged and changes the state at once; advance() later reads that state, moves the
 * three effects on by the frame time and, if a holder object is set, writes their sum into its
 * local position. Between advances the offsets stand still.
 */
#include "platform/fpkit/CameraEffectsKit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fpkit/CameraEffects.h"

namespace plat {

PLAT_REFLECT(CameraEffectsKit) {
  t.field("standHeight", &CameraEffectsKit::standHeight)
      .field("crouchHeight", &CameraEffectsKit::crouchHeight)
      .field("crawlHeight", &CameraEffectsKit::crawlHeight)
      .field("heightSpeed", &CameraEffectsKit::heightSpeed)
      .field("walkBob", &CameraEffectsKit::walkBob)
      .field("walkBobRate", &CameraEffectsKit::walkBobRate)
      .field("runBob", &CameraEffectsKit::runBob)
      .field("runBobRate", &CameraEffectsKit::runBobRate)
      .field("bobBlend", &CameraEffectsKit::bobBlend)
      .field("landShake", &CameraEffectsKit::landShake)
      .field("landShakeTime", &CameraEffectsKit::landShakeTime)
      .field("cameraHolder", &CameraEffectsKit::cameraHolder);
}

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
constexpr std::size_t kMaxRequests = 4096;  // the log keeps the newest
}  // namespace

// Starts at the stance's own height, so the camera does not glide there from the default.
// height_set_ makes this happen once, whether here or in advance().
void CameraEffectsKit::on_create() {
  if (!height_set_) {
    height_ = target_height();
    height_set_ = true;
  }
}

void CameraEffectsKit::on_enable() {
  if (CameraEffects* s = CameraEffects::find()) s->add(*this);
}

void CameraEffectsKit::on_disable() {
  if (CameraEffects* s = CameraEffects::find()) s->remove(*this);
}

void CameraEffectsKit::log(KitRequest r) {
  r.frame = Engine::has_current() ? Engine::current().clock().frame() : 0;
  // Dropping the older half in one go, 2048 of 4096, keeps the costly erase at the front rare.
  // request_count() therefore covers only what is still in the log.
  if (requests_.size() >= kMaxRequests)
    requests_.erase(requests_.begin(), requests_.begin() + kMaxRequests / 2);
  requests_.push_back(r);
}

void CameraEffectsKit::request_movement(Movement m) {
  KitRequest r;
  r.kind = KitRequest::Kind::Movement;
  r.movement = m;
  log(r);
  movement_ = m;
}

void CameraEffectsKit::request_stance(Stance s) {
  KitRequest r;
  r.kind = KitRequest::Kind::Stance;
  r.stance = s;
  log(r);
  // Has to be worked out before stance_ is overwritten. InAir to Crouching is a landing; InAir to
  // InAir is not.
  const bool landing = stance_ == Stance::InAir && s != Stance::InAir;
  stance_ = s;
  // Remembers the last stance on the ground, so a jump from a crouch keeps crouchHeight as its
  // target until a new ground stance is requested.
  if (s != Stance::InAir) grounded_stance_ = s;
  if (landing && landShake > 0.0f) shake(landShake, landShakeTime);
}

std::size_t CameraEffectsKit::request_count(Movement m) const {
  return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [m](const KitRequest& r) {
    return r.kind == KitRequest::Kind::Movement && r.movement == m;
  }));
}

std::size_t CameraEffectsKit::request_count(Stance s) const {
  return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [s](const KitRequest& r) {
    return r.kind == KitRequest::Kind::Stance && r.stance == s;
  }));
}

void CameraEffectsKit::shake(float amplitude, float seconds) {
  // The negated comparisons refuse NaN as well as zero and negative values.
  if (!(amplitude > 0.0f) || !(seconds > 0.0f)) return;
  const float now = shake_total_ns_ > 0 ? shake_amp_ * static_cast<float>(shake_left_ns_) /
                                              static_cast<float>(shake_total_ns_)
                                        : 0.0f;
  // Compares with what is left of the running shake, not its first strength. A shake of 0.04 with
  // half its time left counts as 0.02, so a new one of 0.03 takes over and one of 0.01 is ignored.
  if (amplitude < now) return;
  shake_amp_ = amplitude;
  shake_total_ns_ = shake_left_ns_ = seconds_to_ns(seconds);
}

float CameraEffectsKit::target_height() const {
  switch (grounded_stance_) {
    case Stance::Crouching:
      return crouchHeight;
    case Stance::Crawling:
      return crawlHeight;
    case Stance::Standing:
    case Stance::InAir:
      break;
  }
  return standHeight;
}

Vec3 CameraEffectsKit::camera_offset() const {
  return Vec3(bob_.x + shake_.x, height_ + bob_.y + shake_.y, 0.0f);
}

void CameraEffectsKit::advance(std::int64_t dt_ns) {
  const float dt = static_cast<float>(static_cast<double>(std::max<std::int64_t>(0, dt_ns)) * 1e-9);
  if (!height_set_) {
    height_ = target_height();
    height_set_ = true;
  }
  // At speed 3, going from 1.6 to 1.0 takes about 0.2 s. A negative speed counts as zero, so the
  // height cannot run away from its target.
  height_ = move_towards(height_, target_height(), std::max(0.0f, heightSpeed) * dt);

  // Head bob: fades in while walking or running on the ground, out otherwise, keeping its phase.
  const bool bobbing = stance_ != Stance::InAir && movement_ != Movement::Idling;
  // Amount and rate keep their last values once bobbing stops, so the fade-out continues the same
  // swing instead of cutting off.
  if (bobbing) {
    bob_amount_ = movement_ == Movement::Running ? runBob : walkBob;
    bob_rate_ = movement_ == Movement::Running ? runBobRate : walkBobRate;
  }
  bob_weight_ = move_towards(bob_weight_, bobbing ? 1.0f : 0.0f, std::max(0.0f, bobBlend) * dt);
  if (bob_weight_ > 0.0f) {
    // Wrapping keeps the phase small over a long walk. It causes no jump, because both sines below
    // repeat after a full turn.
    bob_phase_ = std::fmod(bob_phase_ + kTwoPi * bob_rate_ * dt, kTwoPi);
    // One sideways sway per cycle, two dips.
    bob_ = Vec2(static_cast<float>(std::sin(bob_phase_)) * bob_amount_.x,
                static_cast<float>(std::sin(2.0 * bob_phase_)) * bob_amount_.y) *
           bob_weight_;
  } else {
    bob_ = Vec2(0, 0);
  }

  if (shake_left_ns_ > 0) {
    // Time comes off before the fade is computed, so the final step gives a fade of 0 and the
    // shake ends at rest. shake() sets both durations together, so the total is above zero
    // whenever time is left.
    shake_left_ns_ = std::max<std::int64_t>(0, shake_left_ns_ - std::max<std::int64_t>(0, dt_ns));
    const float fade = static_cast<float>(shake_left_ns_) / static_cast<float>(shake_total_ns_);
    const double t = static_cast<double>(shake_left_ns_) * 1e-9;
    // The two sines run at different speeds to keep x and y out of step. They depend only on the
    // time left, so equal frame times give an equal shake.
    shake_ = Vec2(static_cast<float>(std::sin(t * 71.0)), static_cast<float>(std::sin(t * 53.0 + 1.3))) *
             (shake_amp_ * fade);
  } else {
    shake_ = Vec2(0, 0);
  }

  if (GameObject* holder = cameraHolder.get()) {
    Transform& tr = holder->transform();
    // Taken once, before the first write. Reading it again each frame would include the x offset
    // already written, and the holder would drift sideways.
    if (!base_taken_) {
      holder_base_ = tr.local_position();
      base_taken_ = true;
    }
    const Vec3 off = camera_offset();
    tr.set_local_position(Vec3(holder_base_.x + off.x, off.y, holder_base_.z));
  }
}

}  // namespace plat
