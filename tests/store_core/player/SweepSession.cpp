/*
 * Prepares save folders, runs the game as a child process on them, and counts the goods it leaves
 * behind. Both prepare functions write the same list of entries, one through the save store and
 * one straight into separate databases. The steps share nothing in memory: a caller prepares a
 * folder, runs the game on it and then counts, and the folder on disk carries the result from one
 * step to the next. Counting and listing open the store read-only, so looking does not alter what
 * a later run finds.
 */
#include "tests/store_core/player/SweepSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/save/SqliteSaveFile.h"
#include "store_core/save/SaveKeys.h"
#include "tests/Emulator.h"

extern char** environ;

namespace playertest {
namespace {

using plat::SaveStore;
using plat::Vec3;

// The file name is a view, so the text behind it has to outlive the entry and the map that
// prepare_old_layout keys by it.
struct Stored {
  std::string_view file;
  std::string key;
  plat::SaveValue value;
};

// The player starts at (1.5, 0, 8) looking along -x. The box lies 2.5 m ahead, the shelf unit 4.5 m
// ahead with its front towards the player.
std::vector<Stored> session_save() {
  const std::string box = SweepSession::kBox, unit = SweepSession::kUnit;
  std::vector<Stored> out = {
      {game::SaveKeys::kDefaultFile, "Tutorial", false},
      {game::SaveKeys::kDefaultFile, "Balance", 700.0f},
      {game::SaveKeys::kDefaultFile, "prefabData", std::vector<std::string>{box}},
      {game::SaveKeys::kDefaultFile, box + "pos", Vec3(-1.0f, 0.0f, 8.0f)},
  };
  // Slots count from 1, giving keys box-0001BoxSlot01 to box-0001BoxSlot08.
  for (int i = 1; i <= SweepSession::kItems; ++i)
    out.push_back({game::SaveKeys::kSlotDataFile, box + "BoxSlot0" + std::to_string(i), std::string("Cola")});
  out.push_back({game::SaveKeys::kDefaultFile, "shelfData", std::vector<std::string>{unit}});
  out.push_back({game::SaveKeys::kDefaultFile, unit + "myType", std::string("Shelf - Single")});
  out.push_back({game::SaveKeys::kDefaultFile, unit + "pos", Vec3(-3.0f, 0.0f, 8.0f)});
  out.push_back({game::SaveKeys::kDefaultFile, unit + "rot", plat::euler(Vec3(0, 90, 0))});
  return out;
}

}  // namespace

void SweepSession::prepare_save(const std::filesystem::path& folder) {
  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
  // The visit hands save the concrete type held in the variant, not the variant itself.
  for (const Stored& s : session_save())
    std::visit([&](const auto& v) { store.save(s.key, v, s.file); }, s.value);
}

void SweepSession::prepare_old_layout(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::map<std::string_view, std::unique_ptr<plat::SqliteSaveFile>> files;
  for (const Stored& s : session_save()) {
    auto& f = files[s.file];
    // A database is opened at the first entry that names it and stays open until the function
    // returns. If the open yields nothing, the entry is skipped and the next one for that file
    // tries again.
    if (!f)
      f = plat::SqliteSaveFile::open(folder / s.file, plat::SqliteSaveFile::Access::ReadWrite, true).file;
    std::string error;
    if (f) f->write(s.key, s.value, error);
  }
}

// An axis keeps its value until a later entry sets it to 0, so the gaps between times set the
// distances. Walking for 0.4 s covers 1 m. Looking down for 0.22 s gives 44 degrees, and 0.2 s
// back up gives 40, which leaves the aim 4 degrees down. Changing one time shifts every aim after
// it. Fill comes after PickUp because it needs the box in hand.
const char* SweepSession::script() {
  return R"([
  {"at": 0.5, "axis": "Vertical", "value": 1},
  {"at": 0.9, "axis": "Vertical", "value": 0},
  {"at": 1.0, "axis": "Mouse Y", "value": -1},
  {"at": 1.22, "axis": "Mouse Y", "value": 0},
  {"at": 1.5, "click": "UI/HUD/Context/PickUp"},
  {"at": 1.8, "axis": "Mouse Y", "value": 1},
  {"at": 2.0, "axis": "Mouse Y", "value": 0},
  {"at": 2.3, "click": "UI/HUD/Context/Fill/Button"}
])";
}

GameRun SweepSession::run(const std::filesystem::path& dir, const std::filesystem::path& saves,
                          const std::vector<std::string>& prefix, const std::vector<std::string>& env,
                          double seconds) {
  const std::filesystem::path script = dir / "script.json", log = dir / "game.log", out = dir / "game.out";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the game starts. The folder `dir` must already exist.
  std::ofstream(script) << SweepSession::script();
  // A restart reuses the same folder; without this, a game that never got as far as logging would
  // seem to have written the previous run's log.
  std::filesystem::remove(log);
  std::vector<std::string> args = prefix;
  for (const std::string& a :
       gametest::own_program({GROCER_BINARY, "--headless", "--scene", "MainShopScene", "--seed", "7"}))
    args.push_back(a);
  for (const std::string& a :
       {std::string("--save-dir"), saves.string(), std::string("--script"), script.string(),
        std::string("--log"), log.string(), std::string("--for"), std::to_string(seconds)})
    args.push_back(a);
  std::vector<std::string> envs = env;
  for (char** e = environ; *e; ++e) {
    // The name keeps its "=", so an entry for PATH= replaces only PATH and not a longer name that
    // begins the same way.
    const std::string var = *e, name = var.substr(0, var.find('=') + 1);
    bool replaced = false;
    for (const std::string& mine : env) replaced = replaced || mine.rfind(name, 0) == 0;
    if (!replaced) envs.push_back(var);
  }
  // These arrays point into the strings of args and envs, so neither vector may change from here
  // until the spawn. Both lists must end in a null pointer.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This has to follow the open of descriptor 1: errors then share its file and offset, and
  // neither stream overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  GameRun r;
  pid_t pid = 0;
  // The search along PATH lets a prefix name its program without a folder, such as "strace". The
  // wait has no time limit, so the child must end by itself.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // A file that is missing reads as an empty string.
  std::ifstream in(log), printed(out);
  r.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  r.output.assign(std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>());
  return r;
}

Goods SweepSession::count(const std::filesystem::path& saves) {
  SaveStore store(
      std::make_unique<plat::SqliteSaveBackend>(saves, plat::SqliteSaveBackend::Options{.read_only = true}));
  Goods g;
  // The text stays empty exactly when no file is reported, which is what callers compare against.
  for (const auto& [file, why] : store.unreadable_files()) g.unreadable += file + ": " + why + "; ";
  for (const std::string& key : store.keys(game::SaveKeys::kSlotDataFile))
    if (auto item = store.load<std::string>(key, game::SaveKeys::kSlotDataFile); item && !item->empty())
      ++g.in_boxes;
  for (const std::string& key : store.keys(game::SaveKeys::kShelfSlotFile)) {
    if (key.ends_with("npcHeld")) continue;  // the item restockers bring, not an item
    // Values that are not strings are passed over, and an empty string counts as an empty slot.
    // After a complete fill, 6 on shelves and 2 in the box make 8.
    const auto v = store.value(key, game::SaveKeys::kShelfSlotFile);
    if (const auto* item = v ? std::get_if<std::string>(&*v) : nullptr; item && !item->empty())
      ++g.on_shelves;
  }
  return g;
}

std::vector<std::string> SweepSession::set_aside(const std::filesystem::path& saves) {
  SaveStore store(
      std::make_unique<plat::SqliteSaveBackend>(saves, plat::SqliteSaveBackend::Options{.read_only = true}));
  return store.set_aside();
}

bool SweepSession::on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  // With "/bin:/usr/bin" (13 characters) the first end is 4 and the second, with no colon left, is
  // 13; start then becomes 14 and the loop stops. Using <= also visits an empty last element,
  // which stands for the current folder.
  for (std::size_t start = 0; start <= p.size();) {
    const std::size_t end = std::min(p.find(':', start), p.size());
    if (access((std::filesystem::path(p.substr(start, end - start)) / program).c_str(), X_OK) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace playertest
