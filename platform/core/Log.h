#pragma once
// The engine log: plain messages and errors. Tests capture it; nothing the player sees depends on it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel { Info, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void info(std::string_view text);
  static void error(std::string_view text);

  // Capture for tests and tools: every entry since the last clear.
  static const std::vector<LogEntry>& entries();
  static std::size_t error_count();
  static void clear();
  // Also echo to stderr (the game binary turns this on; tests keep it quiet unless asked).
  static void set_echo(bool echo);
  // An extra sink, e.g. the --log file of the game binary.
  static void set_sink(std::function<void(const LogEntry&)> sink);
  // Count of the entries whose text contains `part`.
  static std::size_t count_containing(std::string_view part);
};

}  // namespace plat
