#pragma once
// Frame timing of the window: the whole frame, the simulation (the engine's frame without the
// drawing) and the drawing (scene, interface and the buffer swap, where a software renderer does
// its work). Averages over the last half second for the overlay, and over the whole run.
#include <string>

namespace frontend {

class FrameStats {
 public:
  struct Average {
    double frame_ms = 0, simulation_ms = 0, draw_ms = 0;
    long frames = 0;
  };

  void add(double frame_ms, double simulation_ms, double draw_ms);
  // The last full half second (the running one until the first is full).
  Average recent() const;
  // Every frame after the first second (start-up frames are not representative).
  Average run() const { return mean(run_); }
  std::string overlay_text() const;

 private:
  struct Sum {
    double frame = 0, simulation = 0, draw = 0;
    long frames = 0;
  };
  static Average mean(const Sum& s);

  Sum window_, last_window_, run_;
  double elapsed_ms_ = 0, window_ms_ = 0;
};

}  // namespace frontend
