#pragma once
// Vectors, rotations and colours used by the engine and the game.
// Axes: +Y up, +Z forward, +X right. Euler angles are degrees, applied Z, then X, then Y.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;  // w, x, y, z

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline Quat identity_quat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler degrees (applied Z, then X, then Y).
Quat euler(const Vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 to_euler(const Quat& q);
// Rotation whose forward (+Z) points along `forward` with `up` as near to up as possible.
// A zero forward gives the identity.
Quat look_rotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Critically damped approach of `current` to `target` (a spring with no overshoot).
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt);
// Angle between two rotations in degrees.
float angle_between(const Quat& a, const Quat& b);
// a + (b - a) * t with t clamped to [0, 1].
float lerp01(float a, float b, float t);
float move_towards(float current, float target, float max_delta);
// Normalises degrees into [0, 360).
float wrap360(float degrees);
// Wraps a degree difference into [-180, 180).
float wrap180(float degrees);

}  // namespace plat

namespace plat {
// A ray: origin and a unit direction.
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 at(float d) const { return origin + direction * d; }
};
}  // namespace plat
