// The game binary: reads the flags, then runs the game headless (the window arrives with SDL2).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/InputScript.h"
#include "platform/core/Log.h"

namespace {

std::atomic<bool> g_stop{false};
void on_signal(int) { g_stop = true; }

// Until the input service exists, scripted events are only logged.
struct LogSink : plat::InputSink {
  void set_axis(const std::string& a, float v) override {
    plat::Log::info("input: " + a + " " + std::to_string(v));
  }
  void key_down(const std::string& k) override { plat::Log::info("input: key down " + k); }
  void key_up(const std::string& k) override { plat::Log::info("input: key up " + k); }
  void tap(plat::Vec2 p) override {
    plat::Log::info("input: tap " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  bool click(const std::string& path) override {
    plat::Log::info("input: click " + path);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  plat::CommandLine cl;
  if (auto err = plat::CommandLine::parse(args, cl)) {
    std::fprintf(stderr, "grocer: %s\n%s", err->c_str(), plat::CommandLine::usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(plat::CommandLine::usage().c_str(), stdout);
    return 0;
  }
  plat::Log::set_echo(true);
  std::shared_ptr<std::ofstream> log_file;
  if (!cl.log.empty()) {
    log_file = std::make_shared<std::ofstream>(cl.log, std::ios::app);
    if (!*log_file) {
      std::fprintf(stderr, "grocer: cannot write the log file \"%s\"\n", cl.log.c_str());
      return 2;
    }
    plat::Log::set_sink([log_file](const plat::LogEntry& e) {
      *log_file << (e.level == plat::LogLevel::Error ? "error: " : "") << e.text << '\n';
      log_file->flush();
    });
  }
  std::optional<plat::InputScript> script;
  if (!cl.script.empty()) {
    std::string error;
    script = plat::InputScript::load(cl.script, error);
    if (!script) {
      std::fprintf(stderr, "grocer: %s\n", error.c_str());
      return 2;
    }
  }
  if (!cl.headless) plat::Log::info("no window in this build yet: running headless");

  plat::HostOptions options;
  options.seed = cl.seed.value_or(static_cast<std::uint32_t>(plat::Random::clock_seeded().next_u32()));
  options.counter_guids = false;
  plat::HeadlessHost host(options);
  LogSink sink;
  if (script) host.set_before_frame([&] { script->feed(host.seconds() + 0.01, sink); });

  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  plat::Log::info("running headless" +
                  (cl.for_seconds ? " for " + std::to_string(*cl.for_seconds) + " s" : ""));
  if (cl.for_seconds) {
    host.run_until([] { return g_stop.load(); }, *cl.for_seconds);
  } else {
    while (!g_stop) host.run_frames(1);
  }
  plat::Log::info("stopped after " + std::to_string(host.frames()) + " frames");
  return plat::Log::error_count() > 0 ? 1 : 0;
}
