#pragma once
// Text to pixels on the CPU. A text is split into lines at '\n'; each line gets Unicode bidi levels,
// is cut into runs of one face, script and direction (the first face of the fallback chain with the
// glyph), and every run is shaped and rendered by SDL_ttf. Runs are placed in visual order on a common
// baseline. The result is a coverage image: glyphs are white and take their colour when drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"

namespace eng {

// Which regional forms Han characters take. automatic: Japanese when the text has kana, Korean when it
// has hangul, else by the device language, else Chinese.
enum class HanForm { automatic, chinese, japanese, korean };

struct TextStyle {
  int pixelSize = 40;
  TextAlignment alignment = TextAlignment::left;
  float lineSpacing = 1;
  HanForm hanForm = HanForm::automatic;
};

struct TextLine {
  int x = 0;         // left end in the box
  int width = 0;
  int baseline = 0;  // below the box top
};

struct TextImage {
  int width = 0, height = 0;   // buffer size; zero when nothing can be drawn
  std::vector<uint8_t> alpha;  // coverage, row 0 at the top (empty from measureText)
  // The layout box inside the buffer: the widest line by the line boxes of the primary face. Ink that
  // reaches beyond it (accents, deep marks) lies in the buffer's margin around it.
  IntRect box;
  int ascent = 0;      // primary face: first baseline below the box top
  int lineHeight = 0;  // primary face: ascent plus descent
  int lineStep = 0;    // baseline to baseline
  std::vector<TextLine> lines;

  uint8_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height || alpha.empty() ? 0 : alpha[size_t(y) * width + x];
  }
};

// The box and lines the raster would have, without drawing.
TextImage measureText(std::string_view utf8, const TextStyle& style);
TextImage rasterizeText(std::string_view utf8, const TextStyle& style);
// Advance width in pixels of c alone in the face that would draw it; 0 when no face has it.
int glyphAdvance(char32_t c, int pixelSize);

// Invalid bytes decode to U+FFFD.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

// Bidi embedding levels of one line (the implicit rules, no explicit embeddings): even left to right,
// odd right to left. The paragraph level comes from the first strong character (left to right if none).
std::vector<uint8_t> bidiLevels(std::u32string_view line, int* paragraphLevel = nullptr);
// Logical indices in visual order, left to right, for levels of one line.
std::vector<int> visualOrder(const std::vector<uint8_t>& levels);

}  // namespace eng
