// The savedump tool, run as a program on prepared folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <bit>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"

using namespace std::string_literals;
using json = nlohmann::json;

namespace {

struct DumpRun {
  int code = -1;
  std::string out, err;
};

// Runs savedump with these arguments (no shell), capturing what it prints.
DumpRun savedump(const TempFolder& scratch, const std::vector<std::string>& args) {
  const std::string out = (scratch / "dump.out").string(), err = (scratch / "dump.err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {SAVEDUMP_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  DumpRun r;
  if (posix_spawn(&pid, SAVEDUMP_PATH, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  r.out = scratch.read("dump.out");
  r.err = scratch.read("dump.err");
  return r;
}

json entries_of(const json& doc, const std::string& file) {
  for (const auto& f : doc["files"])
    if (f["file"] == file) return f.contains("entries") ? f["entries"] : f;
  return nullptr;
}

TEST(SaveDump, PrintsEveryFileKeyTypeAndValue) {
  TempFolder saves, scratch;
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves.path()));
    store.save("ShopName", "A\0B"s);
    store.save("Tutorial", true);
    store.save("StoreLevel", 3);
    store.save("XPFill", 0.99f);
    store.save("U (1) pos", plat::Vec3(3.8f, -8.7f, 14.0f));
    store.save("U (1) rot", plat::identity_quat());
    store.save("ShopColor", plat::Color{1, 0.5f, 0, 1});
    store.save("shelfData", std::vector<std::string>{"u1", "u2"});
    store.save("U Slot", "Milk", "shelfSlot.zqs");
  }
  const DumpRun r = savedump(scratch, {saves.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["folder"], saves.path().string());
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0]["file"], "save.zqs");
  EXPECT_EQ(doc["files"][1]["file"], "shelfSlot.zqs");

  const json want = json::parse(R"([
    {"key": "ShopName", "type": "string", "value": "A\u0000B"},
    {"key": "Tutorial", "type": "bool", "value": true},
    {"key": "StoreLevel", "type": "int", "value": 3},
    {"key": "XPFill", "type": "float", "value": 0.99},
    {"key": "U (1) pos", "type": "vec3", "value": [3.8, -8.7, 14.0]},
    {"key": "U (1) rot", "type": "quat", "value": [0.0, 0.0, 0.0, 1.0]},
    {"key": "ShopColor", "type": "color", "value": [1.0, 0.5, 0.0, 1.0]},
    {"key": "shelfData", "type": "string_list", "value": ["u1", "u2"]}])");
  EXPECT_EQ(entries_of(doc, "save.zqs"), want);
  EXPECT_EQ(entries_of(doc, "shelfSlot.zqs"),
            json::parse(R"([{"key": "U Slot", "type": "string", "value": "Milk"}])"));
  // The printed float reads back as the very same float.
  EXPECT_EQ(
      std::bit_cast<std::uint32_t>(static_cast<float>(entries_of(doc, "save.zqs")[3]["value"].get<double>())),
      std::bit_cast<std::uint32_t>(0.99f));
}

TEST(SaveDump, ReportsDamagedFilesWithoutTouchingThem) {
  TempFolder saves, scratch;
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves.path()));
    store.save("Balance", 1.0f);
  }
  saves.write("slotData.zqs", "garbage, not a database, long enough to have a header......................"s +
                                  std::string(200, '\x7f'));
  saves.write("save.zqs.damaged-1", "set aside earlier");
  const DumpRun r = savedump(scratch, {saves.path().string()});
  EXPECT_EQ(r.code, 2);
  const json doc = json::parse(r.out);
  EXPECT_EQ(entries_of(doc, "save.zqs").size(), 1u);
  EXPECT_EQ(entries_of(doc, "slotData.zqs")["error"], "file is not a database");
  EXPECT_EQ(doc["set_aside"], json::parse(R"(["save.zqs.damaged-1"])"));
  EXPECT_NE(r.err.find("slotData.zqs"), std::string::npos);
  EXPECT_TRUE(saves.has("slotData.zqs"));
  EXPECT_FALSE(saves.has("slotData.zqs.damaged-1"));
}

TEST(SaveDump, BadFolderOrArgumentsGetAMessageAndAFailure) {
  TempFolder scratch;
  scratch.write("plain-file", "x");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : {Case{{(scratch / "missing").string()}, "does not exist"},
                        Case{{(scratch / "plain-file").string()}, "not a folder"},
                        Case{{}, "usage: savedump DIR"}, Case{{"a", "b"}, "usage: savedump DIR"}}) {
    SCOPED_TRACE(c.message);
    const DumpRun r = savedump(scratch, c.args);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
