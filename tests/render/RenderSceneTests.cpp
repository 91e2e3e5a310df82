// What the window is given to draw.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SkinnedRenderer.h"

namespace plat {
namespace {

TEST(RenderScene, ListsShownRenderersWithSharedMaterialColours) {
  Engine e;
  Material shop;
  shop.color = Color{1, 0, 0, 1};
  GameObject* wall = e.world().create("Wall");
  // Wall and Sign hold a pointer to the one material, not a colour of their own, which is what
  // lets the later change reach both.
  wall->add<MeshRenderer>()->material = &shop;
  GameObject* sign = e.world().create("Sign");
  sign->transform().set_local_position({1, 2, 3});
  sign->add<MeshRenderer>()->material = &shop;
  e.world().create("Bare")->add<MeshRenderer>()->shape = Shape::Sphere;

  shop.color = Color{0.2f, 0.4f, 0.6f, 1};  // the colour picker tints the shared material
  // Colours are read while gathering, so a change made after the material was assigned but before
  // this call shows in the items.
  RenderScene s = RenderScene::gather(e.world());
  ASSERT_EQ(s.items.size(), 3u);
  EXPECT_EQ(s.items_of(*wall)[0]->color, shop.color);
  EXPECT_EQ(s.items_of(*sign)[0]->color, shop.color);
  // Column 3 of the world matrix is its translation, here the position given to Sign.
  EXPECT_EQ(Vec3(s.items_of(*sign)[0]->world[3]), Vec3(1, 2, 3));
  // Index 2 relies on items coming in creation order, Bare being the third object made. A
  // different order gives null and stops the test at the ASSERT.
  const DrawItem* bare = s.items[2].renderer->object().name() == "Bare" ? &s.items[2] : nullptr;
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->shape, Shape::Sphere);
  // The light grey is what a renderer without a material is drawn with.
  EXPECT_EQ(bare->color, (Color{0.8f, 0.8f, 0.8f, 1}));
}

TEST(RenderScene, HiddenObjectsAndSwitchedOffRenderersAreNotDrawn) {
  Engine e;
  GameObject* ghost = e.world().create("Ghost");
  GameObject* part = e.world().create("Part", ghost);
  auto* skin = part->add<SkinnedRenderer>();
  auto* plain = e.world().create("Plain")->add<MeshRenderer>();
  // Two items, Part and Plain: Ghost has no renderer and adds none itself.
  EXPECT_EQ(RenderScene::gather(e.world()).items.size(), 2u);
  // The gathered scene is a temporary, so the item is read within the same expression, while the
  // scene still exists.
  EXPECT_TRUE(RenderScene::gather(e.world()).items_of(*part)[0]->skinned);

  skin->set_enabled(false);  // the preview switches its renderers off
  EXPECT_EQ(RenderScene::gather(e.world()).items.size(), 1u);
  skin->set_enabled(true);
  ghost->set_active(false);  // a hidden parent hides its children
  EXPECT_EQ(RenderScene::gather(e.world()).items.size(), 1u);
  ghost->set_active(true);
  // No tick runs between this and the next gather, so the item has to vanish on the destroy
  // itself. Part is visible again by now and is the one item left.
  destroy(&plain->object());  // destroyed this frame: gone from the picture at once
  EXPECT_EQ(RenderScene::gather(e.world()).items.size(), 1u);
}

// For each renderer the nearest Outline decides, first on its own object and then on the parent. A
// switched-off Outline still ends that search: Label has none and takes Box's, while Lid's own
// disabled one keeps it dark although Box's is lit.
TEST(RenderScene, OutlinesReachChildRenderersNearestFirst) {
  Engine e;
  GameObject* box = e.world().create("Box");
  auto* effect = box->add<Outline>();
  effect->color = Color{0, 1, 1, 1};
  box->add<MeshRenderer>();
  GameObject* label = e.world().create("Label", box);
  label->add<MeshRenderer>();
  GameObject* lid = e.world().create("Lid", box);
  lid->add<MeshRenderer>();
  lid->add<Outline>()->set_enabled(false);  // its own, switched-off outline wins for the lid

  RenderScene s = RenderScene::gather(e.world());
  EXPECT_TRUE(s.items_of(*box)[0]->outlined);
  EXPECT_EQ(s.items_of(*box)[0]->outline_color, (Color{0, 1, 1, 1}));
  EXPECT_TRUE(s.items_of(*label)[0]->outlined);
  EXPECT_FALSE(s.items_of(*lid)[0]->outlined);

  effect->set_enabled(false);  // held: the box's outline is off
  // A gathered scene is a snapshot, so it has to be gathered again to see the outline switched
  // off.
  s = RenderScene::gather(e.world());
  EXPECT_FALSE(s.items_of(*box)[0]->outlined);
  EXPECT_FALSE(s.items_of(*label)[0]->outlined);
}

TEST(RenderScene, PlayingEffectsLightsAndTheCamera) {
  Engine e;
  GameObject* sun = e.world().create("Sun");
  // Turning 90 degrees about x takes the forward direction from +Z to -Y; the check below allows a
  // small error because the rotation is computed in floats.
  sun->transform().set_local_euler({90, 0, 0});
  sun->add<Light>()->intensity = 0.7f;
  GameObject* eye = e.world().create("Eye");
  auto* cam = eye->add<Camera>();
  GameObject* fx = e.world().create("Dust");
  fx->transform().set_local_position({0, 1, 0});
  auto* p = fx->add<Particles>();

  // No tick has run yet: the effect just added already counts as playing, and the light and camera
  // are already listed.
  RenderScene s = RenderScene::gather(e.world());
  EXPECT_EQ(s.camera, cam);
  ASSERT_EQ(s.lights.size(), 1u);
  EXPECT_NEAR(s.lights[0].direction.y, -1.0f, 1e-5f) << "a sun turned 90 degrees about x shines down";
  ASSERT_EQ(s.particles.size(), 1u);
  EXPECT_EQ(s.particles[0].position, Vec3(0, 1, 0));
  p->stop();
  EXPECT_TRUE(RenderScene::gather(e.world()).particles.empty());
}

// What is drawn and the camera follow copies, show and hide, switching and destroying, in the order the
// objects were made.
TEST(RenderScene, FollowsCopiesShowHideAndDestroysInCreationOrder) {
  // The names are compared as a whole string, so a wrong order fails as surely as a missing or
  // extra item.
  Engine e;
  World& w = e.world();
  GameObject* tmpl = w.create_template("Crate");
  tmpl->add<MeshRenderer>();
  // The template has a child with a renderer too, so each copy adds two items, Crate and then Lid.
  w.create_template("Lid", tmpl)->add<MeshRenderer>();
  EXPECT_TRUE(RenderScene::gather(w).items.empty()) << "templates are never drawn";

  GameObject* first = w.instantiate(*tmpl);
  GameObject* wall = w.create("Wall");
  wall->add<MeshRenderer>();
  GameObject* second = w.instantiate(*tmpl);
  // Gathers anew on each call, so each check sees the state at that moment. Each name is followed
  // by a space, hence the one at the end of the expected strings.
  auto names = [&w] {
    std::string out;
    for (const DrawItem& d : RenderScene::gather(w).items) out += d.renderer->object().name() + " ";
    return out;
  };
  EXPECT_EQ(names(), "Crate Lid Wall Crate Lid ");
  first->set_active(false);
  EXPECT_EQ(names(), "Wall Crate Lid ");
  // Shown again, the first crate returns to its old place ahead of Wall instead of going to the
  // end, as the next check shows.
  first->set_active(true);
  second->child(0)->get<MeshRenderer>()->set_enabled(false);
  EXPECT_EQ(names(), "Crate Lid Wall Crate ");
  // Destroying the crate takes its Lid along. The list is checked before and after the tick, since
  // finishing the destroy must not change the picture again.
  destroy(first);
  EXPECT_EQ(names(), "Wall Crate ");
  e.tick(10'000'000);
  EXPECT_EQ(names(), "Wall Crate ");

  // The camera: the "MainCamera" one while it is shown and on, else the first made of the others.
  GameObject* side = w.create("Side");
  // Made before Eye and Other, so this is the one to fall back on whenever Eye's camera is hidden,
  // off or destroyed.
  auto* side_cam = side->add<Camera>();
  GameObject* eye = w.create("Eye");
  eye->set_tag("MainCamera");
  auto* main_cam = eye->add<Camera>();
  w.create("Other")->add<Camera>();
  EXPECT_EQ(Camera::main(), main_cam);
  eye->set_active(false);
  EXPECT_EQ(Camera::main(), side_cam);
  eye->set_active(true);
  main_cam->set_enabled(false);
  EXPECT_EQ(Camera::main(), side_cam);
  main_cam->set_enabled(true);
  EXPECT_EQ(Camera::main(), main_cam);
  destroy(eye);
  e.tick(10'000'000);
  EXPECT_EQ(Camera::main(), side_cam);
}

}  // namespace
}  // namespace plat
