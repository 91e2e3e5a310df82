/*
 * Builds up one ordered list of input events, where each call appends a record that sets just the
 * fields its kind uses and leaves the rest at their defaults. The order of calls is the order in
 * which the events are later applied, so a press queued before a release stays before it.
 */
#include "platform/input/InputFrame.h"

namespace plat {

void InputFrame::key_down(std::string key) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::KeyDown;
  e.name = std::move(key);
  events_.push_back(std::move(e));
}

void InputFrame::key_up(std::string key) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::KeyUp;
  e.name = std::move(key);
  events_.push_back(std::move(e));
}

// Amounts are not summed here: two calls with 0.5 for one axis leave two records.
void InputFrame::axis(std::string name, float value) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::Axis;
  e.name = std::move(name);
  e.value = value;
  events_.push_back(std::move(e));
}

void InputFrame::pointer_down(int id, Vec2 point) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::PointerDown;
  e.pointer = id;
  e.point = point;
  events_.push_back(std::move(e));
}

void InputFrame::pointer_move(int id, Vec2 point) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::PointerMove;
  e.pointer = id;
  e.point = point;
  events_.push_back(std::move(e));
}

void InputFrame::pointer_up(int id, Vec2 point) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::PointerUp;
  e.pointer = id;
  e.point = point;
  events_.push_back(std::move(e));
}

void InputFrame::tap_ray(const Ray& ray) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::TapRay;
  e.ray = ray;
  events_.push_back(std::move(e));
}

// Typed text travels in the record's `name`, which stays empty when the caller passes none.
void InputFrame::text(TextEdit edit, std::string text) {
  InputEventRecord e;
  e.kind = InputEventRecord::Kind::Text;
  e.edit = edit;
  e.name = std::move(text);
  events_.push_back(std::move(e));
}

}  // namespace plat
