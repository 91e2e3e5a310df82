/*
 * Converts between Euler degrees and quaternions, and eases or wraps plain numbers. The rotation
 * code shares one order, yaw times pitch times roll, so euler and to_euler must change together.
 * Nothing here keeps state; smooth_damp carries its speed in the caller's velocity.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

Quat euler(const Vec3& d) {
  const Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
  return qy * qx * qz;
}

float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

float wrap180(float deg) {
  // 190 becomes 370, wraps to 10 and gives -170; 180 itself gives -180.
  float r = wrap360(deg + 180.0f) - 180.0f;
  return r;
}

Vec3 to_euler(const Quat& qin) {
  // Rotation matrix of R = Ry * Rx * Rz; read the angles back from its entries.
  const Quat q = glm::normalize(qin);
  const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
  const float r12 = m[2][1];              // row 1, col 2 = -sin(x)
  // Rounding can push the entry just past 1, where asin returns NaN.
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999999f) {
    y = std::atan2(m[2][0], m[2][2]);  // r02 / r22 = sin(y)cos(x) / cos(y)cos(x)
    z = std::atan2(m[0][1], m[1][1]);  // r10 / r11 = cos(x)sin(z) / cos(x)cos(z)
  } else {
    // Gimbal lock: fold the roll into the yaw.
    z = 0.0f;
    // At x = 90 only yaw minus roll can be recovered: yaw 50 with roll 20 reads back as yaw 30,
    // roll 0.
    y = std::atan2(-m[0][2], m[0][0]);  // -r20 / r00
  }
  return Vec3(wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg));
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  // Written as a negation so that a NaN length also gives the identity.
  if (!(len > 1e-6f)) return identity_quat();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight up or down: pick any right axis.
    r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // Approximates e^-x without calling exp. With smooth_time 0.2 and dt 0.1, x is 1 and this is
  // about 0.368; from 0 towards 10 at rest, out is about 2.63.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

float angle_between(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign is dropped; the cap keeps acos in its domain.
  const float d = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return 2.0f * std::acos(d) / kDeg;
}

float lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float move_towards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

}  // namespace plat
