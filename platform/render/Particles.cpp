/*
 * Runs an effect as a timer on the engine clock: play() stores a start time, and the playing
 * state, elapsed time and progress are worked out from it when asked, with no update per frame.
 */
#include "platform/render/Particles.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace plat {

PLAT_REFLECT(Particles) {
  t.field("duration", &Particles::duration)
      .field("loop", &Particles::loop)
      .field("playOnAwake", &Particles::play_on_awake)
      .field("color", &Particles::color)
      .field("size", &Particles::size)
      .field("count", &Particles::count);
  t.method("Play", &Particles::play).method("Stop", &Particles::stop);
}

void Particles::play() {
  live_.playing = true;
  live_.started_ns = Engine::current().clock().time_ns();
}

void Particles::stop() { live_.playing = false; }

std::int64_t Particles::duration_ns() const { return seconds_to_ns(duration); }

std::int64_t Particles::elapsed_ns() const {
  return live_.playing ? Engine::current().clock().time_ns() - live_.started_ns : 0;
}

bool Particles::is_playing() const {
  if (!live_.playing) return false;
  const std::int64_t d = duration_ns();
  // Without a positive duration even a looping effect is not playing, which also keeps progress()
  // from dividing by zero.
  if (d <= 0) return false;
  return loop || elapsed_ns() < d;
}

float Particles::elapsed() const { return is_playing() ? static_cast<float>(elapsed_ns() * 1e-9) : 0.0f; }

float Particles::progress() const {
  if (!is_playing()) return 0.0f;
  const std::int64_t d = duration_ns();
  // The remainder wraps a looping effect: with a duration of 2 s, 5 s elapsed leaves 1 s, so the
  // progress is 0.5.
  return static_cast<float>(static_cast<double>(elapsed_ns() % d) / static_cast<double>(d));
}

void Particles::on_enable() {
  RenderRegistry::add(RenderRegistry::Kind::Drawn, *this);
  if (play_on_awake) play();
}

void Particles::on_disable() {
  RenderRegistry::remove(RenderRegistry::Kind::Drawn, *this);
  stop();
}

}  // namespace plat
