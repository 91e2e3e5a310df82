#pragma once
// Toasts: each call puts a copy of the toast template as the last child of the toast panel, writes the
// text into the label at the copy's first child's first child, and plays sound 5. Several can show at
// once; the template animates and removes itself, this never removes a toast.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class NotificationHandler : public plat::Component {
  PLAT_COMPONENT(NotificationHandler)

  plat::Ref<plat::GameObject> notifyContent;  // the panel toasts are placed in (scene)
  plat::Ref<plat::GameObject> notifyPrefab;   // the toast template (scene)

  void ShowNotification(const std::string& text);
};

}  // namespace game
