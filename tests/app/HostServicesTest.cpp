/*
 * Runs HeadlessHost with its real services: physics until a box comes to rest, the save folder
 * across two hosts, and scripted input reaching Input. Each test builds its own host and drives it
 * by frames or until a condition holds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/HeadlessHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace plat {
namespace {

TEST(HeadlessHost, GameServicesDropABoxToRest) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* floor = w.create("Floor");
  floor->add<BoxCollider>()->set_size(Vec3(20, 1, 20));
  // The floor is 1 high, so a centre at -0.5 puts its top at 0. A box 0.5 high then rests with its
  // centre at 0.25, the height expected below.
  floor->transform().set_position(Vec3(0, -0.5f, 0));
  GameObject* box = w.create("Box");
  box->add<BoxCollider>()->set_size(Vec3(0.5f, 0.5f, 0.5f));
  RigidBody* body = box->add<RigidBody>();
  box->transform().set_position(Vec3(0, 2, 0));
  // The box also has zero velocity before it starts to fall, so the time condition keeps the wait
  // from ending at once. The 5 s is the limit.
  ASSERT_TRUE(host.run_until([&] { return body->velocity() == Vec3(0, 0, 0) && host.seconds() > 0.5; }, 5.0));
  EXPECT_NEAR(box->transform().position().y, 0.25f, 0.02f);
}

TEST(HeadlessHost, SaveFolderKeepsWhatARunSaved) {
  const auto dir = std::filesystem::temp_directory_path() / "grocer-host-test";
  // Clears what an earlier run may have left, so the 700 read below can only come from this one.
  std::filesystem::remove_all(dir);
  {
    // The block ends the first host before the second opens the same folder, so the value has to
    // come back from disk.
    HeadlessHost host(HostOptions{.save_dir = dir.string()});
    SaveStore::current().save("Balance", 700.0f, std::string_view(SaveStore::default_file()));
  }
  {
    HeadlessHost host(HostOptions{.save_dir = dir.string()});
    EXPECT_EQ(SaveStore::current().load<float>("Balance", std::string_view(SaveStore::default_file())),
              700.0f);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat

#include "platform/app/ScriptSink.h"
#include "platform/input/Input.h"

namespace plat {
namespace {

TEST(HeadlessHost, ScriptDrivesAxesAndKeys) {
  HeadlessHost host;
  std::string error;
  auto script = InputScript::parse(R"([
    {"at": 0.0, "axis": "Horizontal", "value": 1},
    {"at": 0.05, "key": "Space"},
    {"at": 0.1, "axis": "Horizontal", "value": 0},
    {"at": 0.1, "click": "Nowhere/Button"}
  ])",
                                   error);
  ASSERT_TRUE(script) << error;
  ScriptSink sink(*host.input());
  // Feeds the time before the frame runs: the first frame gets 0.0, which is why the axis is
  // already 1 in it. Fourteen frames reach 0.13 s, past the last events at 0.1.
  host.set_before_frame([&] { script->feed(host.seconds(), sink); });
  std::vector<float> horizontal;
  std::vector<bool> space;
  for (int i = 0; i < 14; ++i) {
    host.run_frames(1);
    horizontal.push_back(Input::current().axis("Horizontal"));
    space.push_back(Input::current().key_down("Space"));
  }
  EXPECT_EQ(horizontal.front(), 1.0f);
  EXPECT_EQ(horizontal.back(), 0.0f);
  // The key event has no "hold", so key_down is true in just one of the frames.
  EXPECT_EQ(std::count(space.begin(), space.end(), true), 1);
  // A click on a path with no button is logged, and the run goes on.
  EXPECT_EQ(Log::count_containing("(click 'Nowhere/Button') refused: not found"), 1u);
  // Removes the expected refusal, so it does not carry over into a later test.
  Log::clear();
}

}  // namespace
}  // namespace plat
