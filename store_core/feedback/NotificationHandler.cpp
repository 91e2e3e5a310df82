/*
 * Logs a toast's text, copies the template under the panel, fills in the copy's label and then
 * asks the hub's sound player for sound 5. Logging comes first, so the text is on record even when
 * no toast can be made. A missing template, panel or label is reported as an error and does not
 * stop the sound.
 */
#include "store_core/feedback/NotificationHandler.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"

namespace game {

PLAT_REFLECT(NotificationHandler) {
  t.field("notifyContent", &NotificationHandler::notifyContent)
      .required()
      .field("notifyPrefab", &NotificationHandler::notifyPrefab)
      .required();
  t.method("ShowNotification", &NotificationHandler::ShowNotification);
}

namespace {

// The toast's text for the log, on one line: U+0000 (some toasts end with it) and other control
// characters escaped.
std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

void NotificationHandler::ShowNotification(const std::string& text) {
  plat::Log::info("toast \"" + shown(text) + "\"");
  if (!notifyPrefab || !notifyContent) {
    plat::Log::error("NotificationHandler: no toast template or panel; the toast '" + text +
                     "' is not shown");
  } else {
    plat::GameObject* toast = object().world().instantiate(*notifyPrefab, notifyContent.get());
    plat::GameObject* panel = toast->child(0);
    plat::Text* label = panel && panel->child(0) ? panel->child(0)->get<plat::Text>() : nullptr;
    if (label)
      label->text = text;
    else
      plat::Log::error("NotificationHandler: the toast template has no text at child 0 of child 0");
  }
  // Outside the else, so the sound plays even if the toast failed; without a hub or a sound player
  // it is skipped silently.
  if (GlobalVariables* hub = GlobalVariables::hub(); hub && hub->sfxHandler) hub->sfxHandler->playSFX(5);
}

}  // namespace game
