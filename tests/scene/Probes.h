#pragma once
// Small component types with one field of every kind, for scene data tests.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace scene_test {

// A data asset: "color" from its description.
struct TestMaterial : plat::Object {
  plat::Color color;
};

struct Row {
  PLAT_STRUCT(Row)
  std::string name;
  float price = 0;
};

class Marker : public plat::Component {
  PLAT_COMPONENT(Marker)
  int id = 0;
};

// An enum that scene data sets by number.
enum class Lane { Left, Middle, Right };

class Probe : public plat::Component {
  PLAT_COMPONENT(Probe)
  int count = 0;
  Lane lane = Lane::Left;
  float speed = 0;
  bool flag = false;
  std::string label;
  plat::Vec3 offset{0, 0, 0};
  plat::Quat turn{1, 0, 0, 0};
  plat::Color tint;
  plat::Ref<plat::GameObject> target;
  plat::Ref<Probe> peer;
  plat::Ref<plat::GameObject> prefab;
  plat::Ref<TestMaterial> material;
  std::vector<plat::Ref<plat::GameObject>> points;
  std::vector<plat::Ref<Marker>> markers;
  std::vector<Row> rows;

  // Paths of the probes whose creation hook ran, in order.
  static std::vector<std::string>& created();
  void on_create() override;
};

// A component with a field that scene data must set.
class Needs : public plat::Component {
  PLAT_COMPONENT(Needs)
  plat::Ref<plat::GameObject> what;
  int amount = 1;
};

}  // namespace scene_test

template <>
struct plat::EnumCount<scene_test::Lane> : std::integral_constant<int, 3> {};
