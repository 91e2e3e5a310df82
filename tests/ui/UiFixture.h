#pragma once
// A fresh engine per test with the input and interface services, a scripted input source, and
// helpers that build canvases and rectangles in pixels. Frames are exact 10 ms steps. Every test
// fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "tests/support/LogCheckedTest.h"

namespace uitest {

constexpr std::int64_t kFrameNs = 10'000'000;

class UiTest : public testsupport::LogCheckedTest {
 public:
  UiTest() {
    plat::Run::reset();
    plat::Screen::set_size(plat::Vec2(1280, 720));
    input_ = &engine_.add_service<plat::Input>();
    ui_ = &engine_.add_service<plat::Ui>();
    script_ = &input_->add_source<plat::ScriptedInput>();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.tick(kFrameNs);
  }
  plat::World& world() { return engine_.world(); }

  plat::GameObject* canvas(const std::string& name, int sort_order = 0) {
    plat::GameObject* o = world().create(name);
    o->add<plat::Canvas>()->sort_order = sort_order;
    return o;
  }
  // A rectangle at (x, y) with size (w, h) in its parent's space, anchored and pivoted at the top left.
  plat::GameObject* rect(const std::string& name, plat::GameObject* parent, float x, float y, float w,
                         float h) {
    plat::GameObject* o = world().create(name, parent);
    auto* rt = o->add<plat::RectTransform>();
    rt->anchor_min = rt->anchor_max = rt->pivot = plat::Vec2(0, 0);
    rt->anchored_position = plat::Vec2(x, y);
    rt->size_delta = plat::Vec2(w, h);
    return o;
  }
  plat::Image* image(const std::string& name, plat::GameObject* parent, float x, float y, float w, float h) {
    return rect(name, parent, x, y, w, h)->add<plat::Image>();
  }
  // A button with a counting listener.
  plat::Button* button(const std::string& name, plat::GameObject* parent, float x, float y, float w, float h,
                       int* clicks = nullptr) {
    plat::GameObject* o = rect(name, parent, x, y, w, h);
    o->add<plat::Image>();
    auto* b = o->add<plat::Button>();
    if (clicks) b->on_click.add_listener([clicks] { ++*clicks; });
    return b;
  }

  plat::Engine engine_;
  plat::Input* input_ = nullptr;
  plat::Ui* ui_ = nullptr;
  plat::ScriptedInput* script_ = nullptr;
};

}  // namespace uitest
