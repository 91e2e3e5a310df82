/*
 * Turns a save value into bytes and back. The bytes do not say their type, so the caller must keep
 * the type number and hand it to decode(). Numbers are four bytes each, and decode() refuses input
 * that is too short or has bytes left over.
 */
#include "platform/save/SaveCodec.h"

#include <bit>
#include <cstdint>

namespace plat {
namespace {

void put_u32(std::string& out, std::uint32_t v) {
  // The low byte goes first on every machine: 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// Copies the bit pattern rather than converting the number, so negative zero survives the round
// trip.
void put_float(std::string& out, float f) { put_u32(out, std::bit_cast<std::uint32_t>(f)); }

// Reads from the front of `in`, failing (and reading nothing more) once it runs short.
class Reader {
 public:
  // Holds only a view, so the bytes must outlive the reader.
  explicit Reader(std::string_view in) : in_(in) {}
  bool u32(std::uint32_t& v) {
    if (in_.size() < 4) return false;
    v = 0;
    // Goes through unsigned char first: where char is signed, a byte of 0xff would otherwise widen
    // to 0xffffffff and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(in_[i])) << (8 * i);
    in_.remove_prefix(4);
    return true;
  }
  bool f32(float& f) {
    std::uint32_t bits;
    if (!u32(bits)) return false;
    f = std::bit_cast<float>(bits);
    return true;
  }
  bool bytes(std::size_t n, std::string& out) {
    // Checked before copying, so a damaged length larger than the rest of the input fails without
    // allocating for it.
    if (in_.size() < n) return false;
    out.assign(in_.substr(0, n));
    in_.remove_prefix(n);
    return true;
  }
  bool done() const { return in_.empty(); }

 private:
  std::string_view in_;
};

}  // namespace

std::string SaveCodec::encode(const SaveValue& value) {
  std::string out;
  // The variant's index serves as the type number, so the alternatives of SaveValue and the values
  // of SaveType must stay in the same order.
  switch (static_cast<SaveType>(value.index())) {
    case SaveType::String:
      // A lone string needs no length, since it takes up all the bytes.
      out = std::get<std::string>(value);
      break;
    case SaveType::Bool:
      out.push_back(std::get<bool>(value) ? 1 : 0);
      break;
    case SaveType::Int:
      put_u32(out, static_cast<std::uint32_t>(std::get<int>(value)));
      break;
    case SaveType::Float:
      put_float(out, std::get<float>(value));
      break;
    case SaveType::Vec3: {
      const Vec3& v = std::get<Vec3>(value);
      for (float f : {v.x, v.y, v.z}) put_float(out, f);
      break;
    }
    case SaveType::Quat: {
      const Quat& q = std::get<Quat>(value);
      for (float f : {q.x, q.y, q.z, q.w}) put_float(out, f);
      break;
    }
    case SaveType::Color: {
      const Color& c = std::get<Color>(value);
      for (float f : {c.r, c.g, c.b, c.a}) put_float(out, f);
      break;
    }
    case SaveType::StringList:
      for (const std::string& s : std::get<std::vector<std::string>>(value)) {
        // The length in front lets a string hold any byte and lets empty ones count: the list
        // "ab", "" takes 4 + 2 + 4 = 10 bytes.
        put_u32(out, static_cast<std::uint32_t>(s.size()));
        out += s;
      }
      break;
  }
  return out;
}

std::optional<SaveValue> SaveCodec::decode(int type, std::string_view bytes) {
  Reader r(bytes);
  switch (static_cast<SaveType>(type)) {
    case SaveType::String:
      // The alternative is named because a string_view does not convert to std::string implicitly.
      return SaveValue(std::in_place_type<std::string>, bytes);
    case SaveType::Bool:
      // Only the two bytes encode() writes are accepted; 2 is refused rather than read as true.
      if (bytes.size() != 1 || static_cast<unsigned char>(bytes[0]) > 1) return std::nullopt;
      return SaveValue(bytes[0] == 1);
    case SaveType::Int: {
      std::uint32_t v;
      if (!r.u32(v) || !r.done()) return std::nullopt;
      return SaveValue(static_cast<int>(v));
    }
    case SaveType::Float: {
      float f;
      if (!r.f32(f) || !r.done()) return std::nullopt;
      return SaveValue(f);
    }
    case SaveType::Vec3: {
      Vec3 v;
      if (!r.f32(v.x) || !r.f32(v.y) || !r.f32(v.z) || !r.done()) return std::nullopt;
      return SaveValue(v);
    }
    case SaveType::Quat: {
      Quat q = identity_quat();
      // Read in the order encode() writes, x, y, z, w; the two must change together.
      if (!r.f32(q.x) || !r.f32(q.y) || !r.f32(q.z) || !r.f32(q.w) || !r.done()) return std::nullopt;
      return SaveValue(q);
    }
    case SaveType::Color: {
      Color c;
      if (!r.f32(c.r) || !r.f32(c.g) || !r.f32(c.b) || !r.f32(c.a) || !r.done()) return std::nullopt;
      return SaveValue(c);
    }
    case SaveType::StringList: {
      std::vector<std::string> list;
      // No bytes at all give an empty list, while an entry cut short refuses the whole list.
      while (!r.done()) {
        std::uint32_t n;
        std::string s;
        if (!r.u32(n) || !r.bytes(n, s)) return std::nullopt;
        list.push_back(std::move(s));
      }
      return SaveValue(std::move(list));
    }
  }
  // Reached for a type number that matches no case.
  return std::nullopt;
}

}  // namespace plat
