#pragma once
// The built-in shapes a renderer can draw without a mesh asset. Each is unit-sized around its
// object's origin: box 1 x 1 x 1, sphere 1 across, cylinder and capsule 1 across and 2 high (along
// y), plane 1 x 1 in x and z with no thickness. The object's scale sizes them.
// Scene data names them as text: "box", "cylinder", "capsule", "sphere", "plane".
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TypeInfo.h"
#include "platform/render/Bounds.h"

namespace plat {

enum class Shape { Box, Cylinder, Capsule, Sphere, Plane };

std::string_view shape_name(Shape s);
std::optional<Shape> parse_shape(std::string_view text);
// The shape's own bounds, before its object's transform.
Bounds shape_bounds(Shape s);

template <>
struct Codec<Shape> : NoRefs<Shape> {
  static bool load(Shape& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Shape& v) { return std::string(shape_name(v)); }
};

}  // namespace plat
