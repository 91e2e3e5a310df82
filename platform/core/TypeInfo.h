#pragma once
// Hand-written reflection, one table next to each component or record type.
//
//   class Rack : public plat::Component {
//     PLAT_COMPONENT(Rack)
//     std::string id;
//     std::vector<plat::Ref<Hook>> hooks;
//     void Refresh();
//   };
//   PLAT_REFLECT(Rack) {           // in Rack.cpp
//     t.field("id", &Rack::id);
//     t.field("hooks", &Rack::hooks);
//     t.method("Refresh", &Rack::Refresh);
//   }
//
// One table serves the scene loader (fields by name), template copies (visiting every Ref so that
// references into the copied tree are remapped), calls by name (send_message, delayed calls, button
// bindings, animation events) and the debug dump.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace plat {

using Json = nlohmann::json;
class Component;

// Turns a reference text from scene data ("@path", "@path:Type", "template:name", "asset:kind/name")
// into an object; fills `error` and returns nullptr when it cannot.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  virtual Object* resolve(std::string_view text, std::string& error) = 0;
};

using RefVisitor = std::function<void(RefBase&)>;
// Records reached through shared_ptr fields while one object tree is copied: original -> copy. A
// record aliased twice inside the tree stays aliased in the copy, and nothing is shared with the
// template.
using RecordCopies = std::unordered_map<const void*, std::shared_ptr<void>>;

namespace detail {
// Finds the first component on a scene object for which `test` holds (defined with GameObject).
Object* first_component_where(Object* game_object, bool (*test)(Object*));
bool is_game_object(Object* o);
std::string describe(Object* o);
}  // namespace detail

// ---- value codecs -------------------------------------------------------------------------------
// A JSON whole number within [lo, hi]; anything else (a fraction, a text, a number out of range) is
// refused with `err` set, never wrapped.
bool json_whole_number(const Json& j, long long lo, long long hi, long long& out, std::string& err);
// A JSON number that a float can hold; one beyond the float range is refused with `err` set.
bool json_float(const Json& j, float& out, std::string& err);

template <class T, class = void>
struct Codec;  // load(T&, const Json&, RefResolver&, std::string& err) -> bool; dump(const T&) -> Json;
               // visit(T&, const RefVisitor&); optional unshare(T&, RecordCopies&) for values that
               // hold shared records

namespace detail {
// Gives a freshly copied value its own shared records (template copies).
template <class T>
void unshare(T& v, RecordCopies& copies) {
  if constexpr (requires { Codec<T>::unshare(v, copies); }) Codec<T>::unshare(v, copies);
}
}  // namespace detail

template <class T>
struct NoRefs {
  static void visit(T&, const RefVisitor&) {}
};

template <>
struct Codec<bool> : NoRefs<bool> {
  static bool load(bool& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const bool& v) { return v; }
};
template <>
struct Codec<int> : NoRefs<int> {
  static bool load(int& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const int& v) { return v; }
};
template <>
struct Codec<float> : NoRefs<float> {
  static bool load(float& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const float& v) { return v; }
};
template <>
struct Codec<double> : NoRefs<double> {
  static bool load(double& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const double& v) { return v; }
};
template <>
struct Codec<std::string> : NoRefs<std::string> {
  static bool load(std::string& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const std::string& v) { return v; }
};
template <>
struct Codec<Vec2> : NoRefs<Vec2> {
  static bool load(Vec2& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vec3> : NoRefs<Vec3> {
  static bool load(Vec3& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
// Rotations are written as Euler degrees [x, y, z] in scene data.
template <>
struct Codec<Quat> : NoRefs<Quat> {
  static bool load(Quat& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Quat& v);
};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> : NoRefs<Color> {
  static bool load(Color& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// The number of values of an enum read from scene data as a whole number 0..count-1, declared next to
// the enum:  template <> struct plat::EnumCount<Stance> : std::integral_constant<int, 4> {};
// (Enums that scene data names by text have a codec of their own, e.g. NamedEnumCodec in ui.)
template <class E>
struct EnumCount : std::integral_constant<int, 0> {};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : NoRefs<E> {
  static bool load(E& v, const Json& j, RefResolver&, std::string& err) {
    static_assert(EnumCount<E>::value > 0,
                  "declare plat::EnumCount<E> (or a codec of its own) for an enum that scene data sets");
    long long n = 0;
    if (!json_whole_number(j, 0, EnumCount<E>::value - 1, n, err)) return false;
    v = static_cast<E>(n);
    return true;
  }
  static Json dump(const E& v) { return static_cast<int>(v); }
};

template <class T>
struct Codec<Ref<T>> {
  static bool load(Ref<T>& v, const Json& j, RefResolver& r, std::string& err) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    if (!j.is_string()) {
      err = "expected a reference text such as \"@Path/To/Object\"";
      return false;
    }
    Object* o = r.resolve(j.get<std::string>(), err);
    if (!o) return false;
    T* t = dynamic_cast<T*>(o);
    if (!t && detail::is_game_object(o))
      t = static_cast<T*>(
          detail::first_component_where(o, [](Object* c) { return dynamic_cast<T*>(c) != nullptr; }));
    if (!t) {
      err = "reference " + j.get<std::string>() + " does not name a " + std::string(type_label());
      return false;
    }
    v = Ref<T>(t);
    return true;
  }
  static Json dump(const Ref<T>& v) { return v ? Json(detail::describe(v.get())) : Json(nullptr); }
  static void visit(Ref<T>& v, const RefVisitor& f) { f(v); }
  static std::string_view type_label() {
    if constexpr (requires { T::type_name; })
      return T::type_name;
    else
      return "object of the right kind";
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static bool load(std::vector<T>& v, const Json& j, RefResolver& r, std::string& err) {
    if (!j.is_array()) {
      err = "expected a list";
      return false;
    }
    std::vector<T> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!Codec<T>::load(out[i], j[i], r, err)) {
        // Built in steps: g++ 12 warns falsely (-Wrestrict) on "literal" + string temporaries here.
        std::string where("[");
        where.append(std::to_string(i)).append("]: ");
        err.insert(0, where);
        return false;
      }
    }
    v = std::move(out);
    return true;
  }
  static Json dump(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::dump(e));
    return a;
  }
  static void visit(std::vector<T>& v, const RefVisitor& f) {
    for (auto& e : v) Codec<T>::visit(e, f);
  }
  static void unshare(std::vector<T>& v, RecordCopies& c) {
    for (auto& e : v) detail::unshare(e, c);
  }
};

// ---- field and type tables -------------------------------------------------------------------------
struct FieldInfo {
  std::string name;
  bool required = false;  // scene data must give it (and not as null)
  std::function<bool(void* base, const Json&, RefResolver&, std::string& err)> load;
  std::function<Json(const void* base)> dump;
  std::function<void(void* base, const RefVisitor&)> visit;
  std::function<void(void* base, RecordCopies&)> unshare;
};

struct StructInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  const FieldInfo* find_field(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  // Loads a JSON object's members into `base`; unknown members are errors.
  bool load(void* base, const Json& j, RefResolver& r, std::string& err) const;
  Json dump(const void* base) const;
  void visit(void* base, const RefVisitor& f) const {
    for (auto& fi : fields) fi.visit(base, f);
  }
  void unshare(void* base, RecordCopies& c) const {
    for (auto& fi : fields) fi.unshare(base, c);
  }

  template <class T>
  static const StructInfo& of();
};

template <class D>
class StructBuilder {
 public:
  explicit StructBuilder(StructInfo& info) : info_(info) {}
  template <class F, class C>
  StructBuilder& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, D>, "field must belong to the type or a base");
    FieldInfo fi;
    fi.name = std::move(name);
    fi.load = [member](void* base, const Json& j, RefResolver& r, std::string& err) {
      return Codec<F>::load(static_cast<D*>(base)->*member, j, r, err);
    };
    fi.dump = [member](const void* base) { return Codec<F>::dump(static_cast<const D*>(base)->*member); };
    fi.visit = [member](void* base, const RefVisitor& f) {
      Codec<F>::visit(static_cast<D*>(base)->*member, f);
    };
    fi.unshare = [member](void* base, RecordCopies& c) {
      detail::unshare(static_cast<D*>(base)->*member, c);
    };
    info_.fields.push_back(std::move(fi));
    return *this;
  }
  // Marks the field declared just before as one scene data must set: t.field("Load", &X::Load).required();
  StructBuilder& required() {
    if (!info_.fields.empty()) info_.fields.back().required = true;
    return *this;
  }

 protected:
  StructInfo& info_;
};

template <class T>
const StructInfo& StructInfo::of() {
  static const StructInfo info = [] {
    StructInfo i;
    i.name = std::string(T::type_name);
    StructBuilder<T> b(i);
    T::reflect(b);
    return i;
  }();
  return info;
}

// Plain records with their own table (PLAT_STRUCT) load from JSON objects.
template <class T>
struct Codec<T, std::void_t<decltype(T::reflect(std::declval<StructBuilder<T>&>()))>> {
  static bool load(T& v, const Json& j, RefResolver& r, std::string& err) {
    return StructInfo::of<T>().load(&v, j, r, err);
  }
  static Json dump(const T& v) { return StructInfo::of<T>().dump(&v); }
  static void visit(T& v, const RefVisitor& f) { StructInfo::of<T>().visit(&v, f); }
  static void unshare(T& v, RecordCopies& c) { StructInfo::of<T>().unshare(&v, c); }
};

// Shared records (aliased on purpose by the game) load as a new record; null means none.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static bool load(std::shared_ptr<T>& v, const Json& j, RefResolver& r, std::string& err) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    auto p = std::make_shared<T>();
    if (!Codec<T>::load(*p, j, r, err)) return false;
    v = std::move(p);
    return true;
  }
  static Json dump(const std::shared_ptr<T>& v) { return v ? Codec<T>::dump(*v) : Json(nullptr); }
  static void visit(std::shared_ptr<T>& v, const RefVisitor& f) {
    if (v) Codec<T>::visit(*v, f);
  }
  static void unshare(std::shared_ptr<T>& v, RecordCopies& c) {
    if (!v) return;
    auto it = c.find(v.get());
    if (it != c.end()) {
      v = std::static_pointer_cast<T>(it->second);
      return;
    }
    auto copy = std::make_shared<T>(*v);
    c.emplace(v.get(), copy);
    v = copy;
    detail::unshare(*copy, c);
  }
};

// ---- methods callable by name ----------------------------------------------------------------------
enum class ArgKind { None, Int, Float, String, Bool };
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

struct MethodInfo {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo : StructInfo {
  std::vector<MethodInfo> methods;
  int execution_order = 0;  // lower runs its per-frame update earlier
  bool single = false;      // at most one per object: adding another gives back the one there
  bool has_update = false;  // overrides on_update: kept in the per-frame update list once started
  std::function<std::unique_ptr<Component>()> create;
  void* (*to_base)(Component*) = nullptr;
  const void* (*to_cbase)(const Component*) = nullptr;

  const MethodInfo* find_method(std::string_view n) const {
    for (auto& m : methods)
      if (m.name == n) return &m;
    return nullptr;
  }
  bool load_field(Component& c, const FieldInfo& f, const Json& j, RefResolver& r, std::string& err) const {
    return f.load(to_base(&c), j, r, err);
  }
  void visit_refs(Component& c, const RefVisitor& f) const { visit(to_base(&c), f); }
  void unshare_records(Component& c, RecordCopies& copies) const { unshare(to_base(&c), copies); }
  Json dump(const Component& c) const { return StructInfo::dump(to_cbase(&c)); }

  template <class D>
  static const TypeInfo& of();
};

template <class D>
class TypeBuilder : public StructBuilder<D> {
 public:
  explicit TypeBuilder(TypeInfo& info) : StructBuilder<D>(info), tinfo_(info) {}

  template <class F, class C>
  TypeBuilder& field(std::string name, F C::*member) {
    StructBuilder<D>::field(std::move(name), member);
    return *this;
  }
  TypeBuilder& required() {
    StructBuilder<D>::required();
    return *this;
  }
  // At most one per object (rigid bodies, colliders of one shape...): add<T>() on an object that has
  // one returns that one, untouched, so code that adds one to an object that may carry one is safe.
  TypeBuilder& single() {
    tinfo_.single = true;
    return *this;
  }
  TypeBuilder& order(int execution_order) {
    tinfo_.execution_order = execution_order;
    return *this;
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)()) {
    return add(std::move(name), ArgKind::None, [m](Component& c, const MethodArg&) { (self(c).*m)(); });
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)(int)) {
    return add(std::move(name), ArgKind::Int,
               [m](Component& c, const MethodArg& a) { (self(c).*m)(as_int(a)); });
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)(float)) {
    return add(std::move(name), ArgKind::Float,
               [m](Component& c, const MethodArg& a) { (self(c).*m)(as_float(a)); });
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)(bool)) {
    return add(std::move(name), ArgKind::Bool, [m](Component& c, const MethodArg& a) {
      (self(c).*m)(std::holds_alternative<bool>(a) ? std::get<bool>(a) : false);
    });
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)(std::string)) {
    return add(std::move(name), ArgKind::String,
               [m](Component& c, const MethodArg& a) { (self(c).*m)(as_string(a)); });
  }
  template <class C>
  TypeBuilder& method(std::string name, void (C::*m)(const std::string&)) {
    return add(std::move(name), ArgKind::String,
               [m](Component& c, const MethodArg& a) { (self(c).*m)(as_string(a)); });
  }

 private:
  static D& self(Component& c) { return static_cast<D&>(c); }
  static int as_int(const MethodArg& a) {
    if (auto p = std::get_if<int>(&a)) return *p;
    if (auto p = std::get_if<float>(&a)) {
      // A slider's value passed to a whole-number method: dropped fraction, kept within int.
      if (std::isnan(*p)) return 0;
      if (*p >= 2147483648.0f) return std::numeric_limits<int>::max();
      if (*p <= -2147483648.0f) return std::numeric_limits<int>::min();
      return static_cast<int>(*p);
    }
    return 0;
  }
  static float as_float(const MethodArg& a) {
    if (auto p = std::get_if<float>(&a)) return *p;
    if (auto p = std::get_if<int>(&a)) return static_cast<float>(*p);
    return 0.0f;
  }
  static std::string as_string(const MethodArg& a) {
    if (auto p = std::get_if<std::string>(&a)) return *p;
    return {};
  }
  TypeBuilder& add(std::string name, ArgKind k, std::function<void(Component&, const MethodArg&)> f) {
    tinfo_.methods.push_back(MethodInfo{std::move(name), k, std::move(f)});
    return *this;
  }
  TypeInfo& tinfo_;
};

template <class D>
const TypeInfo& TypeInfo::of() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.name = std::string(D::type_name);
    i.create = [] { return std::unique_ptr<Component>(new D()); };
    i.to_base = [](Component* c) -> void* { return static_cast<D*>(c); };
    i.to_cbase = [](const Component* c) -> const void* { return static_cast<const D*>(c); };
    i.has_update = D::plat_has_update();
    TypeBuilder<D> b(i);
    D::reflect(b);
    return i;
  }();
  return info;
}

// Every component type by name, for scene data.
class TypeRegistry {
 public:
  static bool add(const TypeInfo& info);
  static const TypeInfo* find(std::string_view name);
  static std::vector<const TypeInfo*> all();
};

}  // namespace plat

// Inside a component class body. Leaves the class body in `public:`.
#define PLAT_COMPONENT(Type)                                                                          \
 public:                                                                                              \
  static constexpr std::string_view type_name = #Type;                                                \
  static void reflect(::plat::TypeBuilder<Type>& t);                                                  \
  const ::plat::TypeInfo& type() const override { return ::plat::TypeInfo::of<Type>(); }              \
  std::unique_ptr<::plat::Component> clone() const override { return std::make_unique<Type>(*this); } \
  /* Whether the kind (or a base of it) has an update of its own; kinds without one cost no frame. */ \
  static constexpr bool plat_has_update() {                                                           \
    return !std::is_same_v<decltype(&Type::on_update), void (::plat::Component::*)()>;                \
  }                                                                                                   \
                                                                                                      \
 public:

// In the component's .cpp: registers the type and opens the body of its table.
#define PLAT_REFLECT(Type)                                     \
  [[maybe_unused]] static const bool plat_registered_##Type =  \
      ::plat::TypeRegistry::add(::plat::TypeInfo::of<Type>()); \
  void Type::reflect([[maybe_unused]] ::plat::TypeBuilder<Type>& t)

// Inside a plain record that scene data fills in.
#define PLAT_STRUCT(Type)                              \
 public:                                               \
  static constexpr std::string_view type_name = #Type; \
  static void reflect(::plat::StructBuilder<Type>& t);

#define PLAT_REFLECT_STRUCT(Type) void Type::reflect([[maybe_unused]] ::plat::StructBuilder<Type>& t)
