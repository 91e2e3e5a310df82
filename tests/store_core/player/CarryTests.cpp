// The carried box's drop preview (which surfaces allow a drop, overlaps) and the landing watchers that
// end a drop and store the box's position, on real physics with the in-memory save store.
#include <string>
#include <vector>

#include "platform/physics/RigidBody.h"
#include "platform/render/SkinnedRenderer.h"
#include "platform/save/SaveStore.h"
#include "store_core/boxes/BoxRaycasting.h"
#include "store_core/boxes/ObjectDrop.h"
#include "store_core/boxes/ObjectDropNPC.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/player/PlayerFixture.h"

namespace playertest {
namespace {

// The eye looks straight down at a slab whose top is at y = 0; the preview's trigger volume sits above
// its pivot, so resting on a surface is no overlap.
class Preview : public PlayerWorld {
 public:
  Preview() {
    add_aim(Vec3(0, 1.6f, 0), true);
    slab = solid("Slab", game::Layers::FloorLayer, Vec3(0, -0.05f, 0), Vec3(2, 0.1f, 2));
    ghost = world().create("BoxGhost");
    ghost->set_layer(LayerMask::IgnoreRay);
    ghost->transform().set_position(Vec3(0, 3, 0));
    auto* volume = ghost->add<plat::BoxCollider>();
    volume->set_trigger(true);
    volume->set_center(Vec3(0, 0.25f, 0));
    volume->set_size(Vec3(0.4f));
    volume->set_enabled(false);
    model = world().create("Model", ghost)->add<plat::SkinnedRenderer>();
    preview = ghost->add<game::BoxRaycasting>();
    preview->boxRenderers.push_back(model);
    hub->holdingBox = true;
  }
  bool drop_allowed() const { return hub->dropButton->interactable; }

  GameObject* slab = nullptr;
  GameObject* ghost = nullptr;
  plat::MeshRenderer* model = nullptr;
  game::BoxRaycasting* preview = nullptr;
};

// Only the floor, a no-build surface and another box allow a drop; the preview then follows the aim
// point and shows. Anything else, or nothing, disables the drop button and hides the preview.
TEST_F(Preview, AllowsADropOnlyOverFloorNoBuildSurfaceOrBox) {
  struct Row {
    int layer;
    bool allowed;
  };
  const Row rows[] = {{game::Layers::FloorLayer, true},
                      {game::Layers::ShelfLevelLayer, false},
                      {game::Layers::NoBuildSurfaceLayer, true},
                      {game::Layers::FixtureLayer, false},
                      {game::Layers::BoxLayer, true},
                      {LayerMask::Default, false},
                      {game::Layers::InteractableLayer, false}};
  step(2);
  EXPECT_EQ(world().find("Systems")->get<game::GlobalVariables>()->globalBoxGhost.get(), ghost);
  for (const Row& r : rows) {
    slab->set_layer(r.layer);
    ghost->transform().set_position(Vec3(0, 3, 0));
    step(80);  // each frame's 0.1 s move closes a tenth of the distance
    EXPECT_EQ(drop_allowed(), r.allowed) << "layer " << r.layer;
    EXPECT_EQ(model->enabled(), r.allowed) << "layer " << r.layer;
    if (r.allowed) {
      EXPECT_NEAR(ghost->transform().position().y, 0.0f, 1e-3f) << "layer " << r.layer;
    }
  }
  slab->get<plat::BoxCollider>()->set_enabled(false);  // nothing within reach
  step();
  EXPECT_FALSE(drop_allowed());
  EXPECT_FALSE(model->enabled());
}

// The volume switches on 0.1 s after the preview starts. An overlap disables the drop button but leaves
// the preview as it was; the first of two overlapping colliders to leave enables the button again.
TEST_F(Preview, FirstOfTwoOverlapsLeavingEnablesTheDropAgain) {
  step(5);
  EXPECT_FALSE(preview->myCollider->enabled());
  step(20);
  ASSERT_TRUE(preview->myCollider->enabled());
  ASSERT_TRUE(drop_allowed());
  ASSERT_TRUE(model->enabled());

  GameObject* left = solid("Left", LayerMask::Default, Vec3(-0.25f, 0.25f, 0), Vec3(0.2f));
  GameObject* right = solid("Right", LayerMask::Default, Vec3(0.25f, 0.25f, 0), Vec3(0.2f));
  step(2);
  EXPECT_TRUE(preview->colliding);
  EXPECT_FALSE(drop_allowed());
  EXPECT_TRUE(model->enabled());  // left as it was

  left->get<plat::BoxCollider>()->set_enabled(false);
  step(2);
  EXPECT_FALSE(preview->colliding);  // one flag: the right box still overlaps
  EXPECT_TRUE(drop_allowed());

  // Hidden over a shelf, then overlapping again over the floor: it stays hidden.
  slab->set_layer(game::Layers::ShelfLevelLayer);
  step();
  ASSERT_FALSE(model->enabled());
  left->get<plat::BoxCollider>()->set_enabled(true);
  right->get<plat::BoxCollider>()->set_enabled(false);
  step(2);
  ASSERT_TRUE(preview->colliding);
  slab->set_layer(game::Layers::FloorLayer);
  step(5);
  EXPECT_FALSE(model->enabled());
  EXPECT_FALSE(drop_allowed());
}

// A stock box falling onto a surface, with both landing watchers switched off as on the template.
class Landing : public PlayerWorld {
 public:
  GameObject* drop_box(Vec3 from) {
    GameObject* o = solid("Box", game::Layers::BoxLayer, from, Vec3(0.5f));
    o->add<plat::RigidBody>();
    holder = o->add<game::BoxDataHolder>();
    holder->UniqueID = "box-1";
    player = o->add<game::ObjectDrop>();
    player->set_enabled(false);
    npc = o->add<game::ObjectDropNPC>();
    npc->set_enabled(false);
    return o;
  }
  // Runs until the watcher fires; returns the box's squared speed in that frame.
  float until_landed(game::LandingWatcher* w) {
    float speed2 = -1;
    auto* body = w->object().get<plat::RigidBody>();
    EXPECT_TRUE(host().run_until(
        [&] {
          const Vec3 v = body->velocity();
          speed2 = glm::dot(v, v);
          return !w->enabled();
        },
        5.0));
    return speed2;
  }
  std::optional<Vec3> stored_pos() { return plat::SaveStore::current().load<Vec3>("box-1pos"); }

  game::BoxDataHolder* holder = nullptr;
  game::ObjectDrop* player = nullptr;
  game::ObjectDropNPC* npc = nullptr;
};

// The player's drop: the box lands on the floor (seen by its speed, since the floor is layer 7 and the
// downward ray only looks at layers 0 to 2), ends the drop and the carry, plays sound 1 once and stores
// where it is at that moment.
TEST_F(Landing, PlayersBoxLandsBySpeedAndStoresItsPosition) {
  solid("Floor", game::Layers::FloorLayer, Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  GameObject* b = drop_box(Vec3(0, 1.5f, 0));
  hub->holdingBox = true;
  holder->dropinProgress = true;
  step(10);  // falling
  player->set_enabled(true);
  const float speed2 = until_landed(player);
  EXPECT_LT(speed2, game::LandingWatcher::kRestSpeedSquared);
  EXPECT_NEAR(b->transform().position().y, 0.25f, 0.05f);
  EXPECT_TRUE(player->grounded);
  EXPECT_FALSE(holder->dropinProgress);
  EXPECT_FALSE(hub->holdingBox);
  EXPECT_EQ(sounds(1), 1u);
  ASSERT_TRUE(stored_pos());
  EXPECT_EQ(*stored_pos(), b->transform().position());
  step(30);
  EXPECT_EQ(sounds(1), 1u);  // once per drop
}

// Mask 7 is layers 0, 1 and 2: a box falling fast onto a surface on one of them lands by the ray,
// half a unit above it, while still falling; onto the floor (7) or another box (6), only by speed.
TEST_F(Landing, DownwardRayMeetsOnlyLayersZeroToTwo) {
  struct Row {
    int layer;
    bool by_ray;
  };
  const Row rows[] = {{LayerMask::Default, true},
                      {1, true},
                      {LayerMask::IgnoreRay, true},
                      {game::Layers::BoxLayer, false},
                      {game::Layers::FloorLayer, false}};
  float x = 0;
  for (const Row& r : rows) {
    solid("Surface" + std::to_string(r.layer), r.layer, Vec3(x, -0.5f, 0), Vec3(1.5f, 1, 1.5f));
    GameObject* b = drop_box(Vec3(x, 3, 0));
    holder->UniqueID = "box-" + std::to_string(r.layer);
    step(10);
    npc->set_enabled(true);
    const float speed2 = until_landed(npc);
    if (r.by_ray) {
      EXPECT_GT(speed2, 10.0f) << "layer " << r.layer;
      EXPECT_GT(b->transform().position().y, 0.25f + 0.1f) << "layer " << r.layer;
    } else {
      EXPECT_LT(speed2, game::LandingWatcher::kRestSpeedSquared) << "layer " << r.layer;
    }
    x += 3;
  }
}

// A restocker's put-down stores the position but leaves the player's carry alone.
TEST_F(Landing, RestockersPutDownLeavesTheCarryAlone) {
  solid("Floor", game::Layers::FloorLayer, Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  GameObject* b = drop_box(Vec3(0, 0.25f, 0));
  b->get<plat::RigidBody>()->set_kinematic(true);  // set down, not dropped
  hub->holdingBox = true;
  step(2);
  npc->set_enabled(true);
  step(2);
  EXPECT_FALSE(npc->enabled());
  EXPECT_TRUE(npc->grounded);
  EXPECT_TRUE(hub->holdingBox);
  ASSERT_TRUE(stored_pos());
  EXPECT_NEAR(stored_pos()->y, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace playertest
