#include "platform/core/TypeInfo.h"

#include <cmath>
#include <map>

namespace plat {
namespace {
bool number(const Json& j, double& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected a number";
    return false;
  }
  out = j.get<double>();
  return true;
}
bool floats(const Json& j, std::size_t lo, std::size_t hi, float* out, std::string& err) {
  if (!j.is_array() || j.size() < lo || j.size() > hi) {
    err = "expected a list of " + std::to_string(lo) + (lo == hi ? "" : " to " + std::to_string(hi)) +
          " numbers";
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    double d;
    if (!number(j[i], d, err)) return false;
    out[i] = static_cast<float>(d);
  }
  return true;
}
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Codec<bool>::load(bool& v, const Json& j, RefResolver&, std::string& err) {
  if (!j.is_boolean()) {
    err = "expected true or false";
    return false;
  }
  v = j.get<bool>();
  return true;
}
bool Codec<int>::load(int& v, const Json& j, RefResolver&, std::string& err) {
  if (!j.is_number_integer()) {
    err = "expected a whole number";
    return false;
  }
  v = j.get<int>();
  return true;
}
bool Codec<float>::load(float& v, const Json& j, RefResolver&, std::string& err) {
  double d;
  if (!number(j, d, err)) return false;
  v = static_cast<float>(d);
  return true;
}
bool Codec<double>::load(double& v, const Json& j, RefResolver&, std::string& err) {
  return number(j, v, err);
}
bool Codec<std::string>::load(std::string& v, const Json& j, RefResolver&, std::string& err) {
  if (!j.is_string()) {
    err = "expected a text";
    return false;
  }
  v = j.get<std::string>();
  return true;
}
bool Codec<Vec2>::load(Vec2& v, const Json& j, RefResolver&, std::string& err) {
  float f[2];
  if (!floats(j, 2, 2, f, err)) return false;
  v = Vec2(f[0], f[1]);
  return true;
}
bool Codec<Vec3>::load(Vec3& v, const Json& j, RefResolver&, std::string& err) {
  float f[3];
  if (!floats(j, 3, 3, f, err)) return false;
  v = Vec3(f[0], f[1], f[2]);
  return true;
}
bool Codec<Quat>::load(Quat& v, const Json& j, RefResolver&, std::string& err) {
  float f[3];
  if (!floats(j, 3, 3, f, err)) {
    err = "expected Euler degrees [x, y, z]";
    return false;
  }
  v = euler(Vec3(f[0], f[1], f[2]));
  return true;
}
Json Codec<Quat>::dump(const Quat& v) {
  const Vec3 e = to_euler(v);
  return Json::array({e.x, e.y, e.z});
}
bool Codec<Color>::load(Color& v, const Json& j, RefResolver&, std::string& err) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
        if (hi < 0 || lo < 0) ok = false;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = Color{c[0], c[1], c[2], c[3]};
        return true;
      }
    }
    err = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    return false;
  }
  float f[4] = {1, 1, 1, 1};
  if (!floats(j, 3, 4, f, err)) return false;
  v = Color{f[0], f[1], f[2], f[3]};
  return true;
}

bool StructInfo::load(void* base, const Json& j, RefResolver& r, std::string& err) const {
  if (!j.is_object()) {
    err = "expected an object with the fields of " + name;
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = find_field(it.key());
    if (!f) {
      err = name + " has no field '" + it.key() + "'";
      return false;
    }
    if (!f->load(base, it.value(), r, err)) {
      err = it.key() + ": " + err;
      return false;
    }
  }
  for (auto& f : fields) {
    auto it = j.find(f.name);
    if (f.required && (it == j.end() || it->is_null())) {
      err = f.name + ": missing required field";
      return false;
    }
  }
  return true;
}

Json StructInfo::dump(const void* base) const {
  Json o = Json::object();
  for (auto& f : fields) o[f.name] = f.dump(base);
  return o;
}

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}
}  // namespace

bool TypeRegistry::add(const TypeInfo& info) {
  registry()[info.name] = &info;
  return true;
}
const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (auto& [k, v] : registry()) out.push_back(v);
  return out;
}

}  // namespace plat
