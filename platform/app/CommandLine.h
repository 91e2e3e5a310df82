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
  bool show_stats = false;            // window only: frame-time overlay from the start

  // Returns a message for the first bad flag, or nothing.
  static std::optional<std::string> parse(const std::vector<std::string>& args, CommandLine& out);
  static std::string usage(std::string_view program);
};

}  // namespace plat
