/*
 * Manages an object's place in the tree, its active state and its components. Whether it is active
 * in the hierarchy is a stored flag, worked out from its own switch and its parent's flag and
 * passed down the tree. Calls that can change it compare the flag before and after and tell the
 * world only about a real change. Templates and scenes still being built change state without
 * telling the world.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace plat {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::error("layer " + std::to_string(layer) + " is out of range 0..31 on '" + path() + "'");
    return;
  }
  layer_ = layer;
  transform_.mark_dirty();  // physics re-reads the layer with the pose
}

void GameObject::refresh_activity(bool all) {
  // Reads the parent's stored flag, so a parent must be refreshed before its children; the
  // recursion below keeps that order.
  const bool now = !is_template_ && active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  // If this flag did not change, those below it still hold and the walk can end. `all` forces the
  // walk through the whole subtree.
  if (now == active_in_hierarchy_ && !all) return;
  active_in_hierarchy_ = now;
  for (GameObject* k : children_) k->refresh_activity(all);
}

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  // Taken before the switch. Under an inactive parent both `was` and `now` are false, so only
  // `active_self_` changes and no hook is triggered.
  const bool was = active_in_hierarchy();
  active_self_ = on;
  refresh_activity(false);
  if (is_template_ || world_->building_scene()) return;
  const bool now = active_in_hierarchy();
  if (!was && now) world_->on_became_active(*this);
  if (was && !now) world_->on_became_inactive(*this);
}

bool GameObject::is_destroying() const {
  // The mark may sit on an ancestor, so a child of an object being destroyed counts as well.
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->destroying_) return true;
  return false;
}

int GameObject::sibling_index() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  // -1 means the object is not in the list it was looked up in.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::set_parent(GameObject* p, bool keep_world_pose) {
  if (p == parent_) return;
  // Starts at `p` itself, so making an object its own parent is refused too. It must come before
  // any change: a loop in the tree would keep walks up the parents from ending.
  for (GameObject* a = p; a; a = a->parent_) {
    if (a == this) {
      Log::error("cannot make '" + name_ + "' a child of its own descendant");
      return;
    }
  }
  if (p && p->is_template_ != is_template_) {
    Log::error("cannot mix template and scene objects in one tree ('" + name_ + "')");
    return;
  }
  // The world pose depends on the parent, so it has to be read before the move.
  const Vec3 wp = transform_.position();
  const Quat wr = transform_.rotation();
  const Vec3 ws = transform_.lossy_scale();
  const bool was = active_in_hierarchy();
  GameObject* old = parent_;
  world_->reroot(*this, old, p);
  ++reparents_;
  if (keep_world_pose) {
    transform_.set_position(wp);
    transform_.set_rotation(wr);
    const Vec3 ps = p ? p->transform().lossy_scale() : Vec3(1, 1, 1);
    // A world scale of 6 under a parent scale of 2 gives a local 3. With a parent scale of 0 the
    // world value is kept, which avoids dividing by zero.
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
    transform_.set_local_scale(Vec3(safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)));
  } else {
    // The local pose stays as it was, so the world pose changes with the new parent and must be
    // worked out again.
    transform_.mark_dirty();
  }
  if (is_template_ || world_->building_scene()) return;
  const bool now = active_in_hierarchy();
  if (!was && now) world_->on_became_active(*this);
  if (was && !now) world_->on_became_inactive(*this);
}

// Only cuts the link in both directions. It does not add the object to the world's roots, refresh
// its active flag or mark its pose dirty.
void GameObject::detach_from_parent() {
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_ = nullptr;
  }
}

// Follows one child name per step: "a/b" takes the first child "a", then its first child "b". It
// does not go back to try a second "a" if the first has no "b". An empty path returns this object,
// and "a/" gives the same as "a".
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

Component* GameObject::add_component(std::unique_ptr<Component> c, AddedBy by) {
  if (c->type().single) {
    // For a single kind, the existing component is returned and the new one is dropped. One
    // already due for destruction does not count, so it can be replaced within the same frame.
    for (auto& have : components_)
      if (&have->type() == &c->type() && !have->destroy_requested()) return have.get();
  }
  Component* raw = c.get();
  // Owner and serial are set before any hook runs, because hooks may call `object()`.
  raw->owner_ = this;
  raw->serial_ = world_->next_serial();
  components_.push_back(std::move(c));
  // Runs before the world is told, so the defaults are in place by then.
  if (by == AddedBy::Code) World::guarded(*raw, "on_added", [raw] { raw->on_added(); });
  if (!is_template_ && !world_->building_scene()) world_->on_component_added(*raw);
  return raw;
}

void GameObject::send_message(std::string_view method) {
  bool any = false;
  // Receivers may add components; those added during the call are not reached.
  const std::size_t n = components_.size();
  // Goes by index because adding a component can move the list's storage. The second bound ends
  // the loop if the list has become shorter.
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (const MethodInfo* m = c->type().find_method(method)) {
      any = true;
      m->call(*c, MethodArg{});
    }
  }
  if (!any) Log::error("no component on '" + path() + "' has a method '" + std::string(method) + "'");
}

namespace detail {
Object* first_component_where(Object* game_object, bool (*test)(Object*)) {
  auto* go = dynamic_cast<GameObject*>(game_object);
  if (!go) return nullptr;
  // Tests components in the order they were added; an object that is not a GameObject gives
  // nullptr.
  for (auto& c : go->components())
    if (test(c.get())) return c.get();
  return nullptr;
}
bool is_game_object(Object* o) { return dynamic_cast<GameObject*>(o) != nullptr; }
std::string describe(Object* o) {
  // Asked first because a template root is also a GameObject and would otherwise be shown by its
  // path. Other objects read "@Door/Handle", and components "@Door/Handle:" plus the type name.
  if (std::string named = Assets::current().reference_text(o); !named.empty()) return named;
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "@" + a + ":" + b in release builds.
  std::string out = "@";
  if (auto* go = dynamic_cast<GameObject*>(o)) return out += go->path();
  if (auto* c = dynamic_cast<Component*>(o)) {
    out += c->object().path();
    out += ':';
    out += c->type_name();
    return out;
  }
  // Also reached for null, which fails both casts.
  return "<asset>";
}
}  // namespace detail

}  // namespace plat
