#pragma once
// Program-lifetime assets by name: templates (inert object trees) and data assets such as materials,
// meshes, sprites and sound clips. They outlive scene loads. Scene data names them as
// "template:<name>" and "asset:<kind>/<name>".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace plat {

class GameObject;

class Assets {
 public:
  // Builds a data asset of one kind from its JSON description; returns nullptr and sets `error` on bad data.
  using Factory = std::function<std::unique_ptr<Object>(const std::string& name, const nlohmann::json& desc,
                                                        std::string& error)>;

  static Assets& current();

  // True for a name that data may use to reach a file below the assets folder: relative,
  // '/'-separated, no empty, "." or ".." parts, no '\\', ':' or control characters, at most 255 bytes.
  static bool is_safe_name(std::string_view name);

  void register_kind(std::string kind, Factory f);
  bool has_kind(std::string_view kind) const;
  // Adds (or replaces) a data asset built by the kind's factory.
  Object* add(const std::string& kind, const std::string& name, const nlohmann::json& desc,
              std::string& error);
  // Adds an asset made in code.
  Object* add(const std::string& kind, const std::string& name, std::unique_ptr<Object> asset);
  Object* find(std::string_view kind, std::string_view name) const;
  template <class T>
  T* find_as(std::string_view kind, std::string_view name) const {
    return dynamic_cast<T*>(find(kind, name));
  }
  std::vector<std::string> names(std::string_view kind) const;

  // Templates: the root of an inert object tree, by name.
  void add_template(const std::string& name, GameObject* root);
  GameObject* find_template(std::string_view name) const;
  std::vector<std::string> template_names() const;

  // How scene data names `o`: "template:<name>" for a template root, "asset:<kind>/<name>" for a data
  // asset; empty for anything else.
  std::string reference_text(const Object* o) const;

  // Drops everything (end of a run, tests).
  void clear();

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> assets_;  // key "kind/name"
  std::map<std::string, RefBase, std::less<>> templates_;  // read empty once the world frees them
};

}  // namespace plat
