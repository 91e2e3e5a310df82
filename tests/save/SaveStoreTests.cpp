// The store's rules, checked on both backends: the real SQLite files and the in-memory stand-in.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/save/MemorySaveBackend.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"

using namespace std::string_literals;
using plat::Color;
using plat::Log;
using plat::Quat;
using plat::SaveStore;
using plat::SaveValue;
using plat::Vec3;
using StringList = std::vector<std::string>;

namespace {

// Opens the store again on the same "disk", as a new run of the game would.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual std::unique_ptr<SaveStore> open() = 0;
};

// The folder belongs to this object, not to a store, so every open() finds what earlier stores
// left in it.
class SqliteDisk : public Disk {
 public:
  std::unique_ptr<SaveStore> open() override {
    return std::make_unique<SaveStore>(std::make_unique<plat::SqliteSaveBackend>(folder_.path()));
  }
  TempFolder folder_;
};

// The contents sit behind a shared pointer held here as well, so they outlive each backend that is
// given them; owned by the backend alone, they would be gone after the first reopen.
class MemoryDisk : public Disk {
 public:
  std::unique_ptr<SaveStore> open() override {
    return std::make_unique<SaveStore>(std::make_unique<plat::MemorySaveBackend>(disk_));
  }
  std::shared_ptr<plat::MemorySaveBackend::Disk> disk_ = std::make_shared<plat::MemorySaveBackend::Disk>();
};

// Holds a factory instead of a ready disk, so that each test starts on an empty one.
struct BackendParam {
  const char* name;
  std::function<std::unique_ptr<Disk>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BackendParam& p, std::ostream* os) { *os << p.name; }

class SaveStoreTest : public testing::TestWithParam<BackendParam> {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, so lines from an earlier test would spoil the
    // counts.
    Log::clear();
    disk_ = GetParam().make();
    store_ = disk_->open();
  }
  SaveStore& store() { return *store_; }
  // The old store must be gone before the new one opens. A plain assignment would call open()
  // first, and the SQLite backend refuses a second store while the first one holds the folder.
  void reopen() {
    store_.reset();
    store_ = disk_->open();
  }

  // Order matters: members are destroyed in reverse, so the store closes its files before the disk
  // removes the folder under them.
  std::unique_ptr<Disk> disk_;
  std::unique_ptr<SaveStore> store_;
};

// Lets floats be compared by representation: 0.0f gives 0x00000000 and -0.0f gives 0x80000000,
// though == calls them equal.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Same type and the same bits (so -0 differs from 0, and a NaN equals only itself).
bool same(const SaveValue& a, const SaveValue& b) {
  // Past this check both values hold the same alternative, so what is true of a's type below also
  // holds for b's.
  if (a.index() != b.index()) return false;
  auto eq = [](const std::vector<float>& x, const std::vector<float>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (bits(x[i]) != bits(y[i])) return false;
    return true;
  };
  // Flattens the float-based types into a list. An empty result means the value holds no floats,
  // and that sends text, bool, int and string lists (even an empty list) on to the plain == below.
  auto floats = [](const SaveValue& v) -> std::vector<float> {
    if (auto* f = std::get_if<float>(&v)) return {*f};
    if (auto* p = std::get_if<Vec3>(&v)) return {p->x, p->y, p->z};
    if (auto* q = std::get_if<Quat>(&v)) return {q->x, q->y, q->z, q->w};
    if (auto* c = std::get_if<Color>(&v)) return {c->r, c->g, c->b, c->a};
    return {};
  };
  if (!floats(a).empty()) return eq(floats(a), floats(b));
  return a == b;
}

// The value of `key` whatever its type, read through the typed API.
std::optional<SaveValue> load_any(SaveStore& s, const std::string& key, std::string_view file,
                                  std::size_t type) {
  // `type` is the variant index of the wanted type. The null pointers passed to try_one only carry
  // T and are never dereferenced.
  std::optional<SaveValue> out;
  auto try_one = [&]<class T>(T*) {
    // Loads with the matching type alone, since each load with a wrong type would leave a line in
    // the log. in_place_type then pins the alternative, so no conversion can pick another one.
    if (plat::kSaveTypeIndex<T> == type)
      if (auto v = s.load<T>(key, file)) out = SaveValue(std::in_place_type<T>, *v);
  };
  try_one(static_cast<std::string*>(nullptr));
  try_one(static_cast<bool*>(nullptr));
  try_one(static_cast<int*>(nullptr));
  try_one(static_cast<float*>(nullptr));
  try_one(static_cast<Vec3*>(nullptr));
  try_one(static_cast<Quat*>(nullptr));
  try_one(static_cast<Color*>(nullptr));
  try_one(static_cast<StringList*>(nullptr));
  return out;
}

// Adds step by step instead of multiplying, so that rounding builds up in the low bits. 33 steps
// land near 0.99, just under the 1 that the round-trip test compares with.
float xp_after(int additions) {
  float xp = 0;
  for (int i = 0; i < additions; ++i) xp += 0.03f;
  return xp;
}

// `file` is only a view: the text it points at must outlive the entry, as a string literal does.
struct Entry {
  std::string key;
  SaveValue value;
  std::string_view file;
};

std::vector<Entry> every_kind_of_value() {
  // A quiet NaN (0x7fc00000) with 0x1234 in its low bits; a store that wrote NaN as text or
  // normalised it would lose those bits.
  const auto nan_with_payload = std::bit_cast<float>(0x7fc01234u);
  Quat q;
  q.x = 0.1f, q.y = -0.2f, q.z = 0.3f, q.w = 0.927362f;
  // Each value is one that a careless encoding would change. The s suffix counts here:
  // "Corner\0Grocer\0"s has 14 characters, while the same literal without it would end at the
  // first zero byte and give 6.
  return {
      {"ShopName", "Corner\0Grocer\0"s, std::string_view(SaveStore::default_file())},
      {"empty text", ""s, std::string_view(SaveStore::default_file())},
      {"Chinese", "\xe8\xb6\x85\xe5\xb8\x82"s, std::string_view(SaveStore::default_file())},
      {"Tutorial", false, std::string_view(SaveStore::default_file())},
      {"CanColor", true, std::string_view(SaveStore::default_file())},
      {"StoreLevel", 7, std::string_view(SaveStore::default_file())},
      {"int extremes (min)", std::numeric_limits<int>::min(), std::string_view(SaveStore::default_file())},
      {"int extremes (max)", std::numeric_limits<int>::max(), std::string_view(SaveStore::default_file())},
      {"XPFill", xp_after(33), std::string_view(SaveStore::default_file())},
      {"Balance", -12.5f, std::string_view(SaveStore::default_file())},
      {"negative zero", -0.0f, std::string_view(SaveStore::default_file())},
      {"smallest subnormal", std::numeric_limits<float>::denorm_min(),
       std::string_view(SaveStore::default_file())},
      {"NaN with payload", nan_with_payload, std::string_view(SaveStore::default_file())},
      {"U (1) pos", Vec3(3.8f, -8.7f, 14.0f), std::string_view(SaveStore::default_file())},
      {"U (1) rot", q, std::string_view(SaveStore::default_file())},
      {"ShopColor", Color{0.1f, 0.2f, 0.3f, 1.0f}, std::string_view(SaveStore::default_file())},
      {"shelfData", StringList{"a-b", "", "with\0nul"s, "x"}, std::string_view(SaveStore::default_file())},
      {"bigBoxData", StringList{}, std::string_view(SaveStore::default_file())},
      {"U Bar (2)_globalPrice", 3.3000002f, std::string_view("shelfSlot.zqs")},
      {"U Slot (2)", "Milk"s, std::string_view("shelfSlot.zqs")},
      {"U Box Slot", "Apple"s, std::string_view("slotData.zqs")},
  };
}

TEST_P(SaveStoreTest, EveryTypeRoundTripsBitExactAcrossARestart) {
  const auto entries = every_kind_of_value();
  // The visit hands save() the concrete type instead of the variant, as game code would.
  for (const auto& e : entries) std::visit([&](const auto& v) { store().save(e.key, v, e.file); }, e.value);

  // The first pass reads from the store that did the saving, the second from one that has only the
  // disk to go by. The checks after the loop run on yet another reopened store.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "same run" : "after reopening");
    for (const auto& e : entries) {
      SCOPED_TRACE(e.key);
      const auto got = load_any(store(), e.key, e.file, e.value.index());
      // Has to stop the test, because the next line dereferences the optional.
      ASSERT_TRUE(got.has_value());
      EXPECT_TRUE(same(*got, e.value));
    }
    reopen();
  }
  // The text kept its U+0000 characters and its length.
  EXPECT_EQ(store().load_or("ShopName", ""), "Corner\0Grocer\0"s);
  EXPECT_EQ(bits(store().load_or("XPFill", 0.0f)), bits(xp_after(33)));
  // The default is 1 on purpose: if the key were missing, 1 < 1 would fail instead of passing
  // unnoticed.
  EXPECT_LT(store().load_or("XPFill", 1.0f), 1.0f);
  EXPECT_EQ(Log::error_count(), 0u);
}

TEST_P(SaveStoreTest, MissingKeysAndFiles) {
  // Asking about a file that does not exist never makes it.
  EXPECT_FALSE(store().file_exists("slotData.zqs"));
  EXPECT_FALSE(store().exists("U slot", "slotData.zqs"));
  EXPECT_FALSE(store().load<std::string>("U slot", "slotData.zqs").has_value());
  EXPECT_TRUE(store().keys("slotData.zqs").empty());
  // Removing from a file that does not exist must be harmless too, and must not create it.
  store().remove("U slot", "slotData.zqs");
  EXPECT_EQ(store().load_or("StoreLevel", 1), 1);
  EXPECT_EQ(store().load_or("ShopName", "My Shop"), "My Shop");
  EXPECT_EQ(store().load_or("U rot", plat::identity_quat()), plat::identity_quat());
  // The checks are repeated on a new store, in case one of the calls above left an empty file on
  // the disk.
  reopen();
  EXPECT_FALSE(store().file_exists("slotData.zqs"));
  EXPECT_FALSE(store().file_exists());

  // A file exists from its first save, and stays when its last key goes.
  store().save("U slot", "Apple", "slotData.zqs");
  EXPECT_TRUE(store().file_exists("slotData.zqs"));
  EXPECT_FALSE(store().file_exists());
  store().remove("U slot", "slotData.zqs");
  store().remove("U slot", "slotData.zqs");  // already gone: nothing happens
  EXPECT_FALSE(store().exists("U slot", "slotData.zqs"));
  EXPECT_TRUE(store().file_exists("slotData.zqs"));
  // Shows that a file's existence is stored apart from its entries: after the restart it has no
  // keys but is still there.
  reopen();
  EXPECT_TRUE(store().file_exists("slotData.zqs"));
  EXPECT_TRUE(store().keys("slotData.zqs").empty());
  EXPECT_EQ(Log::error_count(), 0u);
}

TEST_P(SaveStoreTest, AValueOfAnotherTypeIsRefusedAndLogged) {
  store().save("Balance", 700.0f);
  EXPECT_FALSE(store().load<int>("Balance").has_value());
  EXPECT_EQ(store().load_or("Balance", 5), 5);
  EXPECT_EQ(store().load_or("Balance", "text"), "text");
  // Two lines, because load<int> and load_or with the default 5 each ask for an int. The text
  // default asks for a string and gives the single line counted next.
  EXPECT_EQ(Log::count_containing("'Balance' in 'save.zqs' holds a value of type float, not int"), 2u);
  EXPECT_EQ(Log::count_containing("holds a value of type float, not string"), 1u);
  EXPECT_TRUE(store().exists("Balance"));  // existence does not care about the type
  // Saving another type replaces the value.
  store().save("Balance", 3);
  reopen();
  EXPECT_EQ(store().load<int>("Balance"), 3);
}

TEST_P(SaveStoreTest, KeysAreACopyInFirstSavedOrderSoASweepCanDelete) {
  const std::string u = "0b5a7c3e-0000-4000-8000-000000000001";
  for (const std::string& k : {"prefabData"s, u + "pos", "Balance"s, u + "myType", u + "rot"})
    store().save(k, 1);
  store().save("Balance", 2);  // saved again: keeps its place
  store().save("late", 3);

  std::vector<std::string> swept;
  // The loop walks the list returned by keys() while remove() changes the store, which works only
  // because that list is a copy.
  for (const std::string& key : store().keys())
    if (key.find(u) != std::string::npos) {
      store().remove(key);
      swept.push_back(key);
    }
  EXPECT_EQ(swept, (std::vector<std::string>{u + "pos", u + "myType", u + "rot"}));
  store().save(u + "pos", 9);  // removed and saved again: goes last
  // Before the sweep the order is prefabData, pos, Balance, myType, rot, late. The sweep takes out
  // the three keys with the id, and pos comes back at the end.
  const std::vector<std::string> want = {"prefabData", "Balance", "late", u + "pos"};
  EXPECT_EQ(store().keys(), want);
  reopen();
  EXPECT_EQ(store().keys(), want);
  EXPECT_EQ(store().load_or("Balance", 0), 2);
}

TEST_P(SaveStoreTest, FileNamesThatCouldLeaveTheFolderAreRefused) {
  for (const std::string& name :
       {"../escape.zqs"s, "sub/dir.zqs"s, "back\\slash"s, ""s, "."s, ".."s, ".hidden"s, "a\0b"s,
        "save.zqs-wal"s, "save.zqs.damaged-1"s, std::string(201, 'x')}) {
    SCOPED_TRACE(plat::quote_bytes(name));
    // Cleared for every name, so that the line counted below belongs to this one.
    Log::clear();
    store().save("k", 1, name);
    EXPECT_FALSE(store().exists("k", name));
    EXPECT_FALSE(store().file_exists(name));
    EXPECT_TRUE(store().keys(name).empty());
    // At least one, not exactly one: the save and each of the queries may report the refusal.
    EXPECT_GE(Log::count_containing("refused the save file name"), 1u);
  }
  reopen();
  // No refused name may have been turned into a usable one, so the ordinary files must still be
  // missing.
  for (auto f : {std::string_view(SaveStore::default_file()), std::string_view("shelfSlot.zqs"),
                 std::string_view("slotData.zqs")})
    EXPECT_FALSE(store().file_exists(f));
}

// Runs each TEST_P above once per backend. The last argument names the runs, and GoogleTest allows
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Backends, SaveStoreTest,
    testing::Values(BackendParam{"Sqlite", [] { return std::make_unique<SqliteDisk>(); }},
                    BackendParam{"Memory", [] { return std::make_unique<MemoryDisk>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStoreCurrent, GameCodeReachesTheStoreTheHostSet) {
  // Taken before any store is set, so this is the one current() must return to later.
  SaveStore& fallback = SaveStore::current();
  {
    SaveStore mine;
    SaveStore::set_current(&mine);
    EXPECT_EQ(&SaveStore::current(), &mine);
    SaveStore::current().save("Tutorial", false);
    EXPECT_TRUE(mine.exists("Tutorial"));
  }
  // A destroyed store is never handed out.
  EXPECT_EQ(&SaveStore::current(), &fallback);
  EXPECT_FALSE(fallback.exists("Tutorial"));
}

}  // namespace

namespace {

TEST(SaveStoreFrames, AFailingCommitIsTriedAgainWithBackOffAndNothingIsLost) {
  auto disk = std::make_shared<plat::MemorySaveBackend::Disk>();
  Log::clear();
  {
    SaveStore store(std::make_unique<plat::MemorySaveBackend>(disk));
    store.save("Balance", 700.0f);
    store.save("U slot", "Cola", "shelfSlot.zqs");
    store.remove("Balance");
    store.save("Balance", 5.0f);       // removed and saved again in one frame: goes last
    EXPECT_TRUE(disk->files.empty());  // nothing reaches the disk before the frame's commit
    // Four failures, then success. The gap doubles after each failed try, so the tries fall on
    // frames 0, 0+1=1, 1+2=3, 3+4=7 and 7+8=15.
    disk->failing = 4;
    std::vector<int> tries;
    // The limit of 40 frames ends the loop even if the store never tries again.
    for (int frame = 0; frame < 40 && disk->commits == 0; ++frame) {
      // A real try either uses up one planned failure or succeeds. A commit() that is only waiting
      // changes neither number, so it is not recorded.
      const int before = disk->failing;
      store.commit();
      if (disk->failing != before || disk->commits > 0) tries.push_back(frame);
      if (frame == 0) {
        EXPECT_FALSE(store.saving());
      }
    }
    // Tries at once, then after waiting 1, 2 and 4 frames.
    EXPECT_EQ(tries, (std::vector<int>{0, 1, 3, 7, 15}));
    EXPECT_TRUE(store.saving());
    // One commit carried the changes of both save files.
    EXPECT_EQ(disk->commits, 1);
    EXPECT_EQ(Log::count_containing("progress is not being saved (no space left on the device)"), 1u);
    EXPECT_EQ(Log::count_containing("progress is being saved again"), 1u);
    EXPECT_EQ(store.load_or("Balance", 0.0f), 5.0f);
  }
  SaveStore again(std::make_unique<plat::MemorySaveBackend>(disk));
  EXPECT_EQ(again.load_or("Balance", 0.0f), 5.0f);
  EXPECT_EQ(again.keys(), std::vector<std::string>{"Balance"});
  EXPECT_EQ(again.load_or("U slot", "", "shelfSlot.zqs"), "Cola");
  EXPECT_EQ(disk->commits, 1);  // the store had nothing left to write when it closed
}

}  // namespace
