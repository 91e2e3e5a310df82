#pragma once
// A scene object: name, tag, physics layer, active flag, parent and ordered children, a Transform and
// its components. Objects are owned by the World; keep Ref<GameObject>, never raw pointers, across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace plat {

class World;

class GameObject final : public Object {
 public:
  static constexpr std::string_view type_name = "GameObject";

  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  // Kept up to date as the object or an ancestor is shown, hidden or moved to another parent.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Shows or hides the object; enable and disable hooks below it run before this returns.
  void set_active(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t child_count() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  int sibling_index() const;
  // Reparents; by default the world pose is kept (the local pose changes to match).
  void set_parent(GameObject* p, bool keep_world_pose = true);
  // Bumped by every set_parent anywhere: what depends on who is whose ancestor asks it.
  static std::uint64_t reparent_count() { return reparents_; }
  // "A/B/C" below this object, by child names.
  GameObject* find(std::string_view path) const;
  std::string path() const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then each ancestor.
  template <class T>
  T* get_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  // Self first, then the children depth-first in order.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy() && !is_template_) return nullptr;
    if (T* t = get<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out, bool include_inactive = true) const {
    if (!include_inactive && !active_in_hierarchy() && !is_template_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* c : children_) c->get_all_in_children<T>(out, include_inactive);
  }
  // Adds a component; on an active object its creation and enable hooks run before this returns.
  // A kind marked single() that the object already has is not added again: that one is returned.
  template <class T>
  T* add() {
    return static_cast<T*>(add_component(std::make_unique<T>(), AddedBy::Code));
  }
  template <class T>
  T* get_or_add() {
    if (T* t = get<T>()) return t;
    return add<T>();
  }
  // Code adds (on_added runs first); scene data only sets up (the loader then sets every field).
  enum class AddedBy { Code, SceneData };
  Component* add_component(std::unique_ptr<Component> c, AddedBy by = AddedBy::SceneData);

  // Calls the named method (from each type's method table) on every component that has it, in
  // component order, before returning; switched-off components included. None has it: a logged error.
  void send_message(std::string_view method);

  // Templates are inert prototypes: no hooks, no physics, never listed; code may write their fields.
  bool is_template() const { return is_template_; }
  // Destroyed this frame, itself or with an ancestor; it goes at the end of the frame.
  bool is_destroying() const;
  std::uint64_t serial() const { return serial_; }

 private:
  inline static std::uint64_t reparents_ = 0;
  friend class World;
  friend class Transform;
  void detach_from_parent();
  // Recomputes the cached activity of this object and, where it changed (or `all`), of its subtree.
  void refresh_activity(bool all);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool is_template_ = false;
  bool destroying_ = false;
  bool in_scene_ = false;             // a root or below one of the current scene
  bool active_in_hierarchy_ = false;  // not a template, and itself and every ancestor active
  std::uint64_t serial_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::get() const {
  return owner_->get<T>();
}

}  // namespace plat
