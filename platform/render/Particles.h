#pragma once
// A particle effect (dust puffs, the eraser's burst). Headless it is a timer: it plays for
// `duration` seconds (for ever while `loop` is set) and the window draws a puff from its progress.
// Playing an effect that is still playing starts it again from the beginning. Hiding its object or
// switching it off stops it; `play_on_awake` starts it each time it is switched on, so a copied
// effect template plays at once.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Particles : public Component {
 public:
  PLAT_COMPONENT(Particles)

  float duration = 1.0f;  // seconds of one cycle
  bool loop = false;
  bool play_on_awake = true;
  Color color{0.85f, 0.8f, 0.7f, 1.0f};
  float size = 0.2f;  // of one particle, world units
  int count = 12;     // particles in one puff

  void play();
  void stop();
  bool is_playing() const;
  // Seconds since the last play (0 when stopped).
  float elapsed() const;
  // How far the current cycle has come, 0 to 1 (0 when stopped).
  float progress() const;

  void on_enable() override;
  void on_disable() override;

 private:
  std::int64_t elapsed_ns() const;
  std::int64_t duration_ns() const;

  // Engine state; a copy starts stopped.
  struct Live {
    bool playing = false;
    std::int64_t started_ns = 0;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  } live_;
};

}  // namespace plat
