/*
 * Turns the argument list into a CommandLine value in one pass from left to right and stops at the
 * first bad flag with a message. Number texts go through strict helpers that must consume the
 * whole text. Rules that tie two flags together wait until the loop has ended, so the order of the
 * flags does not matter.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace plat {
namespace {

// The 64-bit value lets 4294967296 parse and then fail the range test. Longer overflows, signs,
// spaces and empty text fail through `ec`, and "12x" fails because `p` stops before the end. `out`
// is written on success only.
bool parse_seed(const std::string& s, std::uint32_t& out) {
  std::uint64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v > 0xffffffffull) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

// from_chars also accepts "inf" and "nan", hence the isfinite test. Exponents are allowed: "1e3"
// gives 1000.
bool parse_seconds(const std::string& s, double& out) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0 ||
      v > CommandLine::kMaxSeconds)
    return false;
  out = v;
  return true;
}

}  // namespace

// The limits and exit codes are spelled out in the text, so keep them in step with kMaxSeconds,
// parse_seed and the kExit constants.
std::string CommandLine::usage(std::string_view program) {
  return "usage: " + std::string(program) +
         " [options]\n"
         "  --headless          run without a window\n"
         "  --save-dir DIR      keep the saves in DIR (default: the user's data folder)\n"
         "  --seed N            seed the random stream (0 to 4294967295)\n"
         "  --for SECONDS       run this long (0 to 10000000), then exit\n"
         "  --script FILE       replay timed input events from a JSON file (the window then steps\n"
         "                      fixed 10 ms frames, as --headless does)\n"
         "  --log FILE          also write the log to FILE, each line after [frame N t=SECONDS]\n"
         "  --dump-state FILE   at the end, write the scene, interface, player and saved objects as JSON\n"
         "  --scene NAME        start in this scene\n"
         "  --assets DIR        read scenes and data from DIR\n"
         "  --screenshot FILE   with --for: write a PNG of the window at the end\n"
         "  --stats             show the frame-time overlay (with --headless: print frame times at the end)\n"
         "  --help              this text\n"
         "exit codes:\n"
         "  0  the run ended normally (--for passed, the window closed, or interrupted)\n"
         "  1  the run ended, but errors were logged (a refused script event is one)\n"
         "  2  bad arguments or files: a flag, the script, the assets, the first scene, the log or state "
         "file\n"
         "  3  a script's face or walk_to could not finish; the run stopped there\n";
}

// Resets `out` first, so nothing survives from an earlier parse. After an error it holds the flags
// read so far. A repeated flag overwrites its earlier value.
std::optional<std::string> CommandLine::parse(const std::vector<std::string>& args, CommandLine& out) {
  out = CommandLine{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& dst) -> std::optional<std::string> {
      // A following "--" word counts as a flag, so "--log --stats" reports a missing value instead
      // of logging to a file named "--stats". A single dash passes: "--for -5" gets as far as
      // parse_seconds, which refuses it.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
        return "missing value after " + a;
      dst = args[++i];
      return std::nullopt;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad flag later in the list still returns its message.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--stats") {
      out.show_stats = true;
    } else if (a == "--save-dir") {
      if (auto e = value(out.save_dir)) return e;
    } else if (a == "--script") {
      if (auto e = value(out.script)) return e;
    } else if (a == "--log") {
      if (auto e = value(out.log)) return e;
    } else if (a == "--scene") {
      if (auto e = value(out.scene)) return e;
    } else if (a == "--assets") {
      if (auto e = value(out.assets)) return e;
    } else if (a == "--dump-state") {
      if (auto e = value(out.dump_state)) return e;
    } else if (a == "--screenshot") {
      if (auto e = value(out.screenshot)) return e;
    } else if (a == "--seed") {
      if (auto e = value(v)) return e;
      std::uint32_t s = 0;
      if (!parse_seed(v, s)) return "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
      out.seed = s;
    } else if (a == "--for") {
      if (auto e = value(v)) return e;
      double s = 0;
      if (!parse_seconds(v, s))
        return "--for needs a number of seconds from 0 to 10000000, not \"" + v + "\"";
      out.for_seconds = s;
    } else {
      return "unknown option \"" + a + "\" (see --help)";
    }
  }
  // Tests whether --for was given, not its value, so "--for 0" satisfies it.
  if (!out.screenshot.empty() && !out.for_seconds) return "--screenshot needs --for SECONDS";
  if (!out.screenshot.empty() && out.headless) return "--screenshot needs the window, not --headless";
  return std::nullopt;
}

}  // namespace plat
