/*
 * Splits marked-up text into coloured runs and caches the result. parse() scans the string with a
 * stack of open colour tags, using parse_color() for hex and named colours. runs() parses again
 * when the text, colour or rich flag has changed, and visible_text() joins the runs without the
 * recognised tags.
 */
#include "platform/ui/Text.h"

#include <array>
#include <cctype>
#include <utility>

namespace plat {
namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only s is lowered, so prefix must be given in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

Color rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

PLAT_REFLECT(Text) {
  t.field("text", &Text::text)
      .field("color", &Text::color)
      .field("raycastTarget", &Text::raycast_target)
      .field("fontSize", &Text::font_size)
      .field("alignment", &Text::alignment)
      .field("richText", &Text::rich_text);
}

const std::shared_ptr<const std::vector<TextRun>>& Text::runs() const {
  // The stored inputs are the cache key. A rebuild makes a new vector instead of editing the old
  // one, so a holder of a copied pointer keeps its runs intact.
  if (!parsed_.runs || parsed_.text != text || !(parsed_.color == color) || parsed_.rich != rich_text) {
    parsed_.runs = std::make_shared<const std::vector<TextRun>>(parse(text, color, rich_text));
    parsed_.text = text;
    parsed_.color = color;
    parsed_.rich = rich_text;
  }
  return parsed_.runs;
}

std::string Text::visible_text() const {
  std::string out;
  for (auto& r : *runs()) out += r.text;
  return out;
}

std::optional<Color> Text::parse_color(std::string_view v) {
  if (!v.empty() && v[0] == '#') {
    std::string_view h = v.substr(1);
    for (char c : h)
      if (hex(c) < 0) return std::nullopt;
    if (h.size() == 3 || h.size() == 4) {
      float ch[4] = {1, 1, 1, 1};
      // Repeats the digit: f is 15 * 17 = 255 and 8 is 136, the same as ff and 88. Alpha stays 1
      // when absent.
      for (std::size_t i = 0; i < h.size(); ++i) ch[i] = hex(h[i]) * 17 / 255.0f;
      return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    if (h.size() == 6 || h.size() == 8) {
      float ch[4] = {1, 1, 1, 1};
      for (std::size_t i = 0; i < h.size() / 2; ++i)
        ch[i] = (hex(h[2 * i]) * 16 + hex(h[2 * i + 1])) / 255.0f;
      return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    return std::nullopt;
  }
  static const std::array<std::pair<std::string_view, Color>, 14> names{{
      {"black", rgb(0, 0, 0)},
      {"blue", rgb(0, 0, 255)},
      {"cyan", rgb(0, 255, 255)},
      {"gray", rgb(128, 128, 128)},
      {"grey", rgb(128, 128, 128)},
      {"green", rgb(0, 128, 0)},
      {"lime", rgb(0, 255, 0)},
      {"magenta", rgb(255, 0, 255)},
      {"orange", rgb(255, 165, 0)},
      {"purple", rgb(128, 0, 128)},
      {"red", rgb(255, 0, 0)},
      {"white", rgb(255, 255, 255)},
      {"yellow", rgb(255, 255, 0)},
      {"clear", Color{0, 0, 0, 0}},
  }};
  for (auto& [name, c] : names)
    if (v.size() == name.size() && starts_with_nocase(v, name)) return c;
  return std::nullopt;
}

// A colour tag that is unclosed or names an unknown colour stays in the text as typed, as does a
// closing tag with none open. The text abc with a red tag around b gives three runs: base, red,
// base.
std::vector<TextRun> Text::parse(std::string_view text, Color base, bool rich) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string piece;
  auto current = [&] { return stack.empty() ? base : stack.back(); };
  auto flush = [&] {
    if (piece.empty()) return;
    // Neighbouring pieces of equal colour merge, so a red tag inside red adds no run.
    if (!runs.empty() && runs.back().color == current())
      runs.back().text += piece;
    else
      runs.push_back(TextRun{piece, current()});
    piece.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (rich && c == '<') {
      const std::string_view rest = text.substr(i);
      if (starts_with_nocase(rest, "<color=")) {
        const std::size_t close = rest.find('>');
        if (close != std::string_view::npos) {
          std::string_view value = rest.substr(7, close - 7);
          // The size check keeps a lone quote from being stripped as a pair.
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
              value.back() == value.front())
            value = value.substr(1, value.size() - 2);
          if (auto col = parse_color(value)) {
            // Flushes before the push because piece belongs to the colour in force until now; the
            // closing tag flushes before its pop for the same reason.
            flush();
            stack.push_back(*col);
            i += close + 1;
            continue;
          }
        }
      } else if (!stack.empty() && starts_with_nocase(rest, "</color>")) {
        flush();
        stack.pop_back();
        i += 8;
        continue;
      }
    }
    if (c != '\0') piece.push_back(c);
    ++i;
  }
  flush();
  return runs;
}

}  // namespace plat
