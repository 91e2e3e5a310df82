#pragma once
// Runs the game in its window: the save store, the engine with the standard services (sound through
// the mixer when there is a sound device), the window's input and drawing, and a real-time frame
// loop: events, one engine frame of the real elapsed time (at most 0.1 s, so a stall does not make
// the game jump; with fixed_frames always 10 ms, however long the frame took), the drawing, the swap, then a
// wait for the device's frame-rate target (0: the display's own rate). F3 shows the frame-time overlay.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/AssetFiles.h"
#include "frontend/FrameStats.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"

namespace plat {
class ScriptedInput;
}

namespace frontend {

class SdlInput;
class SdlWindow;
class WindowRenderer;

struct WindowOptions {
  std::uint32_t seed = 1;
  std::string save_dir;               // empty: the user's data folder
  std::optional<double> for_seconds;  // stop once the game has run this long
  std::string screenshot;             // with for_seconds: write the last frame here (PNG)
  bool show_stats = false;
  // Step fixed 10 ms frames, as the headless run does, so a script does the same in both (--script).
  bool fixed_frames = false;
};

class WindowHost {
 public:
  WindowHost(std::unique_ptr<SdlWindow> window, const AssetFiles& files, WindowOptions options);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  plat::Engine& engine() { return *engine_; }
  plat::SaveStore& save() { return *save_; }
  // A scripted input source next to the window's own (for --script).
  plat::ScriptedInput& scripted_input() { return *scripted_; }
  // Called before every frame with the time the frame will have reached.
  void set_before_frame(std::function<void(double frame_time)> fn) { before_frame_ = std::move(fn); }

  // Runs until the window is closed, `stop` holds or for_seconds have passed, then writes the
  // screenshot if one was asked for. False with `error` set when the screenshot could not be written.
  bool run(const std::function<bool()>& stop, std::string& error);
  const FrameStats& stats() const { return stats_; }

 private:
  bool pump_events();

  WindowOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<plat::SaveStore> save_;
  std::unique_ptr<plat::Engine> engine_;
  SdlInput* input_ = nullptr;
  plat::ScriptedInput* scripted_ = nullptr;
  WindowRenderer* renderer_ = nullptr;
  FrameStats stats_;
  std::function<void(double)> before_frame_;
};

}  // namespace frontend
