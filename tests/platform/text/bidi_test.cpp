/*
 * Checks the reordering of mixed left-to-right and right-to-left text, and the UTF-8 conversion it
 * rests on. Lines are decoded to code points, given levels, put in drawing order and encoded again
 * for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/text_raster.h"

using namespace eng;

namespace {

std::string visual(const std::string& logical, int* para = nullptr) {
  std::u32string text = decodeUtf8(logical);
  std::u32string out;
  // Each entry is an index into the logical text, so a purely Hebrew word of three letters yields
  // 2, 1, 0.
  for (int i : visualOrder(bidiLevels(text, para))) out.push_back(text[i]);
  return encodeUtf8(out);
}

TEST(Bidi, VisualOrderOfMixedLines) {
  struct Case {
    const char* logical;
    const char* visual;  // left to right as drawn
    // 0 is left-to-right and 1 right-to-left. Digits do not decide it: "123" before Hebrew still
    // gives 1.
    int paragraph;
  };
  const Case cases[] = {
      {"Exit the game.", "Exit the game.", 0},
      {"אבג", "גבא", 1},
      {"צא מהמשחק.", ".קחשמהמ אצ", 1},
      {"אבג 123", "123 גבא", 1},
      {"אבג 1,000.50 דה", "הד 1,000.50 גבא", 1},
      {"123 אבג", "גבא 123", 1},
      {"אבג abc def דהו", "והד abc def גבא", 1},
      {"Exit יציאה", "Exit האיצי", 0},
      {"abc אבג דהו def", "abc והד גבא def", 0},
      {"אתה בטוח ?", "? חוטב התא", 1},
      {"هل أنت متأكد ؟", "؟ دكأتم تنأ له", 1},
      {"عدد 12 و 3", "3 و 12 ددع", 1},
      {"سعر ٤٥", "٤٥ رعس", 1},
      {"abc 12 אבג", "abc 12 גבא", 0},
      {"", "", 0},
      {"123", "123", 0},
  };
  for (const Case& c : cases) {
    // Neither direction is -1, so a result that was never written fails.
    int para = -1;
    EXPECT_EQ(visual(c.logical, &para), c.visual) << c.logical;
    EXPECT_EQ(para, c.paragraph) << c.logical;
  }
}

TEST(Bidi, MarksKeepTheLevelOfTheirBase) {
  // Hebrew points and Arabic vowel signs must stay inside their right-to-left word.
  std::u32string he = decodeUtf8("abc יְצִיאָה");
  auto levels = bidiLevels(he);
  // Starts at 4 to skip "abc" and the space.
  for (size_t i = 4; i < he.size(); ++i) EXPECT_EQ(levels[i], 1) << i;
  std::u32string ar = decodeUtf8("نَعَم");
  for (uint8_t l : bidiLevels(ar)) EXPECT_EQ(l, 1);
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
  std::string s = "Aж中😀";
  EXPECT_EQ(encodeUtf8(decodeUtf8(s)), s);
  EXPECT_EQ(decodeUtf8(s).size(), 4u);
  // The literal is split because b is a hex digit and would join the \xc3 escape. The cut-off
  // three-byte sequence at the end yields one replacement per byte.
  std::u32string bad = decodeUtf8(std::string("a\xff\xc3") + "b\xe4\xb8");
  EXPECT_EQ(bad, (std::u32string{U'a', 0xFFFD, 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  // Overlong encodings and surrogates are not characters.
  EXPECT_EQ(decodeUtf8("\xc0\xaf")[0], char32_t(0xFFFD));
  EXPECT_EQ(decodeUtf8("\xed\xa0\x80")[0], char32_t(0xFFFD));
}

}  // namespace
