#pragma once
// A read-only snapshot of what to draw this frame, gathered from the render registry (the shown
// renderers, effects and lights, in the order they were made; never a walk over the world): the
// renderers with their world matrices, materials and outlines, the playing particle effects, the
// lights, and the camera to draw from (Camera::main()). The window gathers one per frame in its
// render phase; tests read it to check what a player would see.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/render/Shape.h"

namespace plat {

class Camera;
class GameObject;
class Mesh;
class MeshRenderer;
class Particles;
class World;

struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  glm::mat4 world{1.0f};
  Shape shape = Shape::Box;
  const Mesh* mesh = nullptr;  // drawn in place of the shape when set
  Color color;
  std::string texture;
  bool skinned = false;
  // The nearest Outline on the object or an ancestor, when it is lit.
  bool outlined = false;
  Color outline_color;
  float outline_width = 0.0f;
};

struct ParticleItem {
  const Particles* effect = nullptr;
  Vec3 position{0, 0, 0};
  Color color;
  float size = 0.0f;
  int count = 0;
  float progress = 0.0f;  // 0 to 1 through the current cycle
};

struct LightItem {
  bool point = false;
  Vec3 position{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Color color;
  float intensity = 1.0f;
  float range = 0.0f;
};

class RenderScene {
 public:
  static RenderScene gather(const World& world);

  const Camera* camera = nullptr;
  std::vector<DrawItem> items;
  std::vector<ParticleItem> particles;
  std::vector<LightItem> lights;

  // The draw items of one object (for tests and debugging).
  std::vector<const DrawItem*> items_of(const GameObject& object) const;
};

}  // namespace plat
