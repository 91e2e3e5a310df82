#include "platform/app/ViewSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"

namespace plat {
namespace {

constexpr float kStill = 0.01f;        // degrees per frame below which the view counts as settled
constexpr int kMaxSettleFrames = 150;  // a view that keeps drifting is corrected anyway
constexpr int kMaxCorrections = 16;
constexpr float kProbe = 1.0f;  // axis units of the first nudge
constexpr float kMaxAmount = 100000.0f;

}  // namespace

float ViewSteering::yaw_of(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

float ViewSteering::pitch_of(const Vec3& d) {
  const float len = glm::length(d);
  return len > 0 ? glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f))) : 0.0f;
}

float ViewSteering::wrap(float deg) {
  deg = std::fmod(deg + 180.0f, 360.0f);
  if (deg < 0) deg += 360.0f;
  return deg - 180.0f;
}

ViewSteering::State ViewSteering::step(ScriptedInput& input, const Camera& camera, const Vec3& point,
                                       bool with_pitch, float tolerance, std::string& why) {
  const Vec3 forward = camera.transform().forward();
  const float yaw = yaw_of(forward), pitch = pitch_of(forward);
  if (release_) {
    // The amounts went into the frame just run; the look axes rest from now on.
    input.hold_axis(yaw_.name, 0);
    input.hold_axis(pitch_.name, 0);
    release_ = false;
    settle_frames_ = 0;
    have_last_ = false;
  }
  const bool moving =
      !have_last_ || std::fabs(wrap(yaw - last_yaw_)) > kStill || std::fabs(pitch - last_pitch_) > kStill;
  have_last_ = true;
  last_yaw_ = yaw;
  last_pitch_ = pitch;
  if (moving && settle_frames_++ < kMaxSettleFrames) return State::Turning;
  settle_frames_ = 0;

  // What the last correction did teaches the gain.
  auto learn = [](Axis& a, float observed) {
    if (a.applied == 0) return;
    if (std::fabs(observed) > 1e-3f) {
      a.gain = observed / a.applied;
      a.known = true;
    }
    a.applied = 0;
  };
  learn(yaw_, wrap(yaw - yaw_.before));
  learn(pitch_, pitch - pitch_.before);

  const Vec3 to = point - camera.transform().position();
  const float err_yaw = wrap(yaw_of(to) - yaw);
  const float err_pitch = with_pitch ? pitch_of(to) - pitch : 0.0f;
  if (std::fabs(err_yaw) <= tolerance && std::fabs(err_pitch) <= tolerance) return State::Done;
  if (++corrections_ > kMaxCorrections) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "the view is still %.1f degrees across and %.1f up or down from the target", err_yaw,
                  err_pitch);
    why = buf;
    return State::Failed;
  }
  auto correct = [&](Axis& a, float err, float angle) -> bool {
    if (std::fabs(err) <= tolerance) return true;
    float amount = 0;
    if (a.known) {
      amount = err / a.gain;
    } else if (a.probes < 2) {
      // The second nudge goes the other way, in case the first pushed the view against a limit.
      amount = (err > 0) == (a.probes == 0) ? kProbe : -kProbe;
      ++a.probes;
    } else {
      why = std::string("\"") + a.name + "\" does not turn the view";
      return false;
    }
    a.applied = std::clamp(amount, -kMaxAmount, kMaxAmount);
    a.before = angle;
    input.hold_axis(a.name, a.applied);
    return true;
  };
  if (!correct(yaw_, err_yaw, yaw) || !correct(pitch_, err_pitch, pitch)) return State::Failed;
  release_ = true;
  return State::Turning;
}

}  // namespace plat
