/*
 * Collects SDL events between input phases and hands them over as one InputFrame. handle() queues
 * key, pointer and text events in order, but keeps held movement keys and captured mouse motion as
 * state; poll() appends the queue, empties it and adds the axes computed from that state. The sets
 * of held keys and the mouse flag pair each press with one release, which also lets release_all()
 * end whatever they still hold.
 */
#include "frontend/SdlInput.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "frontend/SdlWindow.h"
#include "platform/render/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"

namespace frontend {
namespace {

int move_sign(SDL_Scancode s, bool horizontal) {
  switch (s) {
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
      return horizontal ? 1 : 0;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
      return horizontal ? -1 : 0;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
      return horizontal ? 0 : 1;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
      return horizontal ? 0 : -1;
    default:
      return 0;
  }
}

bool is_move_key(SDL_Scancode s) { return move_sign(s, true) != 0 || move_sign(s, false) != 0; }

// The stance keys of the store (the on-screen STAND, CROUCH and lying-down keys) on the keyboard.
const char* stance_key(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_C:
      return "Crouch";
    case SDL_SCANCODE_X:
      return "Stand";
    case SDL_SCANCODE_Z:
      return "Prone";
    default:
      return nullptr;
  }
}

}  // namespace

bool SdlInput::typing() { return plat::Ui::current().focused() != nullptr; }

// SDL gives mouse positions in window units, which differ from pixels on dense displays: in a
// window 800 units and 1600 pixels wide, x = 100 becomes 200.
plat::Vec2 SdlInput::point(int x, int y) const {
  const plat::Vec2 p(static_cast<float>(x), static_cast<float>(y));
  return window_ ? window_->to_pixels(p) : p;
}

plat::Vec2 SdlInput::screen_centre() const { return plat::Screen::size() * 0.5f; }

void SdlInput::set_looking(bool on) {
  if (looking_ == on) return;
  looking_ = on;
  if (window_) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

// Numbers start at 1 because 0 is the mouse. If fingers 1 and 2 are down and 1 lifts, the next
// touch gets 1 while the other stays 2.
int SdlInput::finger_pointer(SDL_FingerID id) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  // The lowest pointer number no finger holds now.
  int p = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [p](const auto& f) { return f.second == p; })) ++p;
  fingers_[id] = p;
  return p;
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: {
      // Only Backspace in a text field acts on repeats; other held keys count as one press until
      // released.
      if (e.key.repeat) {
        if (typing() && e.key.keysym.sym == SDLK_BACKSPACE) queued_.text(plat::TextEdit::Backspace);
        break;
      }
      if (typing()) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) queued_.text(plat::TextEdit::Backspace);
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          queued_.text(plat::TextEdit::Submit);
        break;
      }
      if (is_move_key(e.key.keysym.scancode)) moves_held_.insert(e.key.keysym.scancode);
      // One key can press two names, as C gives "C" and "Crouch". A name already held is not
      // pressed again.
      for (std::string name :
           {std::string(SDL_GetKeyName(e.key.keysym.sym)),
            std::string(stance_key(e.key.keysym.scancode) ? stance_key(e.key.keysym.scancode) : "")})
        if (!name.empty() && keys_held_.insert(name).second) queued_.key_down(name);
      break;
    }
    case SDL_KEYUP: {
      moves_held_.erase(e.key.keysym.scancode);
      // Runs while typing too, so a key pressed before the field took the focus is still let go. A
      // key pressed only while typing was not recorded, so its release reports nothing.
      for (std::string name :
           {std::string(SDL_GetKeyName(e.key.keysym.sym)),
            std::string(stance_key(e.key.keysym.scancode) ? stance_key(e.key.keysym.scancode) : "")})
        if (!name.empty() && keys_held_.erase(name)) queued_.key_up(name);
      break;
    }
    case SDL_TEXTINPUT:
      if (typing()) queued_.text(plat::TextEdit::Insert, e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
      if (e.button.button == SDL_BUTTON_RIGHT) {
        set_looking(true);
      } else if (e.button.button == SDL_BUTTON_LEFT && !mouse_down_) {
        mouse_down_ = true;
        queued_.pointer_down(kMousePointer, looking_ ? screen_centre() : point(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button == SDL_BUTTON_RIGHT) {
        set_looking(false);
      } else if (e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
        mouse_down_ = false;
        queued_.pointer_up(kMousePointer, looking_ ? screen_centre() : point(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (looking_) {
        look_ += plat::Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
      } else if (mouse_down_) {
        queued_.pointer_move(kMousePointer, point(e.motion.x, e.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already handled
      // Finger positions come as fractions of the window: (0.5, 0.25) on a 1600 by 900 screen is
      // (800, 225).
      const plat::Vec2 p = plat::Vec2(e.tfinger.x, e.tfinger.y) * plat::Screen::size();
      const int id = finger_pointer(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) queued_.pointer_down(id, p);
      if (e.type == SDL_FINGERMOTION) queued_.pointer_move(id, p);
      if (e.type == SDL_FINGERUP) {
        queued_.pointer_up(id, p);
        // Frees the pointer number only after its release has been queued.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_all();
      break;
    default:
      break;
  }
}

// Once the focus is gone the real release events may not arrive, so they are queued here and go
// out with the next poll().
void SdlInput::release_all() {
  for (const std::string& k : keys_held_) queued_.key_up(k);
  keys_held_.clear();
  moves_held_.clear();
  if (mouse_down_) queued_.pointer_up(kMousePointer, screen_centre());
  mouse_down_ = false;
  set_looking(false);
  look_ = plat::Vec2(0, 0);
}

void SdlInput::poll(plat::InputFrame& frame, std::int64_t) {
  frame.append(queued_);
  queued_.clear();
  const bool type_now = typing();
  if (window_ && type_now != text_input_on_) {
    // The phone's on-screen keyboard comes and goes with this.
    if (type_now)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  text_input_on_ = type_now;
  // Held movement keys are remembered while typing, so movement resumes afterwards if they are
  // still down.
  if (!type_now) {
    int h = 0, v = 0;
    for (SDL_Scancode s : moves_held_) {
      h += move_sign(s, true);
      v += move_sign(s, false);
    }
    // Opposite keys cancel, as A and D sum to 0 and set no axis; D and Right sum to 2, which still
    // gives 1.
    if (h) frame.axis("Horizontal", static_cast<float>(h > 0 ? 1 : -1));
    if (v) frame.axis("Vertical", static_cast<float>(v > 0 ? 1 : -1));
  }
  if (look_.x != 0.0f) frame.axis("Mouse X", look_.x * kMouseAxisPerPixel);
  // SDL's y grows downwards, so 20 pixels down gives -2.
  if (look_.y != 0.0f) frame.axis("Mouse Y", -look_.y * kMouseAxisPerPixel);
  // Cleared so that each movement counts in one frame only.
  look_ = plat::Vec2(0, 0);
}

}  // namespace frontend
