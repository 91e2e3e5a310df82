#pragma once
// The shipped play session, for the tests that run the game binary on it: a store saved with one box
// of eight colas and one empty "Shelf - Single", and a script that walks to the box, picks it up,
// looks up at the shelf's third bar and fills it.
#include <filesystem>
#include <string>
#include <vector>

namespace playertest {

struct Goods {
  int in_boxes = 0;
  int on_shelves = 0;
  std::string unreadable;  // files that could not be read, with why
  int total() const { return in_boxes + on_shelves; }
};

struct GameRun {
  int exit_code = -1;  // -1: killed or not started
  std::string log;
  std::string output;  // what it printed
};

class SweepSession {
 public:
  static constexpr const char* kBox = "box-0001";
  static constexpr const char* kUnit = "unit-0001";
  static constexpr int kItems = 8;

  // The session's save in `folder`, as the game writes it today, or in the older layout (one database
  // per save file).
  static void prepare_save(const std::filesystem::path& folder);
  static void prepare_old_layout(const std::filesystem::path& folder);
  // Walk 1 m, look 44 degrees down at the box, pick it up, look back up to 4 degrees down at the third
  // bar, fill it, and give the flights time.
  static const char* script();

  // The game headless on the shipped scene for `seconds` with the script in `dir`, its log in `dir`.
  // `prefix` goes before the game (a tracer, say); `env` entries "NAME=value" are added.
  static GameRun run(const std::filesystem::path& dir, const std::filesystem::path& saves,
                     const std::vector<std::string>& prefix = {}, const std::vector<std::string>& env = {},
                     double seconds = 14);
  // Items in boxes and on shelves, read as the dump tool reads (nothing changed).
  static Goods count(const std::filesystem::path& saves);
  // Files set aside in the folder.
  static std::vector<std::string> set_aside(const std::filesystem::path& saves);
  // Whether a program of that name is on the PATH.
  static bool on_path(const std::string& program);
};

}  // namespace playertest
