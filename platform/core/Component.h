#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks:
//   on_added    once, when code adds the component with add<T>() (defaults taken from the object)
//   on_create   once, the first time the object is active (also for a switched-off component)
//   on_enable   each time the component becomes enabled on an active object (synchronously)
//   on_start    once, before the first update, in the start phase of a later frame than creation
//   on_update   every frame while enabled on an active object
//   on_disable  each time it stops being enabled and active (synchronously; also before destroy)
//   on_destroy  at the end of the frame in which the object was destroyed
//   on_trigger_enter/stay/exit  physics trigger callbacks
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace plat {

class GameObject;
class Transform;
class Collider;
struct TypeInfo;

// A value scene data gave that does not fit: the field ("states[0].events[1].method") and why.
struct DataMistake {
  std::string field;
  std::string message;
};

class Component : public Object {
 public:
  Component() = default;
  // Copies (template copies) take the field values and the enabled flag, never engine state.
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  virtual const TypeInfo& type() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;
  std::string_view type_name() const;

  GameObject& object() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool active_and_enabled() const;

  template <class T>
  T* get() const;

  // Routines owned by this component (see Routine.h).
  RoutineHandle start(Routine r);
  void stop(const RoutineHandle& h);
  void stop_all_routines();

  // Calls `fn` after `seconds` in the routine phase; dropped if this component is destroyed first.
  void invoke_after(float seconds, std::function<void()> fn);
  // The same for a method of this component: invoke_after(2.0f, &DailyStats::Set).
  template <class C>
  void invoke_after(float seconds, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    invoke_after(seconds, std::function<void()>([self, method] { (self->*method)(); }));
  }
  // The same for a method of this component's table, by name (checked now: an unknown name logs).
  void invoke(std::string_view method, float seconds);
  void cancel_invokes();

  // Checks the values scene data set, once the whole document is built and before any hook runs: names
  // that must match something (an animation event's method). The loader reports each mistake with the
  // file, the object and the field, and the scene does not start.
  virtual void check_scene_data(std::vector<DataMistake>& mistakes) const { (void)mistakes; }

  // ---- hooks ----
  // Once, when game code adds this component with add<T>() (not for scene data or template copies),
  // before any other hook: a kind takes its defaults from its object here (a box collider fits the
  // object's drawn shape).
  virtual void on_added() {}
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}

  // Engine state, read by the platform services.
  bool created() const { return created_; }
  bool started() const { return started_; }
  // Destroyed on its own (plat::destroy(component)); it goes at the end of the frame.
  bool destroy_requested() const { return destroy_requested_; }
  std::uint64_t serial() const { return serial_; }

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool in_update_list_ = false;
  bool destroyed_hook_done_ = false;
  bool destroy_requested_ = false;
  std::uint64_t serial_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace plat
