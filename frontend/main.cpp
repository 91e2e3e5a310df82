// The game binary: reads the flags, loads the first scene and runs the game in its window, or
// headless with --headless or when there is no display (it says so).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "frontend/AppNames.h"
#include "frontend/AssetFiles.h"
#include "frontend/SdlWindow.h"
#include "frontend/WindowHost.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/InputScript.h"
#include "platform/app/ScriptSink.h"
#include "platform/app/StateDump.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/scene/SceneLoader.h"

// Sanitizer builds: the desktop's message bus library keeps one buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// Set in the signal handler and read by the stop conditions of both hosts. Code in a handler may
// do very little, so it only raises this flag; the run then ends through the normal path, with its
// last log lines, state dump and exit code.
std::atomic<bool> g_stop{false};
void on_signal(int) { g_stop = true; }

// The loading scene has no switch to the store yet, so a run starts in the store itself.
constexpr const char* kFirstScene = "MainShopScene";
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// Startup failures and a state dump that cannot be written share one exit code with bad flags;
// only the message on stderr tells them apart.
int fail(const std::string& message) {
  std::fprintf(stderr, "grocer: %s\n", message.c_str());
  return plat::CommandLine::kExitBadArguments;
}

// "[frame 412 t=4.120] " before each line of the --log file: the engine's frame and time.
std::string log_prefix() {
  // Lines can be logged before a host is built (the "no window" line, for one), when there may be
  // no clock to ask.
  if (!plat::Engine::has_current()) return "[frame 0 t=0.000] ";
  const plat::Clock& clock = plat::Engine::current().clock();
  char buf[64];
  std::snprintf(buf, sizeof buf, "[frame %llu t=%.3f] ", static_cast<unsigned long long>(clock.frame()),
                clock.time_since_start());
  return buf;
}

// The end of a run: the state dump if asked for, then the exit code.
int finish(const plat::CommandLine& cl, plat::Engine& engine, const plat::FrameTimes* frames,
           const std::optional<plat::InputScript>& script) {
  // The dump comes before the exit code is chosen, so a run whose script failed still leaves its
  // state behind. If the dump itself fails, that result wins over the two below.
  if (!cl.dump_state.empty()) {
    std::string error;
    if (!plat::StateDump::write(cl.dump_state, engine, frames, error)) return fail(error);
    plat::Log::info("state written to " + cl.dump_state);
  }
  // A failed script outranks logged errors: a run with both returns kExitScriptFailed.
  if (script && script->failed()) return plat::CommandLine::kExitScriptFailed;
  return plat::Log::error_count() > 0 ? plat::CommandLine::kExitErrorsLogged : plat::CommandLine::kExitOk;
}

// The assets folder: --assets, else "assets" next to the binary, else the source tree's.
std::optional<std::filesystem::path> assets_root(const std::string& flag, std::string& error) {
  // With an error_code the filesystem calls report a failure through it instead of throwing, so an
  // unreadable path counts as "not a directory" and the search goes on.
  std::error_code ec;
  // A folder named by the flag has no fallback: a mistyped --assets stops the start and does not
  // quietly run with other assets.
  if (!flag.empty()) {
    if (std::filesystem::is_directory(flag, ec)) return std::filesystem::path(flag);
    error = "the assets folder \"" + flag + "\" does not exist";
    return std::nullopt;
  }
  // The link names the running binary itself, so the working directory does not matter:
  // /opt/game/grocer looks for /opt/game/assets. Where the link cannot be read, ec is set and the
  // source tree is tried next.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets", ec))
    return exe.parent_path() / "assets";
  const std::filesystem::path source = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
  if (std::filesystem::is_directory(source, ec)) return source;
  error = "no assets folder next to the game or in " + std::string(GAME_SOURCE_DIR) + " (give --assets DIR)";
  return std::nullopt;
}

// Registers every scene of the assets folder and builds the first one now, so that a scene with
// mistakes stops the start with its messages.
bool start_scene(plat::Engine& engine, const std::filesystem::path& assets, const std::string& wanted,
                 std::string& error) {
  // Registration must come first, since both the has() check and the switch look scenes up by
  // name. The check tells a wrong name apart from a scene that exists but does not build.
  plat::SceneLoader::register_scenes(engine.scenes(), assets);
  const std::string first = wanted.empty() ? kFirstScene : wanted;
  if (!engine.scenes().has(first)) {
    error = "there is no scene \"" + first + "\" in " + (assets / "scenes").string();
    return false;
  }
  if (!engine.scenes().switch_now(engine.world(), first)) {
    error = "the scene \"" + first + "\" cannot start (see the messages above)";
    return false;
  }
  plat::Log::info("scene \"" + first + "\" started");
  return true;
}

}  // namespace

// Kept apart from main so that the window, the host and the script, all locals here, are destroyed
// before main clears the assets.
static int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  plat::CommandLine cl;
  if (auto err = plat::CommandLine::parse(args, cl)) {
    std::fprintf(stderr, "grocer: %s\n%s", err->c_str(),
                 plat::CommandLine::usage(frontend::kProgramName).c_str());
    return plat::CommandLine::kExitBadArguments;
  }
  if (cl.help) {
    std::fputs(plat::CommandLine::usage(frontend::kProgramName).c_str(), stdout);
    return 0;
  }
  plat::Log::set_echo(true);
  // Shared because the sink is a copyable callable and a stream cannot be copied. The sink's own
  // reference also keeps the file open after this function returns.
  std::shared_ptr<std::ofstream> log_file;
  if (!cl.log.empty()) {
    // Appends, so the lines of earlier runs stay in the file.
    log_file = std::make_shared<std::ofstream>(cl.log, std::ios::app);
    if (!*log_file) return fail("cannot write the log file \"" + cl.log + "\"");
    plat::Log::set_sink([log_file](const plat::LogEntry& e) {
      *log_file << log_prefix() << (e.level == plat::LogLevel::Error ? "error: " : "") << e.text << '\n';
      // Flushed after each line, so the last lines before a crash are in the file.
      log_file->flush();
    });
  }
  // Loaded before the window opens, so a script with a mistake ends the run without one flashing
  // up.
  std::optional<plat::InputScript> script;
  if (!cl.script.empty()) {
    std::string error;
    script = plat::InputScript::load(cl.script, error);
    if (!script) return fail(error);
  }
  std::string error;
  const auto assets = assets_root(cl.assets, error);
  if (!assets) return fail(error);
  const frontend::AssetFiles files(*assets);
  // value_or evaluates its argument either way, so the clock is read even when --seed is given;
  // the given seed still wins.
  const std::uint32_t seed =
      cl.seed.value_or(static_cast<std::uint32_t>(plat::Random::clock_seeded().next_u32()));
  const std::string save_dir =
      cl.save_dir.empty() ? plat::SqliteSaveBackend::default_folder(frontend::kDataFolderName).string()
                          : cl.save_dir;

  // Stays null with --headless or when no window can be opened; the rest of the function picks its
  // host by that.
  std::unique_ptr<frontend::SdlWindow> window;
  if (!cl.headless) {
    std::string why_not;
    window = frontend::SdlWindow::open("Corner Grocer", kWindowWidth, kWindowHeight, why_not);
    if (!window) {
      // A screenshot cannot come from a headless run, so here the missing window is an error and
      // not a reason to fall back.
      if (!cl.screenshot.empty()) return fail("--screenshot needs a window: " + why_not);
      plat::Log::info("no window (" + why_not + "): running headless");
    }
  }
  // Installed after the window is opened, so that they replace any handlers SDL has put in place
  // for these signals. Until here an interrupt simply ends the process.
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);

  if (window) {
    frontend::WindowHost host(std::move(window), files,
                              frontend::WindowOptions{.seed = seed,
                                                      .save_dir = save_dir,
                                                      .for_seconds = cl.for_seconds,
                                                      .screenshot = cl.screenshot,
                                                      .show_stats = cl.show_stats,
                                                      .fixed_frames = script.has_value()});
    // Checked before the scene starts, so no game runs on a save folder that the store has
    // refused.
    if (const std::string why = host.save().refusal(); !why.empty()) return fail(why);
    if (!start_scene(host.engine(), *assets, cl.scene, error)) return fail(error);
    plat::ScriptSink sink(host.scripted_input());
    // The callback holds script and sink by reference. Both are locals of this block or the
    // function around it, so they outlive host.run, which is where it is called.
    if (script) host.set_before_frame([&](double t) { script->feed(t, sink); });
    // A script that fails ends the run early; one that merely reaches its end does not, and the
    // game plays on.
    auto stop = [&] { return g_stop.load() || (script && script->failed()); };
    if (!host.run(stop, error)) return fail(error);
    const auto run = host.stats().run();
    // With no frames there is no average to report.
    if (run.frames > 0)
      plat::Log::info("frame time " + std::to_string(run.frame_ms) + " ms on average over " +
                      std::to_string(run.frames) + " frames (simulation " +
                      std::to_string(run.simulation_ms) + " ms, draw " + std::to_string(run.draw_ms) +
                      " ms)");
    plat::Log::info("stopped after " + std::to_string(host.engine().clock().frame()) + " frames");
    // The window run has no FrameTimes record to pass on, so the dump gets a null pointer for it.
    return finish(cl, host.engine(), nullptr, script);
  }

  plat::HostOptions options;
  options.seed = seed;
  options.counter_guids = false;
  options.save_dir = save_dir;
  plat::HeadlessHost host(options);
  if (const std::string why = host.save().refusal(); !why.empty()) return fail(why);
  if (!start_scene(host.engine(), *assets, cl.scene, error)) return fail(error);
  plat::ScriptSink sink(*host.input());
  // Feeds the script up to the end of the coming frame, not its start: at 1.00 s with frames of
  // 20,000,000 ns it passes 1.02, so an event at 1.01 s is already due in that frame.
  if (script)
    host.set_before_frame([&] { script->feed(host.seconds() + host.options().frame_ns * 1e-9, sink); });
  plat::Log::info("running headless" +
                  (cl.for_seconds ? " for " + std::to_string(*cl.for_seconds) + " s" : ""));
  auto stop = [&] { return g_stop.load() || (script && script->failed()); };
  // Without a time limit the loop goes one frame at a time, so a signal or a failed script is
  // noticed before the next frame.
  if (cl.for_seconds) {
    host.run_until(stop, *cl.for_seconds);
  } else {
    while (!stop()) host.run_frames(1);
  }
  plat::Log::info("stopped after " + std::to_string(host.frames()) + " frames");
  // Printed on stdout as well as logged, so the figures can be read without the log.
  if (cl.show_stats) {
    const std::string figures = host.frame_times().text();
    plat::Log::info(figures);
    std::printf("%s\n", figures.c_str());
  }
  return finish(cl, host.engine(), &host.frame_times(), script);
}

int main(int argc, char** argv) {
  // By the time this returns, the host and its engine are gone, so no scene still uses the assets
  // cleared next.
  const int rc = run(argc, argv);
  // Run-lifetime assets go before the program's static state, which their destructors still use.
  plat::Assets::current().clear();
  return rc;
}
