/*
 * Records calls made through bindings and turns binding texts into objects. Target counts its
 * calls and keeps the last argument of each kind, so a test can tell which method ran and with
 * what. PathResolver looks the path up in its world, then searches that object's components if a
 * type is given; a failure returns null and fills error.
 */
#pragma once
// A component with methods that scene bindings may call, and a small resolver for binding texts
// ("@Path/To/Object" or "@Path/To/Object:Type") like the scene loader's.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace uitest {

class Target : public plat::Component {
 public:
  PLAT_COMPONENT(Target)
  int calls = 0;
  int last_int = 0;
  float last_float = 0;
  std::string last_text;
  void Hit() { ++calls; }
  void Add(int n) {
    ++calls;
    last_int = n;
  }
  void SetValue(float v) {
    ++calls;
    last_float = v;
  }
  void SetText(std::string s) {
    ++calls;
    last_text = std::move(s);
  }
};

class PathResolver : public plat::RefResolver {
 public:
  explicit PathResolver(plat::World& w) : world_(w) {}
  plat::Object* resolve(std::string_view text, std::string& error) override {
    if (text.empty() || text[0] != '@') {
      error = "not a reference: " + std::string(text);
      return nullptr;
    }
    std::string_view path = text.substr(1), type;
    if (auto colon = path.find(':'); colon != std::string_view::npos) {
      type = path.substr(colon + 1);
      path = path.substr(0, colon);
    }
    plat::GameObject* o = world_.find(path);
    if (!o) {
      error = "no object at " + std::string(path);
      return nullptr;
    }
    // Without a type, or with nothing after the colon, the reference means the game object itself.
    if (type.empty()) return o;
    for (auto& c : o->components())
      if (c->type_name() == type) return c.get();
    error = "no " + std::string(type) + " on " + std::string(path);
    return nullptr;
  }

 private:
  // Not owned: the world must outlive the resolver.
  plat::World& world_;
};

}  // namespace uitest
