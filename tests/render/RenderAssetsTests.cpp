// Render assets from their JSON descriptions; bad descriptions give a message, never a crash.
#include <gtest/gtest.h>

#include "platform/core/AssetRecord.h"
#include "platform/core/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/OutlineProfile.h"
#include "platform/render/Shape.h"

namespace plat {
namespace {

using nlohmann::json;

class RenderAssets : public ::testing::Test {
 protected:
  // The asset registry behind Assets::current() is shared by the tests, so it is emptied after
  // each one and a name such as "Red" can't be found by the next. The raw pointers the tests get
  // from add are used only before this runs.
  void TearDown() override { Assets::current().clear(); }
};

TEST_F(RenderAssets, GoodDescriptionsBuildAssets) {
  std::string err;
  // The cast gives null both when add refuses the description and when it builds another type, so
  // the ASSERT below covers the two and guards the dereferences after it.
  auto* m = dynamic_cast<Material*>(Assets::current().add(
      "material", "Red", json::parse(R"({"color": "#FF0000", "texture": "t/red.png"})"), err));
  ASSERT_NE(m, nullptr) << err;
  EXPECT_EQ(m->name, "Red");
  EXPECT_EQ(m->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(m->texture, "t/red.png");
  EXPECT_EQ(Assets::current().find_as<Material>("material", "Red"), m);

  auto* mesh = dynamic_cast<Mesh*>(Assets::current().add(
      "mesh", "Tri", json::parse(R"({"positions": [[0,0,0],[1,0,0],[0,2,0]], "indices": [0,1,2]})"), err));
  ASSERT_NE(mesh, nullptr) << err;
  // Extents are half sizes: x runs from 0 to 1 and gives 0.5, y from 0 to 2 gives 1, and the flat
  // z gives 0.
  EXPECT_EQ(mesh->local_bounds().extents, Vec3(0.5f, 1.0f, 0.0f));

  auto* prof = dynamic_cast<OutlineProfile*>(Assets::current().add(
      "outline", "OptimizedLight", json::parse(R"({"color": [0, 1, 0], "width": 4})"), err));
  ASSERT_NE(prof, nullptr) << err;
  EXPECT_EQ(prof->width, 4.0f);
}

TEST_F(RenderAssets, BadDescriptionsAreRefusedWithAMessage) {
  struct Bad {
    const char* kind;
    const char* desc;
    const char* message_part;
  };
  // Each message_part is looked for as a substring. Two indices are no multiple of three; with two
  // positions, index 2 is one past the end. An empty index list is refused as well, although zero
  // is a multiple of three.
  const Bad cases[] = {
      {"material", R"({"color": "red"})", "colour"},
      {"material", R"({"colour": "#FF0000"})", "colour"},  // unknown member
      {"material", R"([1, 2, 3])", "Material"},
      {"mesh", R"({"positions": [[0,0,0]], "indices": [0, 0]})", "whole triangles"},
      {"mesh", R"({"positions": [[0,0,0],[1,0,0]], "indices": [0, 1, 2]})", "names no position"},
      {"mesh", R"({"positions": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0, -1, 2]})", "names no position"},
      {"mesh", R"({"positions": [[0,0]], "indices": [0, 0, 0]})", "positions"},
      {"mesh", R"({"indices": []})", "whole triangles"},
      {"outline", R"({"width": -1})", "width"},
      {"outline", R"({"width": "wide"})", "width"},
  };
  for (const Bad& c : cases) {
    // A fresh string for each case, so an earlier message can't satisfy this case's search.
    std::string err;
    EXPECT_EQ(Assets::current().add(c.kind, "X", json::parse(c.desc), err), nullptr) << c.desc;
    EXPECT_NE(err.find(c.message_part), std::string::npos) << c.desc << " -> " << err;
    // A refusal must also leave nothing registered under the name.
    EXPECT_EQ(Assets::current().find(c.kind, "X"), nullptr);
  }
}

TEST_F(RenderAssets, ShapesAreNamedInSceneData) {
  NoSceneRefs refs;
  Shape s = Shape::Box;
  std::string err;
  EXPECT_TRUE(Codec<Shape>::load(s, json("capsule"), refs, err));
  EXPECT_EQ(s, Shape::Capsule);
  EXPECT_FALSE(Codec<Shape>::load(s, json("cube"), refs, err));
  EXPECT_FALSE(Codec<Shape>::load(s, json(2), refs, err));
  // Looked for after both refusals: the message lists the names that are accepted, not just the
  // bad value.
  EXPECT_NE(err.find("\"cylinder\""), std::string::npos);
  EXPECT_EQ(s, Shape::Capsule) << "a refused value leaves the field as it was";
  EXPECT_EQ(Codec<Shape>::dump(Shape::Plane), json("plane"));
}

}  // namespace
}  // namespace plat
