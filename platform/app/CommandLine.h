#pragma once
// The game binary's flags. Parsing never exits or throws: bad input comes back as a message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct CommandLine {
  bool help = false;
  bool headless = false;
  std::string save_dir;               // empty: the user's data folder
  std::optional<std::uint32_t> seed;  // empty: seeded from the clock
  std::optional<double> for_seconds;  // run this long, then exit
  std::string script;                 // timed input events (JSON)
  std::string log;                    // also write the log to this file
  std::string scene;                  // first scene (empty: the game's own)
  std::string assets;                 // assets folder (empty: next to the binary or the source tree)
  std::string screenshot;             // window only: write a PNG after --for seconds
  bool show_stats = false;            // the frame-time overlay (window); frame figures at the end (headless)
  std::string dump_state;             // at the end of the run, write what it shows as JSON here

  // Returns a message for the first bad flag, or nothing.
  static std::optional<std::string> parse(const std::vector<std::string>& args, CommandLine& out);
  static std::string usage(std::string_view program);

  // Exit codes of the game binary.
  static constexpr int kExitOk = 0;
  static constexpr int kExitErrorsLogged = 1;  // the run ended, but errors were logged
  static constexpr int kExitBadArguments =
      2;  // a flag, the script, the assets or the first scene is unusable
  static constexpr int kExitScriptFailed = 3;  // a script's face or walk_to could not finish; the run stopped
  static constexpr double kMaxSeconds = 1e7;   // the longest --for
};

}  // namespace plat
