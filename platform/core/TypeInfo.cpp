/*
 * Turns JSON into typed values, writes some of them back, and keeps the registry of types by name.
 * The codecs here check kind and range before they assign, so a refused value leaves its target as
 * it was. StructInfo hands each key to the matching field, and every level puts its key or index
 * in front of the error, which builds a path to the bad value.
 */
#include "platform/core/TypeInfo.h"

#include <cmath>
#include <limits>
#include <map>

namespace plat {

// Both bounds are inclusive, and 3.0 is refused because it is stored as a floating-point number.
// With a range of -5 to 10, 18446744073709551615 would become -1 as a long long and pass; compared
// as unsigned it is refused.
bool json_whole_number(const Json& j, long long lo, long long hi, long long& out, std::string& err) {
  if (!j.is_number_integer()) {
    err = "expected a whole number";
    return false;
  }
  // Unsigned JSON numbers may be beyond what a long long holds: compare them as unsigned.
  const bool fits = j.is_number_unsigned()
                        ? hi >= 0 && j.get<unsigned long long>() <= static_cast<unsigned long long>(hi) &&
                              (lo <= 0 || j.get<unsigned long long>() >= static_cast<unsigned long long>(lo))
                        : j.get<long long>() >= lo && j.get<long long>() <= hi;
  if (!fits) {
    err = "the whole number " + j.dump() + " is out of range (expected " + std::to_string(lo) + " to " +
          std::to_string(hi) + ")";
    return false;
  }
  out = j.get<long long>();
  return true;
}

bool json_float(const Json& j, float& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected a number";
    return false;
  }
  const double d = j.get<double>();
  // Tested while still a double, because converting a value beyond float's range is undefined
  // behaviour; 1e39 is refused here.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    err = "the number " + j.dump() + " is beyond the range of a float";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

namespace {
bool number(const Json& j, double& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected a number";
    return false;
  }
  out = j.get<double>();
  return true;
}
// The buffer must have room for hi floats. Entries past the end of a shorter list keep what the
// caller put there. A bad second entry is reported as "[1]: expected a number".
bool floats(const Json& j, std::size_t lo, std::size_t hi, float* out, std::string& err) {
  if (!j.is_array() || j.size() < lo || j.size() > hi) {
    err = "expected a list of " + std::to_string(lo) + (lo == hi ? "" : " to " + std::to_string(hi)) +
          " numbers";
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!json_float(j[i], out[i], err)) {
      err = "[" + std::to_string(i) + "]: " + err;
      return false;
    }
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
  long long n = 0;
  if (!json_whole_number(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n, err))
    return false;
  v = static_cast<int>(n);
  return true;
}
bool Codec<float>::load(float& v, const Json& j, RefResolver&, std::string& err) {
  return json_float(j, v, err);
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
    // Only a wrong shape gets this message; a bad entry in a list of three keeps the indexed error
    // from floats.
    if (!j.is_array() || j.size() != 3) err = "expected Euler degrees [x, y, z]";
    return false;
  }
  v = euler(Vec3(f[0], f[1], f[2]));
  return true;
}
// Different angles can describe the same rotation, so the numbers written may differ from those
// once loaded.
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
      // Each pass reads the two digits after position i: "#FF8000" gives 255, 128 and 0, so 1,
      // about 0.502 and 0, and alpha stays 1. Nine characters allow a fourth pass for alpha.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
        // The loop goes on after a bad digit, but the values are then thrown away, as ok stays
        // false.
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
  // A list of three leaves alpha at 1. Unlike the text form, list entries are not limited to 0 to
  // 1.
  float f[4] = {1, 1, 1, 1};
  if (!floats(j, 3, 4, f, err)) return false;
  v = Color{f[0], f[1], f[2], f[3]};
  return true;
}

// The base pointer must refer to an object of the described type. Fields are written as they are
// read, so after a failure the earlier ones keep their new values. An optional field absent from
// the JSON keeps the value it had.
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
    // A required field given as null counts as missing, even if its own load accepted the null.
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
// Created on first use, so types can register during static initialisation whatever order the
// source files are initialised in.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}
}  // namespace

bool TypeRegistry::add(const TypeInfo& info) {
  // Only the address is kept, so the info must live as long as the registry is used. A second type
  // with the same name replaces the first.
  registry()[info.name] = &info;
  return true;
}
const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
// The map is sorted by key, so the result comes in name order and not in order of registration.
std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (auto& [k, v] : registry()) out.push_back(v);
  return out;
}

}  // namespace plat
