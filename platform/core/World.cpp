/*
 * Keeps the scene's objects in one owning map and drives their components through the create,
 * enable, start, update, disable and destroy hooks. Trees hang off a list of live roots or a
 * separate list of template roots, and instantiate copies either kind into a live tree. Activation
 * runs on_create and on_enable at once but queues on_start for run_start_phase in a later frame,
 * which also enters components into the sorted list that run_update_phase walks. destroy only
 * marks and queues; flush_destroys runs the teardown hooks and frees. Those lists hold raw
 * pointers, so freeing an object means unlinking it from them too.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypeInfo.h"

namespace plat {
namespace {
World* g_world = nullptr;

// The serial breaks ties, so components of equal execution order update in a fixed sequence.
bool update_before(const Component* a, const Component* b) {
  const int oa = a->type().execution_order, ob = b->type().execution_order;
  if (oa != ob) return oa < ob;
  return a->serial() < b->serial();
}
}  // namespace

World::World() { g_world = this; }

World::~World() {
  // Teardown hooks run in here, so g_world is cleared only afterwards and World::current() still
  // finds this world.
  clear_all();
  // A world constructed later has already taken over g_world and must stay current.
  if (g_world == this) g_world = nullptr;
}

World& World::current() {
  // Constructing the fallback sets g_world as well, so has_current() is true from then on.
  if (!g_world) {
    static World fallback;  // keeps code that runs without an engine from crashing
    return fallback;
  }
  return *g_world;
}
bool World::has_current() { return g_world != nullptr; }

void World::log_failure(Component& c, const char* hook, const char* what) {
  std::string msg(c.type_name());
  msg += " on '" + c.object().path() + "' failed in " + hook;
  if (what) msg += std::string(": ") + what;
  Log::error(msg);
}

// The new object is owned by objects_ but belongs to no tree yet; the caller has to attach it or
// link it to a parent.
GameObject* World::make_object(std::string name) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  raw->serial_ = next_serial();
  objects_.emplace(raw, std::move(o));
  return raw;
}

// Linking comes before refresh_activity, so the refresh already sees the new place in the tree.
void World::attach(GameObject& o, GameObject* parent, bool templ) {
  o.is_template_ = templ;
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  } else if (templ) {
    template_roots_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  o.refresh_activity(true);
  o.transform_.mark_dirty();
}

// The template flag picks the root list to leave and is passed on unchanged, so moving an object
// never turns a template into a live object or back.
void World::reroot(GameObject& o, GameObject* old_parent, GameObject* new_parent) {
  if (old_parent) {
    o.detach_from_parent();
  } else {
    auto& list = o.is_template_ ? template_roots_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
  }
  attach(o, new_parent, o.is_template_);
}

GameObject* World::create(std::string name, GameObject* parent) {
  GameObject* o = make_object(std::move(name));
  attach(*o, parent, parent ? parent->is_template() : false);
  return o;
}

GameObject* World::create_template(std::string name, GameObject* parent) {
  GameObject* o = make_object(std::move(name));
  attach(*o, parent, true);
  return o;
}

// Fills map with original -> copy for each object and component, which instantiate needs to
// redirect references. Children are linked directly instead of through attach, and the returned
// root is in no root list until the caller attaches it.
GameObject* World::clone_tree(const GameObject& src, std::unordered_map<const Object*, Object*>& map) {
  GameObject* o = make_object(src.name_);
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->active_self_ = src.active_self_;
  o->transform_.local_pos_ = src.transform_.local_pos_;
  o->transform_.local_rot_ = src.transform_.local_rot_;
  o->transform_.local_scale_ = src.transform_.local_scale_;
  map[&src] = o;
  for (auto& c : src.components_) {
    std::unique_ptr<Component> copy = c->clone();
    copy->owner_ = o;
    copy->serial_ = next_serial();
    map[c.get()] = copy.get();
    o->components_.push_back(std::move(copy));
  }
  for (GameObject* child : src.children_) {
    GameObject* cc = clone_tree(*child, map);
    cc->parent_ = o;
    o->children_.push_back(cc);
  }
  return o;
}

// The order matters: the whole tree is cloned, records and references are made its own, the root
// is attached and posed, and only then do hooks run, so a hook never sees a half-connected copy.
GameObject* World::instantiate(const GameObject& src, GameObject* parent) {
  if (parent && parent->is_template()) {
    Log::error("cannot copy '" + src.name() + "' under the template '" + parent->name() + "'");
    parent = nullptr;
  }
  std::unordered_map<const Object*, Object*> map;
  GameObject* root = clone_tree(src, map);
  // Shared records are copied with the tree (in tree order, so aliasing maps the same way every time).
  RecordCopies records;
  unshare_tree(*root, records);
  // Point references into the copied tree at the copies.
  const RefVisitor remap = [&map](RefBase& r) {
    if (Object* t = r.raw()) {
      auto it = map.find(t);
      // A target outside the copied tree is not in the map, so that reference keeps pointing at
      // the original object.
      if (it != map.end()) r.reset_raw(it->second);
    }
  };
  for (auto& [from, to] : map) {
    // The map also holds plain objects, which the cast filters out.
    if (auto* c = dynamic_cast<Component*>(to)) c->type().visit_refs(*c, remap);
  }
  attach(*root, parent, false);
  if (!parent && src.parent()) {
    // Copying a child object as a new root keeps its world pose.
    root->transform_.local_pos_ = src.transform().position();
    root->transform_.local_rot_ = src.transform().rotation();
    root->transform_.local_scale_ = src.transform().lossy_scale();
  }
  // The local fields were written directly after attach had marked the transform, so it is marked
  // again.
  root->transform_.mark_dirty();
  // During a scene build the hooks wait for end_scene_build, which activates the tree from its
  // root.
  if (!building_ && root->active_in_hierarchy()) on_became_active(*root);
  return root;
}

GameObject* World::instantiate(const GameObject& src, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
  // Place the copy before any of its hooks run.
  const bool was_building = building_;
  // Borrowing the build flag makes the inner call skip activation. Restoring the old value, not
  // false, keeps a surrounding scene build deferred.
  building_ = true;
  GameObject* root = instantiate(src, parent);
  building_ = was_building;
  root->transform().set_position_and_rotation(position, rotation);
  if (!building_ && root->active_in_hierarchy()) on_became_active(*root);
  return root;
}

// One records map serves the whole tree, so a record shared by two components in it becomes one
// new record shared by both copies.
void World::unshare_tree(GameObject& o, RecordCopies& records) {
  for (auto& c : o.components_) c->type().unshare_records(*c, records);
  for (GameObject* k : o.children_) unshare_tree(*k, records);
}

// Pairs components by position, so copy must still have the component order clone_tree gave it.
// Gives null if the owner does not list src_comp.
Component* World::matching(const Component& src_comp, GameObject* copy) {
  const auto& list = src_comp.object().components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &src_comp) return copy->components()[i].get();
  return nullptr;
}

// ---- lifecycle ---------------------------------------------------------------------------------------

void World::queue_start(Component& c) {
  // At most one entry waits per component, and a started one is never queued again, so on_start
  // runs once however often it is re-enabled.
  if (c.started_ || c.start_queued_) return;
  c.start_queued_ = true;
  starts_.push_back({Ref<Component>(&c), current_frame_});
}

void World::on_became_active(GameObject& o) {
  // Components may be added by the hooks themselves; walk by index.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    // The list holds unique_ptrs, so this reference stays valid when a hook adds a component and
    // the vector grows.
    Component& c = *o.components_[i];
    if (!o.active_in_hierarchy()) return;
    if (!c.created_) {
      // Set before the call, so activation triggered from inside on_create does not create it
      // twice. Disabled components are created too; they only miss on_enable and the start.
      c.created_ = true;
      guarded(c, "on_create", [&] { c.on_create(); });
    }
    if (c.enabled_ && o.active_in_hierarchy()) {
      guarded(c, "on_enable", [&] { c.on_enable(); });
      queue_start(c);
    }
  }
  // Hooks may add or move children, so a copy is walked and the parent check skips those that have
  // moved away.
  const std::vector<GameObject*> kids = o.children_;
  for (GameObject* k : kids)
    if (k->parent_ == &o && k->active_self_ && o.active_in_hierarchy()) on_became_active(*k);
}

void World::on_became_inactive(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.created_ && c.enabled_) guarded(c, "on_disable", [&] { c.on_disable(); });
    // Routines stop even on disabled components. A queued start stays queued; run_start_phase
    // drops it if the object is still inactive by then.
    c.stop_all_routines();
  }
  const std::vector<GameObject*> kids = o.children_;
  for (GameObject* k : kids)
    if (k->parent_ == &o && k->active_self_) on_became_inactive(*k);
}

void World::on_component_added(Component& c) {
  GameObject& o = c.object();
  // created_ stays false here, so on_became_active runs on_create when the object first becomes
  // active.
  if (!o.active_in_hierarchy()) return;
  c.created_ = true;
  guarded(c, "on_create", [&] { c.on_create(); });
  if (c.enabled_ && o.active_in_hierarchy()) {
    guarded(c, "on_enable", [&] { c.on_enable(); });
    queue_start(c);
  }
}

void World::on_component_enabled(Component& c) {
  guarded(c, "on_enable", [&] { c.on_enable(); });
  queue_start(c);
}

void World::on_component_disabled(Component& c) {
  guarded(c, "on_disable", [&] { c.on_disable(); });
}

void World::run_start_phase(std::uint64_t frame) {
  current_frame_ = frame;
  std::vector<PendingStart> later;
  std::size_t i = 0;
  for (; i < starts_.size(); ++i) {
    // Stamps rise along the queue, so the first one from this frame ends the walk. A component
    // queued in frame 7 is passed over by phase 7 and started by phase 8; one queued by an
    // on_start in phase 8 waits for phase 9.
    if (starts_[i].frame >= frame) break;  // queued this frame: starts next frame
    Component* c = starts_[i].c.get();
    if (!c) continue;
    // Cleared before the checks, so a component skipped as inactive can be queued again later.
    c->start_queued_ = false;
    if (c->started_ || !c->active_and_enabled()) continue;  // queued again when enabled
    c->started_ = true;
    if (c->type().has_update && !c->in_update_list_) {
      c->in_update_list_ = true;
      // Keeps the list sorted without a full sort: with orders -10, 0, 5 present, a new 0 with a
      // higher serial lands between 0 and 5.
      updaters_.insert(std::upper_bound(updaters_.begin(), updaters_.end(), c, update_before), c);
    }
    guarded(*c, "on_start", [c] { c->on_start(); });
  }
  // Removes just the entries walked; those appended by on_start calls stay for the next frame.
  starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(i));
  current_frame_ = frame;
}

void World::run_update_phase() {
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    // Disabled or inactive components keep their place in the list and are only skipped. As
    // destroy merely queues, an on_update that calls it does not shift this index.
    if (!c->enabled_ || !c->owner_->active_in_hierarchy_) continue;
    guarded(*c, "on_update", [c] { c->on_update(); });
  }
}

void World::destroy(GameObject* o) {
  if (!o) return;
  if (o->is_template()) {
    Log::error("templates are not destroyed ('" + o->name() + "')");
    return;
  }
  if (o->destroying_) return;
  // Marked at once, so repeated calls queue nothing and flush_destroys can recognise doomed
  // ancestors.
  o->destroying_ = true;
  pending_objects_.push_back(Ref<GameObject>(o));
}

void World::destroy(Component* c) {
  if (!c || c->owner_->is_template() || c->destroy_requested_) return;
  c->destroy_requested_ = true;
  pending_components_.push_back(Ref<Component>(c));
}

void World::collect(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (GameObject* k : o.children_) collect(*k, out);
}

// The roots must not contain one another, nor own any of comps, or hooks and frees would meet the
// same component twice; flush_destroys filters for this.
void World::destroy_now(std::vector<GameObject*> doomed_roots, std::vector<Component*> comps) {
  std::vector<GameObject*> all;
  for (GameObject* r : doomed_roots) collect(*r, all);
  std::vector<Component*> hooked;
  for (GameObject* o : all)
    for (auto& c : o->components_) hooked.push_back(c.get());
  for (Component* c : comps) hooked.push_back(c);
  // Pass 1: every hook while everything is still valid.
  for (Component* c : hooked) {
    if (c->created_ && !c->destroyed_hook_done_ && c->enabled_ && c->owner_->active_in_hierarchy())
      guarded(*c, "on_disable", [c] { c->on_disable(); });
  }
  for (Component* c : hooked) {
    if (c->created_ && !c->destroyed_hook_done_) {
      c->destroyed_hook_done_ = true;
      guarded(*c, "on_destroy", [c] { c->on_destroy(); });
    }
    c->stop_all_routines();
    Scheduler::current().cancel_invokes(*c);
  }
  // Pass 2: free.
  std::unordered_set<const Component*> freed(hooked.begin(), hooked.end());
  // updaters_ does not own its components, so they have to leave it before they are freed.
  updaters_.erase(
      std::remove_if(updaters_.begin(), updaters_.end(), [&](Component* c) { return freed.count(c) != 0; }),
      updaters_.end());
  for (Component* c : comps) {
    auto& list = c->owner_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
  }
  for (GameObject* r : doomed_roots) {
    if (r->parent_) {
      r->detach_from_parent();
    } else {
      roots_.erase(std::remove(roots_.begin(), roots_.end(), r), roots_.end());
    }
    free_object(r);
  }
}

// Runs no hooks and does not unlink o from its parent or root list; callers do both where needed.
void World::free_object(GameObject* o) {
  const std::vector<GameObject*> kids = o->children_;
  for (GameObject* k : kids) free_object(k);
  objects_.erase(o);  // frees the object and its components; their handles read empty from now on
}

void World::flush_destroys() {
  while (!pending_objects_.empty() || !pending_components_.empty()) {
    std::vector<GameObject*> objs;
    for (auto& r : pending_objects_)
      if (GameObject* o = r.get()) {
        // Skip objects whose ancestor is destroyed in the same batch.
        bool covered = false;
        // If A and its child B are both queued, B finds A marked and is left out, since collecting
        // A's tree already includes it.
        for (GameObject* a = o->parent_; a; a = a->parent_)
          if (a->destroying_) covered = true;
        if (!covered) objs.push_back(o);
      }
    std::vector<Component*> comps;
    for (auto& r : pending_components_)
      if (Component* c = r.get())
        if (!c->owner_->is_destroying()) comps.push_back(c);
    // Emptied before the hooks run, so whatever they destroy lands in a fresh batch that the loop
    // picks up next.
    pending_objects_.clear();
    pending_components_.clear();
    destroy_now(std::move(objs), std::move(comps));
  }
}

void World::unload_scene() {
  flush_destroys();
  // Teardown hooks may make new objects (a dust effect); those go with the scene too.
  for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
    std::vector<GameObject*> all_roots = roots_;
    // Marking the roots directly makes a hook's destroy call on one of them a no-op instead of
    // queueing it again.
    for (GameObject* r : all_roots) r->destroying_ = true;
    destroy_now(all_roots, {});
    flush_destroys();  // objects destroyed by teardown hooks
  }
  if (!roots_.empty())
    Log::error("scene teardown keeps making objects; " + std::to_string(roots_.size()) +
               " are left in place");
  starts_.clear();
}

void World::clear_all() {
  unload_scene();
  // Templates outlive unload_scene and are freed only here or by discard_template, without hooks.
  for (GameObject* t : template_roots_) free_object(t);
  template_roots_.clear();
  updaters_.clear();
  starts_.clear();
}

void World::discard_template(GameObject* root) {
  if (!root || !root->is_template()) return;
  if (root->parent_) {
    root->detach_from_parent();
  } else {
    template_roots_.erase(std::remove(template_roots_.begin(), template_roots_.end(), root),
                          template_roots_.end());
  }
  free_object(root);
}

void World::begin_scene_build() { building_ = true; }

void World::end_scene_build() {
  // Cleared first, because roots that hooks instantiate are not in the copied list below and must
  // activate themselves.
  building_ = false;
  const std::vector<GameObject*> list = roots_;
  for (GameObject* r : list) {
    if (r->active_self_ && !r->destroying_) on_became_active(*r);
  }
}

// For "/Shop/Wall/Hook" the root name is "Shop" and "Wall/Hook" is looked up beneath it. Root
// names may repeat: if one lacks the rest, the next is tried. Templates are not searched.
GameObject* World::find(std::string_view path) const {
  if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* g = r->find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

}  // namespace plat
