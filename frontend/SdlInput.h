#pragma once
// The window's input for the input service, from SDL events:
//   WASD and the arrow keys   -> axes "Horizontal" (A/D, left/right) and "Vertical" (S/W, down/up)
//   holding the right button  -> the mouse is captured and its movement feeds "Mouse X" / "Mouse Y"
//                                (0.1 per pixel, right and up positive); left clicks then act at the
//                                screen centre, where the view looks
//   left button               -> pointer 0: a click on the interface acts on the widget under it, a
//                                click on the world raises the finger tap with its screen ray
//   touch                     -> pointers 1, 2, ... (the on-screen stick and look pad follow them)
//   every key                 -> a key by its SDL name ("Left Shift", "Space", "C", "F3"); C, X and Z
//                                also press the store's stance keys "Crouch", "Stand" and "Prone"
//   typing                    -> the focused text field (keys and movement pause meanwhile)
// Events are taken as they come and handed over in the next input phase, in order.
#include <cstdint>
#include <map>
#include <set>

#include <SDL2/SDL_events.h>

#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace frontend {

class SdlWindow;

class SdlInput : public plat::InputSource {
 public:
  static constexpr float kMouseAxisPerPixel = 0.1f;
  static constexpr int kMousePointer = 0;

  // Without a window (tests) points are taken as pixels and the mouse is never really captured.
  explicit SdlInput(SdlWindow* window) : window_(window) {}

  void handle(const SDL_Event& e);
  void poll(plat::InputFrame& frame, std::int64_t now_ns) override;
  bool looking() const { return looking_; }
  // Lets go of everything held (the window lost the focus).
  void release_all();

 private:
  plat::Vec2 point(int x, int y) const;
  plat::Vec2 screen_centre() const;
  void set_looking(bool on);
  int finger_pointer(SDL_FingerID id);
  static bool typing();

  SdlWindow* window_;
  plat::InputFrame queued_;
  std::set<SDL_Scancode> moves_held_;
  std::set<std::string> keys_held_;
  plat::Vec2 look_{0, 0};  // mouse movement since the last poll, pixels
  bool looking_ = false;
  bool mouse_down_ = false;
  bool text_input_on_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace frontend
