#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/HeadlessHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace plat {
namespace {

TEST(HeadlessHost, GameServicesDropABoxToRest) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* floor = w.create("Floor");
  floor->add<BoxCollider>()->size = Vec3(20, 1, 20);
  floor->transform().set_position(Vec3(0, -0.5f, 0));
  GameObject* box = w.create("Box");
  box->add<BoxCollider>()->size = Vec3(0.5f, 0.5f, 0.5f);
  RigidBody* body = box->add<RigidBody>();
  box->transform().set_position(Vec3(0, 2, 0));
  ASSERT_TRUE(host.run_until([&] { return body->velocity() == Vec3(0, 0, 0) && host.seconds() > 0.5; }, 5.0));
  EXPECT_NEAR(box->transform().position().y, 0.25f, 0.02f);
}

TEST(HeadlessHost, SaveFolderKeepsWhatARunSaved) {
  const auto dir = std::filesystem::temp_directory_path() / "grocer-host-test";
  std::filesystem::remove_all(dir);
  {
    HeadlessHost host(HostOptions{.save_dir = dir.string()});
    SaveStore::current().save("Balance", 700.0f, SaveStore::kDefaultFile);
  }
  {
    HeadlessHost host(HostOptions{.save_dir = dir.string()});
    EXPECT_EQ(SaveStore::current().load<float>("Balance", SaveStore::kDefaultFile), 700.0f);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat
