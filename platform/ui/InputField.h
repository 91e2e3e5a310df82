#pragma once
// A one-line text field. A click focuses it; what the player types then goes into it, filtered by the
// content type and the character limit; Submit, or pressing anywhere else, ends the edit.
//   set_text from code is taken as it is (no filter: the game writes "INVALID PRICE" into a number
//   field) and notifies on_value_changed when the text changes; set_text_without_notify does not.
//   on_end_edit fires with the text when an edit ends.
// The field shows its text through its text label and shows the placeholder while it is empty.
#include <string>
#include <string_view>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEnumCodec.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Graphic;
class Text;

enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Custom };
inline constexpr EnumNames<ContentType, 5> kContentTypeNames{{{"standard", ContentType::Standard},
                                                              {"integer", ContentType::Integer},
                                                              {"decimal", ContentType::Decimal},
                                                              {"alphanumeric", ContentType::Alphanumeric},
                                                              {"custom", ContentType::Custom}}};
template <>
struct Codec<ContentType> : NamedEnumCodec<ContentType, kContentTypeNames> {};

class InputField : public Selectable {
 public:
  PLAT_COMPONENT(InputField)

  // Integer: digits and a leading '-'; Decimal: also one '.'; Alphanumeric: ASCII letters and digits;
  // Custom: only the characters of allowed_characters.
  ContentType content_type = ContentType::Standard;
  std::string allowed_characters;
  int character_limit = 0;  // characters (not bytes); 0: no limit
  Ref<Text> text_component;
  Ref<Graphic> placeholder;
  UiEvent<std::string> on_value_changed;
  UiEvent<std::string> on_end_edit;

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  void set_text_without_notify(std::string value);

  // Typing, as the player does it (ignored unless the field is interactable and shown).
  void type_text(std::string_view typed);
  void backspace();
  void end_edit();
  bool focused() const;

  void on_pointer_click(const PointerEvent&) override;
  void on_enable() override;

 private:
  bool accepts(std::string_view ch, const std::string& so_far) const;
  void refresh_view();

  std::string text_;
};

}  // namespace plat
