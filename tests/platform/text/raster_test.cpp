#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/fonts.h"
#include "platform/render/text_raster.h"

using namespace eng;

namespace {

struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  long count = 0;
  bool any() const { return count > 0; }
};

// Pixels with more than half coverage inside a rectangle of the image.
Ink inkIn(const TextImage& img, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
      if (img.at(x, y) > 128) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
        ++ink.count;
      }
  return ink;
}
Ink inkOf(const TextImage& img) { return inkIn(img, 0, 0, img.width, img.height); }

TextImage draw(const std::string& text, int px = 40, TextAlignment a = TextAlignment::left) {
  TextStyle style;
  style.pixelSize = px;
  style.alignment = a;
  return rasterizeText(text, style);
}

// The widest run of empty columns strictly inside the ink: the space between two words.
std::pair<int, int> widestGap(const TextImage& img) {
  Ink ink = inkOf(img);
  std::pair<int, int> best{0, 0};
  int start = -1;
  for (int x = ink.minX; x <= ink.maxX + 1; ++x) {
    bool empty = x > ink.maxX || !inkIn(img, x, 0, x + 1, img.height).any();
    if (empty && start < 0) start = x;
    if (!empty && start >= 0) {
      if (x - start > best.second - best.first) best = {start, x};
      start = -1;
    }
  }
  return best;
}

const std::string& familyFor(char32_t c) {
  Fonts& f = Fonts::get();
  static const std::string none;
  int face = f.faceFor(c);
  return face < 0 ? none : f.faces()[face].family;
}

TEST(Fonts, ChainCoversEveryScriptOfTheServiceTexts) {
  Fonts& fonts = Fonts::get();
  EXPECT_TRUE(fonts.uncovered().empty());
  ASSERT_FALSE(fonts.chain().empty());
  EXPECT_EQ(fonts.faces()[fonts.chain()[0]].family, "Comfortaa");
  EXPECT_TRUE(fonts.shaping());
  struct Case {
    char32_t c;
    const char* family;  // the face a letter of the script must come from
  };
  const Case cases[] = {{U'E', "Comfortaa"},        {U'ễ', "Comfortaa"},        {U'Ж', "Andika"},
                        {U'ї', "Andika"},           {U'Ω', "Comfortaa"},        {U'ع', "Noto Sans Arabic"}, {U'ש', "Noto Sans Hebrew"},
                        {U'ก', "Noto Sans Thai"},   {U'游', "Noto Sans CJK"},   {U'ゲ', "Noto Sans CJK"},
                        {U'게', "Noto Sans CJK"}};
  for (const Case& c : cases)
    EXPECT_EQ(familyFor(c.c).rfind(c.family, 0), 0u) << "U+" << std::hex << unsigned(c.c) << " " << familyFor(c.c);
  // Japanese text takes the Japanese forms of Han; other Han text the Chinese ones.
  int han = fonts.faceFor(U'出');
  EXPECT_NE(fonts.japaneseVariant(han), han);
  EXPECT_NE(fonts.koreanVariant(han), han);
}

TEST(TextRaster, EveryScriptOfTheServiceTextsDraws) {
  const char* texts[] = {
      "Exit the game.",  "Thoát khỏi trò chơi.", "Выйти из игры",      "Είσαι σίγουρος ότι θέλεις να παραιτηθείς ?",
      "نعم",             "الخروج من اللعبة.",    "צא מהמשחק.",         "יְצִיאָה",
      "ออกจากเกม.",      "คุณต้องการออกไปข้างนอกจริงๆเหรอ ?", "退出游戏.", "你真的想出去嗎 ?",
      "ゲームを終了する.", "게임을 종료하십시오.",  "Ukončete hru. Wyjdź z gry. Oyundan çıkın.",
  };
  for (const char* t : texts) {
    TextImage img = draw(t);
    Ink ink = inkOf(img);
    ASSERT_TRUE(ink.any()) << t;
    EXPECT_GT(ink.maxX - ink.minX, 20) << t;
    // The box is the measured one; only ink that overhangs it widens the buffer.
    TextImage m = measureText(t, TextStyle{40});
    EXPECT_EQ(m.box.w, img.box.w) << t;
    EXPECT_EQ(m.box.h, img.box.h) << t;
    EXPECT_LE(img.box.x + img.box.w, img.width) << t;
    EXPECT_GE(ink.minX, img.box.x - 8) << t;
    EXPECT_LE(ink.maxX, img.box.x + img.box.w + 8) << t;
  }
}

TEST(TextRaster, ArabicLettersAreJoined) {
  // Zero-width non-joiners force the isolated forms, which are wider than the joined word.
  int joined = draw("استمر").box.w;
  int isolated = draw("ا\u200Cس\u200Cت\u200Cم\u200Cر").box.w;
  EXPECT_LT(joined, isolated * 0.9);
}

TEST(TextRaster, RightToLeftPutsTheFirstWordOnTheRight) {
  struct Case {
    const char* first;
    const char* second;  // much wider than first
    bool rtl;
  };
  const Case cases[] = {{"צא", "מהמשחקים", true}, {"من", "المستمرون", true}, {"ab", "continue", false}};
  for (const Case& c : cases) {
    TextImage img = draw(std::string(c.first) + " " + c.second);
    int wFirst = inkOf(draw(c.first)).maxX - inkOf(draw(c.first)).minX;
    int wSecond = inkOf(draw(c.second)).maxX - inkOf(draw(c.second)).minX;
    ASSERT_GT(wSecond, 2 * wFirst) << c.first;
    Ink ink = inkOf(img);
    auto [g0, g1] = widestGap(img);
    ASSERT_GT(g1, g0) << c.first;
    int leftPart = g0 - ink.minX, rightPart = ink.maxX + 1 - g1;
    if (c.rtl) {
      EXPECT_NEAR(rightPart, wFirst, 4) << c.first;
      EXPECT_NEAR(leftPart, wSecond, 4) << c.first;
    } else {
      EXPECT_NEAR(leftPart, wFirst, 4) << c.first;
      EXPECT_NEAR(rightPart, wSecond, 4) << c.first;
    }
  }
}

TEST(TextRaster, RightToLeftWordsRunFromTheRight) {
  // Hebrew letters stand apart: the narrow yod written first must be the rightmost letter.
  TextImage img = draw("ישששש");
  Ink ink = inkOf(img);
  ASSERT_TRUE(ink.any());
  auto segment = [&](int from, int step) {
    int x = from;
    while (inkIn(img, x, 0, x + 1, img.height).any()) x += step;
    return std::abs(x - from);
  };
  int right = segment(ink.maxX, -1), left = segment(ink.minX, 1);
  EXPECT_LT(right * 2, left);
}

TEST(TextRaster, AlignmentPlacesEachLineInTheBox) {
  const std::string text = "Hi\nEvery line of this text";
  for (TextAlignment a : {TextAlignment::left, TextAlignment::center, TextAlignment::right}) {
    TextImage img = draw(text, 40, a);
    ASSERT_EQ(img.lines.size(), 2u);
    const TextLine& l0 = img.lines[0];
    int top = img.box.y + l0.baseline - img.ascent;
    Ink ink = inkIn(img, 0, top, img.width, top + img.lineHeight);
    ASSERT_TRUE(ink.any());
    int boxL = img.box.x, boxR = img.box.x + img.box.w;
    int mid = (ink.minX + ink.maxX) / 2;
    switch (a) {
      case TextAlignment::left: EXPECT_LT(ink.minX - boxL, 6); break;
      case TextAlignment::center: EXPECT_NEAR(mid, (boxL + boxR) / 2, 4); break;
      case TextAlignment::right: EXPECT_LT(boxR - ink.maxX, 6); break;
    }
    EXPECT_GT(ink.maxX - ink.minX, 20);
    EXPECT_LT(ink.maxX - ink.minX, img.box.w / 3);
    // The wide line spans the box whatever the alignment.
    Ink wide = inkIn(img, 0, top + img.lineStep, img.width, top + img.lineStep + img.lineHeight);
    EXPECT_LT(wide.minX - boxL, 6);
    EXPECT_LT(boxR - wide.maxX, 6);
  }
}

TEST(TextRaster, LinesStackByTheLineStep) {
  TextStyle style{40};
  TextImage one = measureText("Exit", style);
  TextImage three = measureText("Exit\nExit\r\nExit", style);
  ASSERT_EQ(three.lines.size(), 3u);
  EXPECT_EQ(three.box.h, one.box.h + 2 * three.lineStep);
  EXPECT_EQ(three.lines[2].baseline - three.lines[0].baseline, 2 * three.lineStep);
  // The carriage return of a CRLF table row is not drawn: all three lines are equally wide.
  EXPECT_EQ(three.lines[1].width, three.lines[0].width);
  style.lineSpacing = 2;
  EXPECT_NEAR(measureText("a\nb", style).lineStep, 2 * three.lineStep, 1);
}

TEST(TextRaster, AccentsAboveAndMarksBelowDoNotMoveTheBaseline) {
  // SDL_ttf moves a run's baseline down when a glyph reaches above the ascent; runs must still share it.
  TextImage plain = draw("A 出");
  TextImage tall = draw("Ễ 出");
  EXPECT_GT(tall.box.y, 0);  // the accents rise above the box, into the margin
  auto cjk = [](const TextImage& img) {
    int half = img.box.x + img.box.w / 2;
    return inkIn(img, half, 0, img.width, img.height);
  };
  EXPECT_EQ(cjk(tall).maxY - tall.box.y, cjk(plain).maxY - plain.box.y);
  EXPECT_EQ(cjk(tall).minY - tall.box.y, cjk(plain).minY - plain.box.y);
  // The accented capital stands on the same baseline as the plain one.
  auto capital = [](const TextImage& img) { return inkIn(img, 0, 0, img.box.x + img.box.w / 3, img.height); };
  EXPECT_EQ(capital(tall).maxY - tall.box.y, capital(plain).maxY - plain.box.y);
  // An ogonek reaches below the descent instead: the surface grows at the bottom, the baseline stays.
  TextImage deep = draw("Į 出");
  TextImage straight = draw("I 出");
  EXPECT_GT(deep.height, straight.height);
  EXPECT_EQ(capital(deep).minY - deep.box.y, capital(straight).minY - straight.box.y);
  EXPECT_EQ(cjk(deep).minY - deep.box.y, cjk(straight).minY - straight.box.y);
  // The same letters from combining marks, which the shaper composes or stacks itself, sit where the
  // precomposed ones do.
  const std::pair<const char*, const TextImage*> same[] = {{"I\u0328 出", &deep}, {"E\u0302\u0303 出", &tall}};
  for (auto [text, want] : same) {
    TextImage img = draw(text);
    EXPECT_EQ(capital(img).minY - img.box.y, capital(*want).minY - want->box.y) << text;
    EXPECT_EQ(capital(img).maxY - img.box.y, capital(*want).maxY - want->box.y) << text;
    EXPECT_EQ(cjk(img).minY - img.box.y, cjk(*want).minY - want->box.y) << text;
  }
}

TEST(TextRaster, AdvancesArePositiveAndGrowWithTheSize) {
  for (char32_t c : {U'A', U'ж', U'Ω', U'ب', U'ש', U'ก', U'出', U'ゲ', U'게', U' '}) {
    int prev = 0;
    for (int px = 8; px <= 128; px += 8) {
      int a = glyphAdvance(c, px);
      EXPECT_GT(a, 0) << unsigned(c) << " at " << px;
      EXPECT_GE(a, prev) << unsigned(c) << " at " << px;
      prev = a;
    }
    EXPECT_GT(prev, glyphAdvance(c, 8) * 4) << unsigned(c);
  }
  EXPECT_EQ(glyphAdvance(U'\n', 40), 0);
}

TEST(TextRaster, CharactersNoFaceHasAreLeftOut) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::error) errors.push_back(line);
  });
  const char32_t missing = 0x10FFFD;  // private use: no installed face has it
  EXPECT_EQ(glyphAdvance(missing, 40), 0);
  std::string withMissing = encodeUtf8(std::u32string{U'a', missing, U'b'});
  TextImage img = draw(withMissing);
  EXPECT_EQ(img.box.w, draw("ab").box.w);
  EXPECT_TRUE(inkOf(img).any());
  TextImage only = draw(encodeUtf8(std::u32string{missing}));
  EXPECT_FALSE(inkOf(only).any());
  EXPECT_EQ(only.box.w, 0);
  draw(withMissing);
  setLogSink({});
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& l) { return l.find("U+10FFFD") != std::string::npos; }),
            1);
  // Invisible format characters and controls take no face and no room; a tab is a space.
  errors.clear();
  setLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::error) errors.push_back(line);
  });
  EXPECT_EQ(draw("a\tb").box.w, draw("a b").box.w);
  EXPECT_EQ(draw("\u200Fab\u200B\uFEFF\x01").box.w, draw("ab").box.w);
  EXPECT_EQ(glyphAdvance(0x200E, 40), 0);
  setLogSink({});
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Broken UTF-8 and empty text draw what they can and do not fail.
  EXPECT_TRUE(inkOf(draw("\xff\xfe ok \xe4")).any());
  EXPECT_FALSE(inkOf(draw("")).any());
  EXPECT_FALSE(inkOf(draw("x", 0)).any());
}

}  // namespace

TEST(Fonts, EachFaceIsOneFontObjectOpenedWhenTextFirstNeedsIt) {
  Fonts& fonts = Fonts::get();
  const int latin = fonts.chain()[0], cyrillic = fonts.faceFor(U'Ж'), han = fonts.faceFor(U'出');
  const int japanese = fonts.japaneseVariant(han), korean = fonts.koreanVariant(han);
  ASSERT_NE(japanese, han);
  ASSERT_NE(korean, han);
  EXPECT_TRUE(fonts.opened(latin)) << "the primary face draws nearly everything";
  // Earlier cases of this process may have drawn these scripts already.
  const bool cyrillicBefore = fonts.opened(cyrillic), japaneseBefore = fonts.opened(japanese),
             koreanBefore = fonts.opened(korean);

  _TTF_Font* small = fonts.font(latin, 20);
  EXPECT_EQ(fonts.font(latin, 60), small) << "one object, resized";
  for (int size : {12, 40, 90}) EXPECT_GT(inkOf(draw("Exit", size)).maxX, 0) << size;
  EXPECT_EQ(fonts.opened(cyrillic), cyrillicBefore) << "Latin text opens no other face";
  draw("Выход");
  EXPECT_TRUE(fonts.opened(cyrillic));

  // Kana and hangul look the same in every face of the collection: only Han takes a regional face.
  draw("ゲーム");
  draw("출구");
  EXPECT_TRUE(fonts.opened(han));
  EXPECT_EQ(fonts.opened(japanese), japaneseBefore);
  EXPECT_EQ(fonts.opened(korean), koreanBefore);
  draw("ゲームを終了する");
  EXPECT_TRUE(fonts.opened(japanese));
  draw("게임 종료 出口");
  EXPECT_TRUE(fonts.opened(korean));
}
