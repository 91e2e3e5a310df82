/*
 * Sums timings into a window, published and restarted once it holds 500 ms, and a run total that
 * skips the start. Means are worked out on reading.
 */
#include "frontend/FrameStats.h"

#include <cstdio>

namespace frontend {

void FrameStats::add(double frame_ms, double simulation_ms, double draw_ms) {
  elapsed_ms_ += frame_ms;
  window_ms_ += frame_ms;
  window_.frame += frame_ms;
  window_.simulation += simulation_ms;
  window_.draw += draw_ms;
  ++window_.frames;
  // At 16 ms a frame the window closes on frame 32 with 512 ms; the next starts from 0, not from
  // 12.
  if (window_ms_ >= 500.0) {
    last_window_ = window_;
    window_ = Sum{};
    window_ms_ = 0;
  }
  // The current frame is already in elapsed_ms_: at 100 ms each, frame 10 reaches 1000 and is left
  // out, frame 11 counts.
  if (elapsed_ms_ > 1000.0) {
    run_.frame += frame_ms;
    run_.simulation += simulation_ms;
    run_.draw += draw_ms;
    ++run_.frames;
  }
}

FrameStats::Average FrameStats::mean(const Sum& s) {
  if (s.frames == 0) return Average{};
  const double n = static_cast<double>(s.frames);
  return Average{s.frame / n, s.simulation / n, s.draw / n, s.frames};
}

FrameStats::Average FrameStats::recent() const { return mean(last_window_.frames ? last_window_ : window_); }

std::string FrameStats::overlay_text() const {
  const Average a = recent();
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "frame       %6.2f ms  (%.0f fps)\nsimulation  %6.2f ms\ndraw        %6.2f ms", a.frame_ms,
                a.frame_ms > 0 ? 1000.0 / a.frame_ms : 0.0, a.simulation_ms, a.draw_ms);
  return buf;
}

}  // namespace frontend
