#pragma once
// Turns a camera towards a point the way a player does: by amounts on the look axes ("Mouse X",
// "Mouse Y") through the scripted input, so the game's own look (its sensitivity, smoothing and
// limits) moves the view. It learns how far one axis unit turns the view from the view's answer to
// a small first nudge, lets the view settle after each correction and corrects again until the
// view is within the tolerance. Call step() once before every frame until it is no longer Turning.
#include <string>

#include "platform/core/Math.h"

namespace plat {

class Camera;
class ScriptedInput;

class ViewSteering {
 public:
  enum class State { Turning, Done, Failed };

  void reset() { *this = ViewSteering{}; }
  // `with_pitch` false turns about the vertical only (for walking). Sets `why` when it fails.
  State step(ScriptedInput& input, const Camera& camera, const Vec3& point, bool with_pitch,
             float tolerance_degrees, std::string& why);

  // The camera's heading (degrees about the vertical, 0 along +z, 90 along +x) and pitch (up positive).
  static float yaw_of(const Vec3& direction);
  static float pitch_of(const Vec3& direction);
  // The difference a - b of two headings, in -180..180.
  static float wrap(float degrees);

 private:
  struct Axis {
    const char* name;
    float gain = 0;  // degrees per axis unit (sign included)
    bool known = false;
    float applied = 0;  // amount given in the last correction
    float before = 0;   // the angle before it
    int probes = 0;     // nudges given before the gain was known
  };
  Axis yaw_{"Mouse X"};
  Axis pitch_{"Mouse Y"};
  bool release_ = false;  // an amount was given for the last frame: take it back now
  bool have_last_ = false;
  float last_yaw_ = 0, last_pitch_ = 0;
  int settle_frames_ = 0;
  int corrections_ = 0;
};

}  // namespace plat
