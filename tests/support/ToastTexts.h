#pragma once
// The texts of the toasts on show, oldest first: each toast under the panel holds its panel, whose first
// child carries the Text. A missing panel, or a toast not built that way, yields no text.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace testsupport {

inline std::vector<std::string> toast_texts(const plat::GameObject* panel) {
  std::vector<std::string> out;
  if (!panel) return out;
  for (const plat::GameObject* toast : panel->children()) {
    const plat::GameObject* inner = toast ? toast->child(0) : nullptr;
    const plat::GameObject* label = inner ? inner->child(0) : nullptr;
    if (const plat::Text* text = label ? label->get<plat::Text>() : nullptr) out.push_back(text->text);
  }
  return out;
}

}  // namespace testsupport
