/*
 * Info and error text meet in one write function, which stores the entry, counts errors, echoes if
 * asked and calls the sink last. The rest reads or sets the same state. It is built on first use,
 * so static initialisers elsewhere can log too.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace plat {
namespace {
struct LogState {
  std::vector<LogEntry> entries;
  std::size_t errors = 0;
  bool echo = false;
  std::function<void(const LogEntry&)> sink;
};
LogState& state() {
  static LogState s;
  return s;
}
void write(LogLevel level, std::string_view text) {
  auto& s = state();
  // Keep the capture bounded in long play sessions.
  if (s.entries.size() > 20000) s.entries.erase(s.entries.begin(), s.entries.begin() + 10000);
  s.entries.push_back({level, std::string(text)});
  // Kept apart from the entries, so dropping old ones does not lower it; only clear resets it.
  if (level == LogLevel::Error) ++s.errors;
  if (s.echo) {
    // Written with its length: a U+0000 inside the text does not cut the line short.
    if (level == LogLevel::Error) std::fputs("error: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  // The sink gets a reference into the vector, which a later write can move.
  if (s.sink) s.sink(s.entries.back());
}
}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
const std::vector<LogEntry>& Log::entries() { return state().entries; }
std::size_t Log::error_count() { return state().errors; }
void Log::clear() {
  state().entries.clear();
  state().errors = 0;
}
void Log::set_echo(bool echo) { state().echo = echo; }
void Log::set_sink(std::function<void(const LogEntry&)> sink) { state().sink = std::move(sink); }
std::size_t Log::count_containing(std::string_view part) {
  std::size_t n = 0;
  for (auto& e : state().entries)
    if (e.text.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace plat
