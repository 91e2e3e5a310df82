#pragma once
// What a run shows at a moment, as JSON, for black-box tests (--dump-state FILE):
//
// {
//   "scene": "Main", "frame": 1400, "time": 14.0,
//   "player": {"camera": "Player/Eyes", "position": [1.5, 1.6, 8.0], "yaw": -90.0, "pitch": -4.0},
//   "interface": [{"path": "UI/HUD/Score", "text": "700"},
//                 {"path": "UI/HUD/Use", "kind": "button", "interactable": true}, ...],
//   "objects": [{"id": "obj-1", "kind": "Crate", "path": "World/Crate",
//                "position": [-1.0, 0.15, 8.0], "rotation": [0.0, 90.0, 0.0]}, ...],
//   "frames": {"count": 1400, "simulation_us": {"median": 812, "p99": 2204, "max": 9120}}
// }
//
// "interface": every shown object of the screen-space canvases, in drawing order, that carries a text
// label, a button, a text field or another widget, then those of the world-space canvases (labels in
// the world), marked "world": true. "text" is the label's text (a field's text for a
// field), "kind" the widget ("button", "field", "slider" or "widget"), "interactable" its
// flag. "player": the camera that shows the world (Camera::main), yaw 0 along +z and 90 along +x,
// pitch positive up. "objects": each object that carries a save identity (SaveIdentities).
#include <nlohmann/json.hpp>
#include <string>

namespace plat {

class Engine;
class FrameTimes;

class StateDump {
 public:
  static nlohmann::ordered_json build(Engine& engine, const FrameTimes* frames);
  // Writes the JSON to `path`; false with `error` set when it cannot.
  static bool write(const std::string& path, Engine& engine, const FrameTimes* frames, std::string& error);
};

}  // namespace plat
