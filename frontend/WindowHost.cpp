/*
 * Builds the save store, engine, services, input sources and renderer around a window, and runs
 * the frame loop over them. In a frame, events are pumped first, then the engine ticks, which also
 * draws through the renderer service, then the saves are committed and the picture is swapped to
 * the display. The renderer reports its draw time back, and the loop feeds the frame times to the
 * statistics that the renderer shows.
 */
#include "frontend/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/AppNames.h"
#include "frontend/ExecUrlOpener.h"
#include "frontend/MixerOutput.h"
#include "frontend/PngFile.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"
#include "frontend/WindowRenderer.h"
#include "platform/app/GameServices.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "platform/save/SqliteSaveBackend.h"

namespace frontend {
namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFixedFrameSeconds = 0.01;
constexpr std::int64_t kFixedFrameNs = 10'000'000;  // exact, as the headless host steps

}  // namespace

WindowHost::WindowHost(std::unique_ptr<SdlWindow> window, const AssetFiles& files, WindowOptions options)
    : options_(std::move(options)), window_(std::move(window)) {
  save_ = std::make_unique<plat::SaveStore>(std::make_unique<plat::SqliteSaveBackend>(
      options_.save_dir.empty() ? plat::SqliteSaveBackend::default_folder(frontend::kDataFolderName)
                                : std::filesystem::path(options_.save_dir)));
  // The renderer asks SaveStore::current() on each frame it draws, so the store has to be set
  // before the first tick.
  plat::SaveStore::set_current(save_.get());
  engine_ = std::make_unique<plat::Engine>();

  std::string no_sound;
  std::unique_ptr<MixerOutput> mixer = MixerOutput::open(files, no_sound);
  if (!mixer) plat::Log::info("no sound device (" + no_sound + "): the game is silent");
  plat::add_game_services(*engine_,
                          plat::ServiceOptions{.navmesh = true,
                                               .first_nav_tiles_per_frame = plat::kWindowFirstNavTiles,
                                               .audio_output = std::move(mixer)});
  auto& input = *engine_->service<plat::Input>();
  // input_, scripted_ and renderer_ do not own what they point to; use them only while engine_ is
  // alive.
  input_ = &input.add_source<SdlInput>(window_.get());
  scripted_ = &input.add_source<plat::ScriptedInput>();
  renderer_ = &engine_->add_service<WindowRenderer>(*window_, files, stats_);
  renderer_->show_stats = options_.show_stats;

  if (auto* device = engine_->service<plat::Device>()) {
    device->set_system_memory_mb(SDL_GetSystemRAM());
    device->set_url_opener(std::make_unique<ExecUrlOpener>());
  }
  engine_->random().seed(options_.seed);
  engine_->clock().use_real_wall_clock();
  plat::Screen::set_size(window_->pixel_size());
}

// The order matters because the renderer refers to stats_ and the window, and its destructor
// deletes GL objects. Left to member order, stats_ would go before the engine.
WindowHost::~WindowHost() {
  // The scene goes first (its hooks may still save and play), then the drawing, then the window.
  engine_.reset();
  save_.reset();
  window_.reset();
}

bool WindowHost::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    // The repeat test makes a held F3 toggle once; the key is still passed on to the input below.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F3)
      renderer_->show_stats = !renderer_->show_stats;
    input_->handle(e);
  }
  return true;
}

bool WindowHost::run(const std::function<bool()>& stop, std::string& error) {
  plat::Engine& engine = *engine_;
  Clock::time_point last_start = Clock::now();
  bool first = true;
  bool ok = true;
  // -1 matches neither wanted value, so the first pass always sets the display sync.
  int vsync = -1;
  while (!stop()) {
    const Clock::time_point start = Clock::now();
    if (!pump_events()) break;
    plat::Screen::set_size(window_->pixel_size());

    // The first frame has no earlier start to measure from and counts as 1/60 s.
    const double real = first ? 1.0 / 60.0 : std::chrono::duration<double>(start - last_start).count();
    const double dt = options_.fixed_frames ? kFixedFrameSeconds : std::clamp(real, 0.001, kMaxFrameSeconds);
    // Unlike dt, this is not clamped: a 250 ms stall steps the game by 100 ms but shows as 250 in
    // the statistics. Zero keeps the first frame out of them.
    const double frame_ms = first ? 0.0 : ms_between(last_start, start);
    last_start = start;
    first = false;
    if (before_frame_) before_frame_(engine.clock().time_since_start() + dt);

    const Clock::time_point tick0 = Clock::now();
    engine.tick(options_.fixed_frames ? kFixedFrameNs : static_cast<std::int64_t>(std::llround(dt * 1e9)));
    save_->commit();  // the frame's changes, all or nothing
    const double tick_ms = ms_between(tick0, Clock::now());
    const double draw_ms = renderer_->last_draw_ms();

    const bool done =
        options_.for_seconds && engine.clock().time_since_start() + 1e-9 >= *options_.for_seconds;
    if (done && !options_.screenshot.empty()) {
      std::vector<unsigned char> rgba;
      int w = 0, h = 0;
      // Read before the swap, since the back buffer's contents are undefined after it.
      window_->read_pixels(rgba, w, h);
      ok = PngFile::write(options_.screenshot, rgba, w, h, error);
      if (ok)
        plat::Log::info("screenshot " + std::to_string(w) + "x" + std::to_string(h) + " written to " +
                        options_.screenshot);
    }
    const Clock::time_point swap0 = Clock::now();
    window_->swap();
    const double swap_ms = ms_between(swap0, Clock::now());
    // The tick includes the drawing, so that is taken out of the game's share: a tick of 9 ms with
    // 3 ms of drawing and a 2 ms swap counts as 6 and 5.
    if (frame_ms > 0) stats_.add(frame_ms, std::max(0.0, tick_ms - draw_ms), draw_ms + swap_ms);
    if (done) break;

    // The frame-rate target: 0 follows the display; otherwise wait out the rest of the frame.
    const int target = plat::Device::current().frame_rate_target();
    // With a target the display sync is off and the sleep below sets the pace. It counts from the
    // frame's start, so at 30 a frame lasts about 33.3 ms including its work, and a late frame
    // does not wait.
    const int want_vsync = target > 0 ? 0 : 1;
    if (want_vsync != vsync) window_->set_vsync(want_vsync != 0);
    vsync = want_vsync;
    if (target > 0)
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target)));
  }
  return ok;
}

}  // namespace frontend
