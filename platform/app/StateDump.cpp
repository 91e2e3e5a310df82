/*
 * Builds one JSON document from the running engine and writes it to a file. build() reads the
 * clock, the main camera, the canvases and the objects with save identities in turn;
 * interface_of() walks each canvas tree and appends to a single flat array. The ordered JSON type
 * keeps keys as they were inserted, so the order of the statements is the order in the output.
 */
#include "platform/app/StateDump.h"

#include <fstream>

#include "platform/app/FrameTimes.h"
#include "platform/app/ViewSteering.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveIdentities.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace plat {
namespace {

using DumpJson = nlohmann::ordered_json;

DumpJson vec(const Vec3& v) { return DumpJson::array({v.x, v.y, v.z}); }

void interface_of(const GameObject& o, bool world, DumpJson& out) {
  // Returning here drops the whole subtree, so children of a hidden object are not listed even if
  // they are active themselves.
  if (!o.active_self()) return;
  const Text* label = nullptr;
  const Selectable* widget = nullptr;
  // The first enabled label and the first enabled widget win; later ones on the same object are
  // ignored.
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* t = dynamic_cast<const Text*>(c.get()); t && !label) label = t;
    if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !widget) widget = s;
  }
  if (label || widget) {
    DumpJson e = {{"path", o.path()}};
    if (world) e["world"] = true;
    // The cast gives null for a null widget too, so plain labels fall to the next branch. A button
    // whose label sits on a child gets no "text" itself; the child has its own entry.
    if (auto* field = dynamic_cast<const InputField*>(widget)) {
      e["text"] = field->text();
    } else if (label) {
      e["text"] = label->text;
    }
    if (widget) {
      e["kind"] = dynamic_cast<const Button*>(widget)       ? "button"
                  : dynamic_cast<const InputField*>(widget) ? "field"
                  : dynamic_cast<const Slider*>(widget)     ? "slider"
                                                            : "widget";
      e["interactable"] = widget->interactable;
    }
    out.push_back(std::move(e));
  }
  for (const GameObject* c : o.children()) interface_of(*c, world, out);
}

}  // namespace

DumpJson StateDump::build(Engine& engine, const FrameTimes* frames) {
  DumpJson doc;
  doc["scene"] = engine.scenes().active();
  doc["frame"] = engine.clock().frame();
  doc["time"] = engine.clock().time_since_start();
  if (const Camera* cam = Camera::main()) {
    // A forward of (-1, 0, 0) gives yaw -90 and pitch 0.
    const Vec3 f = cam->transform().forward();
    doc["player"] = {{"camera", cam->object().path()},
                     {"position", vec(cam->transform().position())},
                     {"yaw", ViewSteering::yaw_of(f)},
                     {"pitch", ViewSteering::pitch_of(f)}};
  } else {
    // Without a camera the key stays, with a null value, whereas "frames" is left out when no
    // frame times are passed.
    doc["player"] = nullptr;
  }
  DumpJson ui = DumpJson::array();
  for (const Canvas* c : Canvas::roots(RenderMode::Screen)) interface_of(c->object(), false, ui);
  for (const Canvas* c : Canvas::roots(RenderMode::World)) interface_of(c->object(), true, ui);
  doc["interface"] = std::move(ui);
  DumpJson objects = DumpJson::array();
  for (const auto& o : SaveIdentities::list(engine.world()))
    objects.push_back({{"id", o.id},
                       {"kind", o.kind},
                       {"path", o.object->path()},
                       {"position", vec(o.object->transform().position())},
                       {"rotation", vec(o.object->transform().euler_angles())}});
  doc["objects"] = std::move(objects);
  if (frames) {
    const FrameTimes::Summary s = frames->summary();
    doc["frames"] = {{"count", s.frames},
                     {"simulation_us", {{"median", s.median_us}, {"p99", s.p99_us}, {"max", s.max_us}}}};
  }
  return doc;
}

bool StateDump::write(const std::string& path, Engine& engine, const FrameTimes* frames, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The `replace` handler puts a substitute character for invalid UTF-8 in names or labels, where
  // the default would throw. If the file did not open, nothing is built and the check below
  // reports it.
  if (out) out << build(engine, frames).dump(2, ' ', false, DumpJson::error_handler_t::replace) << '\n';
  if (!out) {
    error = "cannot write the state dump \"" + path + "\"";
    return false;
  }
  return true;
}

}  // namespace plat
