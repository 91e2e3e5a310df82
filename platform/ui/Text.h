#pragma once
// A text label. The text is kept exactly as the game wrote it, U+0000 characters included (they are
// part of the game's texts and are drawn as nothing). With rich text on, <color=#RRGGBB>...</color>
// (also #RGB, #RRGGBBAA, a colour name, or the value in quotes) colours a part; tags nest; a tag
// that is not well formed is shown as it is written.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEnumCodec.h"

namespace plat {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
inline constexpr EnumNames<TextAlign, 9> kTextAlignNames{{{"top-left", TextAlign::TopLeft},
                                                          {"top", TextAlign::Top},
                                                          {"top-right", TextAlign::TopRight},
                                                          {"left", TextAlign::Left},
                                                          {"center", TextAlign::Center},
                                                          {"right", TextAlign::Right},
                                                          {"bottom-left", TextAlign::BottomLeft},
                                                          {"bottom", TextAlign::Bottom},
                                                          {"bottom-right", TextAlign::BottomRight}}};
template <>
struct Codec<TextAlign> : NamedEnumCodec<TextAlign, kTextAlignNames> {};

// A piece of text drawn in one colour (line breaks stay in the text).
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

class Text : public Graphic {
 public:
  PLAT_COMPONENT(Text)
  Text() { raycast_target = false; }

  std::string text;
  float font_size = 24;
  TextAlign alignment = TextAlign::TopLeft;
  bool rich_text = true;

  // What is drawn: colour runs without the tags and without U+0000. Parsed again only when the text,
  // the colour or rich_text changed since the last call, so a long text costs its parse once; the
  // same pointer comes back until then.
  const std::shared_ptr<const std::vector<TextRun>>& runs() const;
  std::string visible_text() const;

  static std::vector<TextRun> parse(std::string_view text, Color base, bool rich);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red"; nothing when it is none of them.
  static std::optional<Color> parse_color(std::string_view value);

 private:
  struct Parsed {
    std::string text;
    Color color;
    bool rich = true;
    std::shared_ptr<const std::vector<TextRun>> runs;
  };
  mutable Parsed parsed_;
};

}  // namespace plat
