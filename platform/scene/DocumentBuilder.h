#pragma once
// Builds the object nodes of one document (a scene or a template) into the world in two steps: first every
// object with its components, then, once every object exists, the components' field values, so that
// references may point anywhere in the document.
//
//   { "name": "Floor", "tag": "Untagged", "layer": 7, "active": true,
//     "pos": [0, 0, 0], "rot": [0, 90, 0], "scale": [1, 1, 1],          // local; rot in Euler degrees
//     "components": [ { "type": "Camera", "enabled": true, "fov": 60 } ],
//     "children": [ ... ] }
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneErrors.h"

namespace plat {

class Component;
class GameObject;
class ReferenceResolver;
class World;
struct TypeInfo;

class DocumentBuilder {
 public:
  // `file` names the document in messages.
  DocumentBuilder(World& world, std::string file, bool in_template, SceneErrors& errors);

  // Creates the object of `node` and everything below it, with components but no field values. A template's
  // root (no parent) is made with create_template. `node` must outlive load_fields().
  GameObject* create(const nlohmann::json& node, GameObject* parent, const std::string& path);
  // Loads every component's field values.
  void load_fields(ReferenceResolver& refs);

 private:
  struct Pending {
    Component* component;
    const TypeInfo* type;
    const nlohmann::json* entry;
    std::string object;
  };
  void add_components(GameObject& o, const nlohmann::json& list, const std::string& path);
  void error(const std::string& object, const std::string& field, const std::string& message) {
    errors_.add(file_, object, field, message);
  }

  World& world_;
  std::string file_;
  bool in_template_;
  SceneErrors& errors_;
  std::vector<Pending> pending_;
};

}  // namespace plat
