#pragma once
// A platform service that takes part in the frame (physics, tweens, input, sound...).
namespace plat {

// One frame, in this order, headless and windowed alike.
enum class Phase {
  SceneSwitch,  // a background-loaded scene whose activation is allowed replaces the current one
  MainThread,   // callbacks posted by other threads (advertising, consent)
  Input,        // axes, keys, interface pointer events, finger taps
  Physics,      // fixed steps; trigger enter/stay/exit after each step
  Start,        // pending start hooks (objects created during this phase start next frame)
  Update,       // per-frame updates, by type order then creation order; agents move here
  Routines,     // due waits and delayed calls, first in, first out
  Tweens,       // tweens in creation order, then their callbacks
  Late,         // hover rays, animators, camera effects, sound submission
  Render,       // drawing (window only)
  EndOfFrame,   // pending destroys, then a pending immediate scene load
};

class Service {
 public:
  virtual ~Service() = default;
  virtual void run(Phase) {}
  // The scene is about to be torn down (services drop what belongs to it).
  virtual void on_scene_unload() {}
};

}  // namespace plat
