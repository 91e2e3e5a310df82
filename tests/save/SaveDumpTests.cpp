// The savedump tool, run as a program on prepared folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/save/SqliteSaveFile.h"
#include "tests/Emulator.h"

using namespace std::string_literals;
using json = nlohmann::json;

namespace {

// The code stays -1 when the program could not be started or was ended by a signal, a value none
// of the tests expects.
struct DumpRun {
  int code = -1;
  std::string out, err;
};

// Runs savedump with these arguments (no shell), capturing what it prints; `input` is its standard input.
DumpRun savedump(const TempFolder& scratch, const std::vector<std::string>& args,
                 const std::string& input = {}) {
  // Output goes to files, not pipes, so the child can't block on a full pipe while the parent
  // waits for it. The scratch folder is kept apart from the save folder, or these files would turn
  // up in the folder under test.
  const std::string out = (scratch / "dump.out").string(), err = (scratch / "dump.err").string();
  const std::string in = (scratch / "dump.in").string();
  // Written before the spawn because the child opens it read-only without creating it. With no
  // input given the file is empty and the program reads end of file at once.
  scratch.write("dump.in", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  // Truncating matters because one scratch folder serves several runs: a short output must not
  // keep the tail of a longer one before it.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {SAVEDUMP_PATH};
  all.insert(all.end(), args.begin(), args.end());
  all = gametest::own_program(all);
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, so the array is built only after the last
  // change to that vector. The null entry marks its end.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  DumpRun r;
  // A result other than 0 means there is no child, so there is nothing to wait for.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit status exists only after a normal exit: exit(2) gives 2, while death by a signal
    // gives -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Read only after waitpid, when the child has ended and its output is complete.
  r.out = scratch.read("dump.out");
  r.err = scratch.read("dump.err");
  return r;
}

// Gives the entries of one file in a dump. A file that could not be read has none, so its whole
// object is returned and callers can look at its "error". A file the dump does not name gives
// null, whose size is 0. The document must have "files", since a const json can't be indexed by a
// missing key.
json entries_of(const json& doc, const std::string& file) {
  for (const auto& f : doc["files"])
    if (f["file"] == file) return f.contains("entries") ? f["entries"] : f;
  return nullptr;
}

TEST(SaveDump, PrintsEveryFileKeyTypeAndValue) {
  TempFolder saves, scratch;
  {
    // The block ends the store before the tool runs; no commit is called, so the dump relies on
    // the values being on disk once the store is gone.
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves.path()));
    // The s suffix keeps all three characters; a plain literal would end at the U+0000.
    store.save("ShopName", "A\0B"s);
    store.save("Tutorial", true);
    store.save("StoreLevel", 3);
    store.save("XPFill", 0.99f);
    store.save("U (1) pos", plat::Vec3(3.8f, -8.7f, 14.0f));
    store.save("U (1) rot", plat::identity_quat());
    store.save("ShopColor", plat::Color{1, 0.5f, 0, 1});
    store.save("shelfData", std::vector<std::string>{"u1", "u2"});
    // The third argument names the file. The saves above name none and go to the default one,
    // save.zqs.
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
  // Arrays compare in order, so entries must come in the order they were saved. The values must
  // also be printed in their short form: 0.99f widened to a double is about 0.9900000095 and would
  // not equal 0.99.
  EXPECT_EQ(entries_of(doc, "save.zqs"), want);
  EXPECT_EQ(entries_of(doc, "shelfSlot.zqs"),
            json::parse(R"([{"key": "U Slot", "type": "string", "value": "Milk"}])"));
  // The printed float reads back as the very same float.
  EXPECT_EQ(
      std::bit_cast<std::uint32_t>(static_cast<float>(entries_of(doc, "save.zqs")[3]["value"].get<double>())),
      std::bit_cast<std::uint32_t>(0.99f));
}

TEST(SaveDump, ReportsDamagedFilesWithoutTouchingThem) {
  TempFolder scratch;
  const std::string garbage = "garbage, not a database, long enough to have a header......................"s +
                              std::string(200, '\x7f');
  {
    // The older layout, one file damaged: printed file by file, nothing converted.
    TempFolder saves;
    // Writes a single save file directly, without the backend, which is how the older layout comes
    // about here.
    auto opened =
        plat::SqliteSaveFile::open(saves / "save.zqs", plat::SqliteSaveFile::Access::ReadWrite, true);
    std::string error;
    ASSERT_TRUE(opened.file && opened.file->write("Balance", 1.0f, error)) << error;
    // Closes the file before the tool opens it from another process.
    opened.file.reset();
    saves.write("slotData.zqs", garbage);
    saves.write("save.zqs.damaged-1", "set aside earlier");
    const DumpRun r = savedump(scratch, {saves.path().string()});
    // Exit code 2 still comes with a complete JSON document: the good file's entries are there,
    // and the bad file is named both in the document and on standard error.
    EXPECT_EQ(r.code, 2);
    const json doc = json::parse(r.out);
    EXPECT_EQ(entries_of(doc, "save.zqs").size(), 1u);
    EXPECT_EQ(entries_of(doc, "slotData.zqs")["error"], "file is not a database");
    // A file set aside earlier is listed by name here instead of being reported as one more
    // damaged save.
    EXPECT_EQ(doc["set_aside"], json::parse(R"(["save.zqs.damaged-1"])"));
    EXPECT_NE(r.err.find("slotData.zqs"), std::string::npos);
    EXPECT_EQ(saves.read("slotData.zqs"), garbage);
    // Neither the single database nor the old-layout folder may appear, as either would mean that
    // dumping had converted the save.
    EXPECT_FALSE(saves.has(std::string(plat::SqliteSaveBackend::kDatabase)));
    EXPECT_FALSE(saves.has("old-layout"));
  }
  {
    // The one database damaged: reported under its own name, left as it is.
    TempFolder saves;
    const std::string db(plat::SqliteSaveBackend::kDatabase);
    saves.write(db, garbage);
    const DumpRun r = savedump(scratch, {saves.path().string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(entries_of(json::parse(r.out), db)["error"], "file is not a database");
    EXPECT_EQ(saves.read(db), garbage);
    // The damaged database must not be set aside either; a dump only reports.
    EXPECT_FALSE(saves.has(db + ".damaged-1"));
  }
}

TEST(SaveDump, BadFolderOrArgumentsGetAMessageAndAFailure) {
  TempFolder scratch;
  scratch.write("plain-file", "x");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The third case passes no arguments at all, the fourth one too many.
  for (const Case& c : {Case{{(scratch / "missing").string()}, "does not exist"},
                        Case{{(scratch / "plain-file").string()}, "not a folder"},
                        Case{{}, "usage: savedump DIR"}, Case{{"a", "b"}, "usage: savedump DIR"}}) {
    SCOPED_TRACE(c.message);
    const DumpRun r = savedump(scratch, c.args);
    // Code 1 means that no dump was possible, unlike the 2 for a damaged file. Standard output
    // stays empty, so a caller never takes a message for a document.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// Dump, write the dump into an empty folder, dump that: the same document but for the folder's name.
// Every type, the awkward floats and text with U+0000 come through.
TEST(SaveWrite, WritingADumpGivesBackTheSameSave) {
  TempFolder saves, copy, scratch;
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves.path()));
    store.save("ShopName", "A\0B"s);
    store.save("Tutorial", true);
    store.save("StoreLevel", -3);
    store.save("XPFill", 0.99f);
    // Below the smallest normal float, about 1.18e-38, so it is lost if any step flushes such
    // values to zero.
    store.save("Tiny", 1e-40f);
    // JSON has no number for infinity or NaN, so the dump has to carry them in some other form.
    // The comparison below needs that too, since a NaN never equals itself.
    store.save("Lost pos", plat::Vec3(std::numeric_limits<float>::infinity(), -0.0f,
                                      std::numeric_limits<float>::quiet_NaN()));
    store.save("U rot", plat::euler(plat::Vec3(0, 90, 0)));
    store.save("ShopColor", plat::Color{1, 0.5f, 0, 1});
    // An empty string inside a list and the empty list below are different values and must stay
    // so.
    store.save("shelfData", std::vector<std::string>{"u1", "", "u2"});
    store.save("Empty", std::vector<std::string>{});
    store.save("U Slot", "Milk", "shelfSlot.zqs");
    store.save("B BoxSlot01", "Cola", "slotData.zqs");
  }
  const DumpRun first = savedump(scratch, {saves.path().string()});
  ASSERT_EQ(first.code, 0) << first.err;
  // The first dump is passed on as the exact text that was printed, without being parsed and
  // printed again here.
  const DumpRun write = savedump(scratch, {"--write", copy.path().string()}, first.out);
  ASSERT_EQ(write.code, 0) << write.err;
  const DumpRun second = savedump(scratch, {copy.path().string()});
  ASSERT_EQ(second.code, 0) << second.err;
  json a = json::parse(first.out), b = json::parse(second.out);
  // The two dumps come from different folders, so this member has to differ and is taken out of
  // both.
  a.erase("folder");
  b.erase("folder");
  EXPECT_EQ(a, b);
  // Twelve values were saved and two of them went to other files, which leaves ten. The count also
  // rules out two dumps that are equal only because both lack entries.
  EXPECT_EQ(entries_of(b, "save.zqs").size(), 10u);

  // Writing again over a changed folder puts it back to the dump: extra keys go, changed ones return;
  // files the dump does not name stay as they are.
  {
    // The block lets go of the folder before the write below; a store still open on it would make
    // the tool refuse.
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(copy.path()));
    store.save("Balance", 5.0f);
    store.save("StoreLevel", 9);
    store.save("Other", 1, "other.zqs");
  }
  // Balance is not in the dump and goes, StoreLevel returns from 9 to -3, and other.zqs is not
  // named and stays.
  ASSERT_EQ(savedump(scratch, {"--write", copy.path().string()}, first.out).code, 0);
  json c = json::parse(savedump(scratch, {copy.path().string()}).out);
  c.erase("folder");
  EXPECT_EQ(entries_of(c, "other.zqs").size(), 1u);
  // Once its survival is checked, other.zqs is removed from the document, so that the rest can be
  // compared with the first dump.
  c["files"].erase(std::remove_if(c["files"].begin(), c["files"].end(),
                                  [](const json& f) { return f["file"] == "other.zqs"; }),
                   c["files"].end());
  EXPECT_EQ(a, c);
}

TEST(SaveWrite, AFolderAGameIsRunningOnIsNotWritten) {
  TempFolder saves, scratch;
  // Stays open to the end of the test, so each run of the tool below meets a folder in use.
  plat::SaveStore game(std::make_unique<plat::SqliteSaveBackend>(saves.path()));  // holds the folder
  game.save("Balance", 5.0f);
  // Puts the value on disk, where the tool, a separate process, can read it.
  game.commit();
  // The input is a valid dump with no entries for save.zqs. Written, it would remove Balance, so
  // the key check below shows that the refusal came before any change.
  const DumpRun r = savedump(scratch, {"--write", saves.path().string()},
                             R"({"files": [{"file": "save.zqs", "entries": []}]})");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("another game is running on the save folder"), std::string::npos) << r.err;
  EXPECT_EQ(game.keys(), std::vector<std::string>{"Balance"});
  // The dump still reads it while the game runs.
  EXPECT_EQ(entries_of(json::parse(savedump(scratch, {saves.path().string()}).out), "save.zqs").size(), 1u);
}

TEST(SaveWrite, InputThatIsNotADumpWritesNothing) {
  struct Case {
    const char* input;
    const char* says;
  };
  // Messages lead to the faulty spot by file index, file name, entry index and key. Values are
  // never bent to fit: 1.5 is not rounded to an int, a repeated key is an error instead of the
  // last one winning, and "../x.zqs", which would lead out of the folder, is no file name.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "not a savedump document"},
      {R"({"files": [{"entries": []}]})", "files[0]: needs \"file\""},
      {R"({"files": [{"file": "../x.zqs", "entries": []}]})", "not a save file name"},
      {R"({"files": [{"file": "a.zqs", "error": "file is not a database"}]})",
       "could not be read when it was dumped"},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "int", "value": 1.5}]}]})",
       "files[0] (a.zqs) entry 0 (K): \"value\" is not a int"},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "vec3", "value": [1, 2]}]}]})",
       "\"value\" is not a vec3"},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "float", "value": "big"}]}]})",
       "\"value\" is not a float"},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "money", "value": 1}]}]})",
       "\"value\" is not a money"},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "int", "value": 1, "note": 2}]}]})",
       "unknown field \"note\""},
      {R"({"files": [{"file": "a.zqs", "entries": [{"key": "K", "type": "int", "value": 1},
                                                   {"key": "K", "type": "int", "value": 2}]}]})",
       "listed twice"},
  };
  for (const Case& c : cases) {
    // New folders for each case, so one case can't leave files for the next, and the captured
    // output stays out of the folder that must remain empty.
    TempFolder target, scratch;
    const DumpRun r = savedump(scratch, {"--write", target.path().string()}, c.input);
    // Bad input gives 2, whereas a folder that can't be used gives 1, as at the end of this test.
    EXPECT_EQ(r.code, 2) << c.input;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.input << "\n" << r.err;
    EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    // Not even an empty database may be left behind.
    EXPECT_TRUE(std::filesystem::is_empty(target.path())) << c.input;
  }
  // A good dump, but a folder that cannot be used: exit 1, with the store's reason.
  TempFolder scratch;
  scratch.write("in-the-way", "x");
  const DumpRun r = savedump(scratch, {"--write", (scratch / "in-the-way").string()},
                             R"({"files": [{"file": "save.zqs", "entries": []}]})");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("it is a file, not a folder"), std::string::npos) << r.err;
  // The file standing where the folder should be keeps its content.
  EXPECT_EQ(scratch.read("in-the-way"), "x");
}

}  // namespace
