// The window's controls, fed as SDL events into the real input service, interface and the game's own
// first-person controllers on the character capsule: WASD walks, the right button captures the
// mouse for looking, left clicks reach the widget under them or tap the world, typing goes to the
// focused field.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/SdlInput.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/fpkit/CameraEffectsKit.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "tests/support/LogCheckedTest.h"

namespace frontendtest {
namespace {

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

// The key event SDL sends for a key of a US keyboard (its keymap needs a window, so it is written out).
SDL_Event key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    e.key.keysym.sym = SDLK_a + (code - SDL_SCANCODE_A);
  else if (code == SDL_SCANCODE_BACKSPACE)
    e.key.keysym.sym = SDLK_BACKSPACE;
  else if (code == SDL_SCANCODE_RETURN)
    e.key.keysym.sym = SDLK_RETURN;
  else
    e.key.keysym.sym = SDL_SCANCODE_TO_KEYCODE(code);
  return e;
}
SDL_Event button(Uint8 b, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = b;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event motion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// What the game reads in each frame's update.
class Probe : public plat::Service {
 public:
  struct Frame {
    float h, v, mx, my;
    bool shift_down;
  };
  void run(plat::Phase p) override {
    if (p != plat::Phase::Update) return;
    auto& in = plat::Input::current();
    frames.push_back({in.axis("Horizontal"), in.axis("Vertical"), in.axis("Mouse X"), in.axis("Mouse Y"),
                      in.key_down("Left Shift")});
  }
  std::vector<Frame> frames;
};

class Controls : public testsupport::LogCheckedTest {
 public:
  Controls() {
    plat::Run::reset();
    plat::Screen::set_size(Vec2(1280, 720));
    host = std::make_unique<plat::HeadlessHost>();
    plat::Engine& e = host->engine();
    input = &e.service<plat::Input>()->add_source<frontend::SdlInput>(nullptr);
    probe = &e.add_service<Probe>();
    tap_token = plat::Input::finger_tap.add([this](const plat::FingerTap& t) { taps.push_back(t); });

    GameObject* floor = world().create("Floor");
    floor->add<plat::BoxCollider>()->set_size(Vec3(60, 1, 60));
    floor->transform().set_position(Vec3(0, -0.5f, 0));
    body = world().create("Body");
    cc = body->add<plat::CharacterController>();
    cc->set_radius(0.3f);
    cc->set_height(1.8f);
    camera = world().create("Camera", body);
    camera->set_tag("MainCamera");
    camera->transform().set_local_position(Vec3(0, 1.65f, 0));
    camera->add<plat::Camera>();
    camera->add<plat::CameraEffectsKit>();
    look = camera->add<game::Vosk_CameraController>();
    look->t_Player = body;
    move = body->add<game::Vosk_PlayerControllerDemo>();
    step(20);  // settle on the floor
    probe->frames.clear();
  }
  ~Controls() override {
    plat::Input::finger_tap.remove(tap_token);
    host.reset();
  }

  plat::World& world() { return host->world(); }
  void step(int n = 1) { host->run_frames(static_cast<std::uint64_t>(n)); }
  void send(const SDL_Event& e) { input->handle(e); }
  float yaw() const { return plat::wrap180(body->transform().euler_angles().y); }
  float pitch_up() const {
    return glm::degrees(std::asin(std::clamp(camera->transform().forward().y, -1.0f, 1.0f)));
  }
  GameObject* canvas_with_button(int* clicks) {
    GameObject* c = world().create("UI");
    c->add<plat::Canvas>();
    GameObject* b = world().create("Button", c);
    auto* rt = b->add<plat::RectTransform>();
    rt->anchor_min = rt->anchor_max = rt->pivot = Vec2(0, 0);
    rt->anchored_position = Vec2(100, 100);
    rt->size_delta = Vec2(200, 80);
    b->add<plat::Image>();
    b->add<plat::Button>()->on_click.add_listener([clicks] { ++*clicks; });
    return c;
  }

  std::unique_ptr<plat::HeadlessHost> host;
  frontend::SdlInput* input = nullptr;
  Probe* probe = nullptr;
  std::vector<plat::FingerTap> taps;
  plat::Event<const plat::FingerTap&>::Token tap_token = 0;
  GameObject *body = nullptr, *camera = nullptr;
  plat::CharacterController* cc = nullptr;
  game::Vosk_CameraController* look = nullptr;
  game::Vosk_PlayerControllerDemo* move = nullptr;
};

TEST_F(Controls, WasdWalksThePlayerAndTheCapturedMouseTurnsTheView) {
  const Vec3 start = body->transform().position();
  send(key(SDL_SCANCODE_W, true));
  step(50);
  send(key(SDL_SCANCODE_W, false));
  step(10);
  const Vec3 forward = body->transform().position() - start;
  EXPECT_GT(forward.z, 0.8f);  // half a second at the walking speed
  EXPECT_NEAR(forward.x, 0.0f, 0.01f);

  // The mouse moves the view only while the right button holds it: 50 px right is 5 on "Mouse X",
  // 30 px up is 3 on "Mouse Y", times the look sensitivity.
  send(motion(600, 300, 80, 0));
  step(20);
  EXPECT_NEAR(yaw(), 0.0f, 0.01f);
  send(button(SDL_BUTTON_RIGHT, true, 600, 300));
  EXPECT_TRUE(input->looking());
  send(motion(650, 270, 50, -30));
  step(1);
  EXPECT_FLOAT_EQ(probe->frames.back().mx, 5.0f);
  EXPECT_FLOAT_EQ(probe->frames.back().my, 3.0f);
  step(60);
  EXPECT_FLOAT_EQ(probe->frames.back().mx, 0.0f);  // a movement counts in its own frame only
  EXPECT_NEAR(yaw(), 5.0f * look->v2_Sensitivity.x, 0.05f);
  EXPECT_NEAR(pitch_up(), 3.0f * look->v2_Sensitivity.y, 0.05f);
  send(button(SDL_BUTTON_RIGHT, false, 650, 270));
  send(motion(700, 270, 50, 0));
  step(20);
  EXPECT_NEAR(yaw(), 5.0f * look->v2_Sensitivity.x, 0.05f);

  // D now walks along the turned view's right.
  const Vec3 before = body->transform().position();
  send(key(SDL_SCANCODE_D, true));
  step(30);
  const Vec3 right = body->transform().position() - before;
  const Vec3 body_right = body->transform().right();
  EXPECT_GT(glm::dot(right, body_right), 0.4f);
  EXPECT_NEAR(glm::dot(right, body->transform().forward()), 0.0f, 0.02f);
}

TEST_F(Controls, KeysGiveAxesAndNamedKeysFrameByFrame) {
  struct Case {
    std::vector<SDL_Scancode> held;
    float h, v;
  };
  const Case cases[] = {
      {{SDL_SCANCODE_A}, -1, 0},
      {{SDL_SCANCODE_RIGHT}, 1, 0},
      {{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},   // both ways at once cancel out
      {{SDL_SCANCODE_W, SDL_SCANCODE_UP}, 0, 1},  // two keys one way are still one stick deflection
      {{SDL_SCANCODE_S, SDL_SCANCODE_LEFT}, -1, -1},
  };
  for (const Case& c : cases) {
    for (SDL_Scancode k : c.held) send(key(k, true));
    step(1);
    EXPECT_FLOAT_EQ(probe->frames.back().h, c.h);
    EXPECT_FLOAT_EQ(probe->frames.back().v, c.v);
    for (SDL_Scancode k : c.held) send(key(k, false));
    step(1);
    EXPECT_FLOAT_EQ(probe->frames.back().h, 0.0f);
    EXPECT_FLOAT_EQ(probe->frames.back().v, 0.0f);
  }
  // Keys go by their names, down for exactly one frame however long they are held.
  SDL_Event repeat = key(SDL_SCANCODE_LSHIFT, true);
  send(repeat);
  step(1);
  EXPECT_TRUE(probe->frames.back().shift_down);
  EXPECT_TRUE(plat::Input::current().key("left shift"));
  repeat.key.repeat = 1;
  send(repeat);
  step(1);
  EXPECT_FALSE(probe->frames.back().shift_down);
  send(key(SDL_SCANCODE_LSHIFT, false));
  step(1);
  EXPECT_TRUE(plat::Input::current().key_up("Left Shift"));
  // C, X and Z are also the store's stance keys.
  send(key(SDL_SCANCODE_C, true));
  step(1);
  EXPECT_TRUE(plat::Input::current().key_down("Crouch"));
  EXPECT_TRUE(plat::Input::current().key_down("C"));
  send(key(SDL_SCANCODE_C, false));
  step(1);
  EXPECT_TRUE(plat::Input::current().key_up("Crouch"));
}

TEST_F(Controls, ClicksActOnTheWidgetUnderThemOrTapTheWorld) {
  int clicks = 0;
  canvas_with_button(&clicks);
  step(1);
  // On the button: a click, and no world tap.
  send(button(SDL_BUTTON_LEFT, true, 150, 130));
  send(button(SDL_BUTTON_LEFT, false, 150, 130));
  step(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(taps.empty());
  // On the world: the finger tap with the camera's ray through that point.
  send(button(SDL_BUTTON_LEFT, true, 900, 500));
  send(button(SDL_BUTTON_LEFT, false, 900, 500));
  step(1);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_TRUE(taps[0].has_ray);
  const plat::Ray expect = camera->get<plat::Camera>()->screen_ray(Vec2(900, 500));
  EXPECT_LT(glm::length(taps[0].ray.direction - expect.direction), 1e-4f);
  // While looking, a click acts where the view looks: the screen centre.
  send(button(SDL_BUTTON_RIGHT, true, 150, 130));
  send(button(SDL_BUTTON_LEFT, true, 150, 130));
  send(button(SDL_BUTTON_LEFT, false, 150, 130));
  send(button(SDL_BUTTON_RIGHT, false, 150, 130));
  step(1);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[1].screen_point, Vec2(640, 360));
  // Two fingers are two pointers: each quick touch is its own tap, at its own place.
  send(finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f));
  send(finger(SDL_FINGERUP, 12, 0.75f, 0.5f));
  send(finger(SDL_FINGERUP, 11, 0.25f, 0.5f));
  step(1);
  ASSERT_EQ(taps.size(), 4u);
  EXPECT_EQ(taps[2].screen_point, Vec2(960, 360));
  EXPECT_EQ(taps[3].screen_point, Vec2(320, 360));
}

TEST_F(Controls, TypingGoesToTheFocusedFieldAndPausesTheKeys) {
  GameObject* c = world().create("UI");
  c->add<plat::Canvas>();
  GameObject* f = world().create("Field", c);
  auto* rt = f->add<plat::RectTransform>();
  rt->anchor_min = rt->anchor_max = rt->pivot = Vec2(0, 0);
  rt->size_delta = Vec2(300, 60);
  f->add<plat::Image>();
  auto* field = f->add<plat::InputField>();
  step(1);
  send(button(SDL_BUTTON_LEFT, true, 20, 20));
  send(button(SDL_BUTTON_LEFT, false, 20, 20));
  step(1);
  ASSERT_TRUE(field->focused());

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "Wu 店");
  send(key(SDL_SCANCODE_W, true));  // the W of the typed text: not a step forward
  send(text);
  send(key(SDL_SCANCODE_W, false));
  send(key(SDL_SCANCODE_BACKSPACE, true));
  send(key(SDL_SCANCODE_BACKSPACE, false));
  step(1);
  EXPECT_EQ(field->text(), "Wu ");
  EXPECT_FLOAT_EQ(probe->frames.back().v, 0.0f);
  send(key(SDL_SCANCODE_RETURN, true));
  step(1);
  EXPECT_FALSE(field->focused());
  send(key(SDL_SCANCODE_RETURN, false));
  send(key(SDL_SCANCODE_W, true));
  step(1);
  EXPECT_FLOAT_EQ(probe->frames.back().v, 1.0f);
}

}  // namespace
}  // namespace frontendtest
