#pragma once
// Owns every scene object and template, and runs the object lifecycle: hooks on show/hide, the start
// and update phases, template copies with reference remapping, and destruction at the end of the frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace plat {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World& current();
  static bool has_current();

  // A new, active scene object (a root when `parent` is null). Hooks of components added later run at once.
  GameObject* create(std::string name, GameObject* parent = nullptr);
  // A new inert template object (templates never run hooks and are kept across scene loads).
  GameObject* create_template(std::string name, GameObject* parent = nullptr);

  // Copies of an object tree (usually a template). Every child keeps its name; references inside the
  // copied tree point at the copies, references outside it are kept. Creation and enable hooks of the
  // copy run before this returns; its start hooks run in a later frame.
  GameObject* instantiate(const GameObject& src, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& src, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);
  // Copies the component's object; returns the copy's matching component.
  template <class T>
  T* instantiate(const T& c, GameObject* parent = nullptr) {
    return static_cast<T*>(matching(c, instantiate(c.object(), parent)));
  }
  template <class T>
  T* instantiate(const T& c, const Vec3& p, const Quat& r, GameObject* parent = nullptr) {
    return static_cast<T*>(matching(c, instantiate(c.object(), p, r, parent)));
  }

  // Destruction happens at the end of the frame: disable hooks, then destroy hooks, then the object is
  // freed and every Ref to it reads empty. Safe from inside the object's own hooks and routines.
  void destroy(GameObject* o);
  void destroy(Component* c);
  // Something was destroyed this frame and is not freed yet.
  bool has_pending_destroys() const { return !pending_objects_.empty() || !pending_components_.empty(); }

  const std::vector<GameObject*>& roots() const { return roots_; }
  // "Name/Child/Grandchild" from the scene roots (a leading '/' is allowed).
  GameObject* find(std::string_view path) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    for (GameObject* r : roots_)
      if (T* t = r->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) r->get_all_in_children<T>(out, include_inactive);
    return out;
  }
  std::size_t object_count() const { return objects_.size(); }

  // ---- engine side ----
  // Objects created from here on (in any later phase of this frame) start in a later frame.
  void begin_frame(std::uint64_t frame) { current_frame_ = frame; }
  void run_start_phase(std::uint64_t frame);
  void run_update_phase();
  // Pending destroys, until none is left.
  void flush_destroys();
  // Tears the whole scene down in two passes (all hooks first, then freeing). Templates stay.
  void unload_scene();
  // Everything, templates included (end of a run).
  void clear_all();
  // Frees a template tree at once (a template whose scene data turned out broken); no hooks run.
  void discard_template(GameObject* root);
  // While a scene is being built, no hooks run; ending the build activates the roots in scene order.
  void begin_scene_build();
  void end_scene_build();
  bool building_scene() const { return building_; }

  // Called by GameObject and Component.
  void on_became_active(GameObject& o);
  void on_became_inactive(GameObject& o);
  void on_component_added(Component& c);
  void on_component_enabled(Component& c);
  void on_component_disabled(Component& c);
  void attach(GameObject& o, GameObject* parent, bool templ);
  void reroot(GameObject& o, GameObject* old_parent, GameObject* new_parent);
  std::uint64_t next_serial() { return ++serial_; }

  // Runs a hook, logging (not propagating) anything it throws.
  template <class F>
  static void guarded(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      log_failure(c, hook, e.what());
    } catch (...) {
      log_failure(c, hook, nullptr);
    }
  }
  static void log_failure(Component& c, const char* hook, const char* what);

 private:
  static Component* matching(const Component& src_comp, GameObject* copy);
  GameObject* make_object(std::string name);
  GameObject* clone_tree(const GameObject& src, std::unordered_map<const Object*, Object*>& map);
  void unshare_tree(GameObject& copy, std::unordered_map<const void*, std::shared_ptr<void>>& records);
  void queue_start(Component& c);
  void collect(GameObject& o, std::vector<GameObject*>& out);
  void destroy_now(std::vector<GameObject*> roots, std::vector<Component*> comps);
  void free_object(GameObject* o);

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> template_roots_;
  struct PendingStart {
    Ref<Component> c;
    std::uint64_t frame;
  };
  std::vector<PendingStart> starts_;
  std::vector<Component*> updaters_;  // sorted by (execution order, serial)
  std::vector<Ref<GameObject>> pending_objects_;
  std::vector<Ref<Component>> pending_components_;
  std::uint64_t serial_ = 0;
  std::uint64_t current_frame_ = 0;
  bool building_ = false;
};

// Shorthands for game code.
inline World& world() { return World::current(); }
inline void destroy(GameObject* o) { World::current().destroy(o); }
inline void destroy(Component* c) { World::current().destroy(c); }

}  // namespace plat
