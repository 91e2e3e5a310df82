#pragma once
// Lights the Outline on its object while a camera's view ray meets the object (or, with
// `include_children`, one of its children). The ray starts at the camera and runs along its viewing
// direction as far as the camera sees; it is cast once per camera in the late phase of each frame
// by the RenderService, which takes the ray-cast function from whoever owns physics.
// With no camera set it uses Camera::main(); a set camera that is gone or hidden sees nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"

namespace plat {

class HoverTrigger : public Component {
 public:
  PLAT_COMPONENT(HoverTrigger)

  Ref<Camera> camera;
  bool include_children = true;

  // Whether the last late phase saw the object.
  bool hovered() const { return live_.hovered; }
  // The camera this trigger looks through now (nullptr when none can see); `main_camera` is
  // Camera::main(), looked up once per pass by the caller (it walks the whole scene).
  Camera* viewing_camera(Camera* main_camera) const;
  // Called by the RenderService with the object its ray met (nullptr for none).
  void apply_hit(const GameObject* hit);

  void on_enable() override;
  void on_disable() override;

 private:
  struct Live {
    bool hovered = false;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  } live_;
};

}  // namespace plat
