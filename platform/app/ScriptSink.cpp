/*
 * Carries out script commands in two ways. Axis, key, text and tap commands go straight to the
 * scripted input, while click, focus and tap_object first look up their object and check that it
 * can be reached, answering with an empty string on success and a reason otherwise. Facing and
 * walking last many frames: step() finds the object on the first call, then hands each call to
 * face() or walk(), which share the steering, the start time and the held-stick flag. A new
 * command must start with `first` true, since that clears what the last one left.
 */
#include "platform/app/ScriptSink.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveIdentities.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace plat {
namespace {

constexpr float kFaceTolerance = 0.5f;  // degrees
// The gap between these two keeps a walk from flickering between turning and walking: it sets off
// within 2 degrees and goes on at 6, and only past 10 does it stop to turn.
constexpr float kWalkHeading = 2.0f;    // degrees: turned this well before walking
constexpr float kWalkDrift = 10.0f;     // degrees: a walk that drifts this far stops and turns again

double now() { return Engine::has_current() ? Engine::current().clock().time_since_start() : 0.0; }

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}

std::string metres(double m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f m", m);
  return buf;
}

// Why a finger at the centre of this widget would not reach it; empty when it would. Sets `centre`.
std::string unreachable(const Selectable& widget, Vec2& centre) {
  // `centre` is written only once the widget is known to have an area, so the earlier returns
  // leave the caller's value alone.
  if (!widget.object().active_in_hierarchy()) return "hidden";
  if (!widget.enabled()) return "switched off";
  if (!widget.interactable) return "not interactable";
  const RectTransform* rt = widget.get<RectTransform>();
  const Rect r = rt ? rt->screen_rect() : Rect{};
  if (!rt || r.empty()) return "it has no area on the screen";
  centre = r.center();
  const Vec2 screen = Screen::size();
  // The far edges are outside: on a screen 800 wide, x = 799.5 passes and x = 800 does not.
  if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return "off the screen";
  // Another widget that would take the press is named first. With no widget there, hit_test
  // supplies the graphic in the way, if there is one.
  if (Selectable* over = Ui::current().handler_at(centre); over != &widget) {
    if (over) return "blocked by '" + over->object().path() + "'";
    Graphic* g = Ui::current().hit_test(centre);
    return g ? "blocked by '" + g->object().path() + "'" : "not under the pointer";
  }
  return {};
}

}  // namespace

void ScriptSink::set_axis(const std::string& axis, float value) { input_.hold_axis(axis, value); }
void ScriptSink::key_down(const std::string& key) { input_.key_down(key); }
void ScriptSink::key_up(const std::string& key) { input_.key_up(key); }
void ScriptSink::tap(Vec2 point) { input_.tap(point); }

// Presses the button through the interface at once, whereas focus() queues a tap; the centre found
// here serves only the check.
std::string ScriptSink::click(const std::string& path) {
  GameObject* o = World::current().find(path);
  if (!o) return "not found";
  Button* b = o->get<Button>();
  if (!b) return "no button on it";
  Vec2 centre{0, 0};
  if (std::string why = unreachable(*b, centre); !why.empty()) return why;
  return Ui::current().click(*b) ? "" : "not clickable";
}

std::string ScriptSink::focus(const std::string& path) {
  GameObject* o = World::current().find(path);
  if (!o) return "not found";
  InputField* f = o->get<InputField>();
  if (!f) return "no text field on it";
  Vec2 centre{0, 0};
  if (std::string why = unreachable(*f, centre); !why.empty()) return why;
  input_.tap(centre);  // the tap's click focuses the field in the next input phase
  Log::info("script: focus '" + path + "' by a tap at (" + std::to_string(int(centre.x)) + ", " +
            std::to_string(int(centre.y)) + ")");
  return {};
}

void ScriptSink::type_text(const std::string& text) { input_.type_text(text); }

void ScriptSink::backspace(int count) {
  for (int i = 0; i < count; ++i) input_.backspace();
}

void ScriptSink::submit() { input_.submit_text(); }

GameObject* ScriptSink::resolve(const ObjectTarget& target, std::string& why) {
  // An identity wins over a path when a target has both.
  GameObject* o = target.id.empty() ? World::current().find(target.path)
                                    : SaveIdentities::find(World::current(), target.id);
  if (!o) {
    why = target.id.empty() ? "no object at that path" : "no object carries that identity";
    return nullptr;
  }
  if (!target.child.empty()) {
    o = o->find(target.child);
    if (!o) why = "the object with that identity has no '" + target.child + "' below it";
  }
  return o;
}

Vec3 ScriptSink::aim_point(const GameObject& object) {
  // What the aim ray and taps meet: the object's own collider (switched on or not), else what it draws.
  if (const Collider* c = object.get<Collider>(); c && c->in_physics_world()) {
    Vec3 min, max;
    c->world_bounds(min, max);
    return (min + max) * 0.5f;
  }
  // With no collider in the physics world to give bounds, the box's own centre is carried through
  // the object's transform.
  if (const BoxCollider* box = object.get<BoxCollider>())
    return object.transform().transform_point(box->center());
  std::vector<MeshRenderer*> renderers;
  object.get_all_in_children<MeshRenderer>(renderers, false);
  bool any = false;
  Bounds all;
  for (MeshRenderer* r : renderers) {
    if (!r->enabled()) continue;
    const Bounds b = r->bounds();
    // The first bounds are copied, so a default Bounds never stretches the result. Boxes spanning
    // 0 to 2 and 4 to 10 on x join into 0 to 10 and give 5, not the average of their centres, 4.
    if (!any) {
      all = b;
      any = true;
    } else {
      all.encapsulate(b.min());
      all.encapsulate(b.max());
    }
  }
  return any ? all.center : object.transform().position();
}

std::string ScriptSink::tap_object(const ObjectTarget& target) {
  std::string why;
  GameObject* o = resolve(target, why);
  if (!o) return why;
  if (!o->active_in_hierarchy()) return "hidden";
  const Camera* cam = Camera::main();
  if (!cam) return "no camera is showing the world";
  const Vec3 point = aim_point(*o);
  const auto screen = cam->world_to_screen(point);
  const Vec2 size = Screen::size();
  if (!screen) return "behind the camera '" + cam->object().path() + "'";
  if (screen->x < 0 || screen->y < 0 || screen->x >= size.x || screen->y >= size.y)
    return "outside the view of the camera '" + cam->object().path() + "'";
  std::string seen = "tap_object " + target.shown() + " at (" + std::to_string(int(screen->x)) + ", " +
                     std::to_string(int(screen->y)) + ")";
  RaycastHit hit;
  // The ray only adds to the log line. The tap is sent even when something else is nearer, as a
  // finger's would be.
  if (Physics::raycast(cam->screen_ray(*screen), cam->far_clip, hit) && hit.object()) {
    const GameObject* h = hit.object();
    bool own = false;
    // Climbs from the object hit to its parents, so a collider on a child of the target counts as
    // the target.
    for (const GameObject* p = h; p && !own; p = p->parent()) own = p == o;
    if (!own) seen += ": the ray meets '" + h->path() + "' first";
  }
  Log::info("script: " + seen);
  input_.tap(*screen);
  return {};
}

InputSink::Progress ScriptSink::step(const InputEvent& e, bool first, std::string& why) {
  if (first) {
    steering_.reset();
    started_ = now();
    walking_ = false;
    target_ = Ref<GameObject>(resolve(e.target, why));
    if (!target_) return Progress::Failed;
  }
  const Progress p = e.kind == InputEvent::Kind::Face ? face(e, why) : walk(e, why);
  // ViewSteering takes an amount back only in its next step. A command that ends before that, by
  // timeout or a lost object, would otherwise leave the view turning.
  if (p != Progress::Running) {
    // Whatever happened, the look rests afterwards.
    input_.hold_axis("Mouse X", 0);
    input_.hold_axis("Mouse Y", 0);
  }
  return p;
}

// Asked again in every frame, because the object can go away while the command runs.
GameObject* ScriptSink::target(const InputEvent& e, std::string& why) {
  GameObject* o = target_.get();
  if (!o) why = "the object " + e.target.shown() + " is gone";
  return o;
}

InputSink::Progress ScriptSink::face(const InputEvent& e, std::string& why) {
  GameObject* o = target(e, why);
  const Camera* cam = Camera::main();
  if (!o || !cam) {
    if (!cam) why = "no camera is showing the world";
    return Progress::Failed;
  }
  if (now() - started_ > e.timeout) {
    why = "not facing it after " + seconds(e.timeout);
    return Progress::Failed;
  }
  // The aim point is worked out anew in each frame, so a moving object is followed.
  switch (steering_.step(input_, *cam, aim_point(*o), true, kFaceTolerance, why)) {
    case ViewSteering::State::Turning:
      return Progress::Running;
    case ViewSteering::State::Done:
      return Progress::Done;
    case ViewSteering::State::Failed:
      return Progress::Failed;
  }
  return Progress::Failed;
}

InputSink::Progress ScriptSink::walk(const InputEvent& e, std::string& why) {
  GameObject* o = target(e, why);
  const Camera* cam = Camera::main();
  // Lets go of the stick only if this walk is holding it; a "Vertical" set by another command
  // stays as it was while the view turns.
  auto stop = [&] {
    if (walking_) input_.hold_axis("Vertical", 0);
    walking_ = false;
  };
  if (!o || !cam) {
    if (!cam) why = "no camera is showing the world";
    stop();
    return Progress::Failed;
  }
  const Vec3 point = aim_point(*o);
  Vec3 to = point - cam->transform().position();
  // Height is left out: an object 3 m along x and 4 m along z is 5 m away, however high it stands.
  to.y = 0;
  const double distance = glm::length(to);
  // Tested before the timeout, so arriving in an overdue frame still counts as done.
  if (distance <= e.within) {
    stop();
    Log::info("script: " + e.shown() + " arrived " + metres(distance) + " from it");
    return Progress::Done;
  }
  if (now() - started_ > e.timeout) {
    stop();
    why = "not within " + metres(e.within) + " after " + seconds(e.timeout) + " (still " + metres(distance) +
          " away)";
    return Progress::Failed;
  }
  if (walking_) {
    // The wrap keeps the difference right across the half turn: from heading 170 to -170 is -340,
    // which becomes 20.
    const float off =
        ViewSteering::wrap(ViewSteering::yaw_of(to) - ViewSteering::yaw_of(cam->transform().forward()));
    if (std::fabs(off) <= kWalkDrift) return Progress::Running;
    stop();  // pushed aside: stop, turn again, walk on
    // A fresh steering also starts its count of corrections again, so a walk pushed aside many
    // times does not use up the limit of one turn.
    steering_.reset();
  }
  switch (steering_.step(input_, *cam, point, false, kWalkHeading, why)) {
    case ViewSteering::State::Turning:
      return Progress::Running;
    case ViewSteering::State::Failed:
      return Progress::Failed;
    case ViewSteering::State::Done:
      // The stick stays held over the following frames, which return early above without setting
      // it again, until stop() releases it.
      input_.hold_axis("Vertical", 1);
      walking_ = true;
      return Progress::Running;
  }
  return Progress::Failed;
}

}  // namespace plat
