/*
 * Converts shapes to and from their scene text and gives their local bounds.
 */
#include "platform/render/Shape.h"

namespace plat {
namespace {
// Must follow the order of Shape, because names are looked up by enum value and a found index is
// cast back. A sixth shape also needs the loop limit in parse_shape() raised.
constexpr std::string_view kNames[] = {"box", "cylinder", "capsule", "sphere", "plane"};
}

std::string_view shape_name(Shape s) { return kNames[static_cast<int>(s)]; }

std::optional<Shape> parse_shape(std::string_view text) {
  for (int i = 0; i < 5; ++i)
    if (kNames[i] == text) return static_cast<Shape>(i);
  return std::nullopt;
}

Bounds shape_bounds(Shape s) {
  switch (s) {
    case Shape::Cylinder:
    case Shape::Capsule:
      // The second vector holds half sizes: 1.0 in y makes the shape 2 high.
      return Bounds{Vec3(0), Vec3(0.5f, 1.0f, 0.5f)};
    case Shape::Plane:
      return Bounds{Vec3(0), Vec3(0.5f, 0.0f, 0.5f)};
    case Shape::Box:
    case Shape::Sphere:
      break;
  }
  return Bounds{Vec3(0), Vec3(0.5f)};
}

bool Codec<Shape>::load(Shape& v, const Json& j, RefResolver&, std::string& err) {
  if (j.is_string()) {
    if (auto s = parse_shape(j.get<std::string>())) {
      v = *s;
      return true;
    }
  }
  err = "expected a shape: \"box\", \"cylinder\", \"capsule\", \"sphere\" or \"plane\"";
  return false;
}

}  // namespace plat
