#pragma once
// Reference texts of one document (a scene or a template), read after all its objects exist:
//   "@A/B/C"        the object at that path of names from the document's top (in a template "@" is the root
//                   and "@Child" one of its children); every name the path crosses must be unique among
//                   its siblings
//   "@A/B:Type"     the component of that exact type on the object
//   "~", "~:Type"   the object that holds the field (or a component of it)
//   "@A/*", "@A/Pre*", with or without ":Type"   for list fields: every child of A (whose name starts with
//                   "Pre"), in document order
//   "template:name" a template (loaded from its file on first use)
//   "asset:kind/name" a data asset
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/TypeInfo.h"

namespace plat {

class GameObject;
class SceneLoader;
class World;

class ReferenceResolver : public RefResolver {
 public:
  // `roots`: a scene's top-level objects, or a template's one root.
  ReferenceResolver(SceneLoader& loader, World& world, std::vector<GameObject*> roots, bool in_template);

  void set_holder(GameObject* holder) { holder_ = holder; }
  Object* resolve(std::string_view text, std::string& error) override;
  // Replaces every wildcard text in a field value (alone, or as an entry of a list) by the list of what
  // it matches. False with `error` set when a wildcard is bad or matches nothing.
  bool expand_wildcards(nlohmann::json& value, std::string& error) const;

 private:
  GameObject* find_path(std::string_view path, std::string& error) const;
  std::vector<GameObject*> matches(std::string_view pattern, std::string& error) const;
  const std::vector<GameObject*>& level(const GameObject* parent) const;
  Object* with_type(GameObject* o, std::string_view type, std::string& error) const;

  SceneLoader& loader_;
  World& world_;
  std::vector<GameObject*> roots_;
  bool in_template_;
  GameObject* holder_ = nullptr;
};

}  // namespace plat
