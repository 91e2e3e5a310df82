/*
 * Edits the text of a field as UTF-8 and keeps its label and placeholder in step. Typing and
 * backspace build a new string and hand it to set_text(), which stores it, refreshes the view and
 * then notifies listeners. Focus is held by Ui, not here, so starting and ending an edit go
 * through it.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace plat {
namespace {
// Length in bytes of the UTF-8 character that starts with `lead` (1 for a broken byte).
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}
std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  // A character cut off at the end still counts as one, as the step just runs past the size.
  for (std::size_t i = 0; i < s.size(); i += utf8_length(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}
}  // namespace

PLAT_REFLECT(InputField) {
  t.field("interactable", &InputField::interactable)
      .field("text", &InputField::text_)
      .field("contentType", &InputField::content_type)
      .field("allowedCharacters", &InputField::allowed_characters)
      .field("characterLimit", &InputField::character_limit)
      .field("textComponent", &InputField::text_component)
      .field("placeholder", &InputField::placeholder)
      .field("onValueChanged", &InputField::on_value_changed)
      .field("onEndEdit", &InputField::on_end_edit);
}

void InputField::set_text(std::string value) {
  // Stops a listener that sets the same text again from notifying without end.
  if (value == text_) return;
  text_ = std::move(value);
  refresh_view();
  on_value_changed.invoke(text_);
}

void InputField::set_text_without_notify(std::string value) {
  text_ = std::move(value);
  refresh_view();
}

// Needs a non-empty ch holding one character. so_far includes what the same call has already
// accepted, so typing "1.2.3" into an empty decimal field gives "1.23".
bool InputField::accepts(std::string_view ch, const std::string& so_far) const {
  const std::size_t position = char_count(so_far);
  const unsigned char c = static_cast<unsigned char>(ch[0]);
  const bool ascii = ch.size() == 1;
  switch (content_type) {
    case ContentType::Standard:
      return c >= 0x20 || !ascii;  // no control characters (tabs, line breaks, U+0000)
    case ContentType::Integer:
      return ascii && (std::isdigit(c) || (c == '-' && position == 0));
    case ContentType::Decimal:
      return ascii && (std::isdigit(c) || (c == '-' && position == 0) ||
                       (c == '.' && so_far.find('.') == std::string::npos));
    case ContentType::Alphanumeric:
      return ascii && std::isalnum(c);
    case ContentType::Custom:
      return allowed_characters.find(ch) != std::string::npos;
  }
  return false;
}

void InputField::type_text(std::string_view typed) {
  if (!interactable || !active_and_enabled()) return;
  std::string next = text_;
  for (std::size_t i = 0; i < typed.size();) {
    // Cut to the bytes left, so a broken last character does not read past the end.
    const std::size_t len = std::min(utf8_length(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view ch = typed.substr(i, len);
    i += len;
    // Refused characters do not use up the limit: with a limit of 3, an integer field holding "12"
    // and given "a34" becomes "123".
    if (character_limit > 0 && char_count(next) >= static_cast<std::size_t>(character_limit)) break;
    if (accepts(ch, next)) next.append(ch);
  }
  // One call for the whole input, so listeners hear of it once, or not at all if nothing was
  // accepted.
  set_text(std::move(next));
}

void InputField::backspace() {
  if (!interactable || !active_and_enabled() || text_.empty()) return;
  // Steps back over continuation bytes to the start of the last character: for the bytes 61 C3 A9,
  // cut goes from 2 to 1 and both bytes of the accented letter go.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  set_text(text_.substr(0, cut));
}

void InputField::end_edit() {
  Ui& ui = Ui::current();
  if (ui.focused() == this) ui.focus(nullptr);  // ends the edit and fires on_end_edit
}

bool InputField::focused() const { return Ui::current().focused() == this; }

void InputField::on_pointer_click(const PointerEvent&) {
  if (interactable) Ui::current().focus(this);
}

// Shows text that was set without passing through the setters, such as a value loaded from the
// scene.
void InputField::on_enable() { refresh_view(); }

void InputField::refresh_view() {
  if (Text* t = text_component.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

}  // namespace plat
