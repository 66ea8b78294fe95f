/*
 * Turns UTF-8 text into a coverage image, or into its metrics alone. Both entry points go through
 * layout(), which decodes the text, splits it at newlines and has layoutLine() assign bidi levels
 * and faces, cut runs and measure them, so measured and drawn text agree on widths and baselines.
 * rasterizeText() then draws the runs, holds their surfaces until the total extent is known,
 * blends them into one buffer and crops it. An SDL_ttf font carries direction, script and style as
 * state, so prepare() has to come before a run is sized or drawn, and code that turns on the
 * underline restores the style.
 */
#include "platform/render/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/render/fonts.h"

namespace eng {

// ---------------------------------------------------------------------------------------------- UTF-8

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  // Every pass of the loop consumes at least one byte per code point it emits, so the byte count
  // is an upper bound.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte announces: 0xE2 gives 2, while a stray
    // continuation byte such as 0x82 gives -1. The end check that follows keeps the loop below
    // from reading past the input when a sequence is cut short.
    int n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0 || i + n >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= n; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin rejects overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes must
    // reach. Surrogates and values above U+10FFFF are refused as well.
    if (!ok || c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skip just the lead byte so decoding resumes at the next one, and a valid character after a
      // broken sequence is not swallowed. C0 80 therefore yields two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(c);
    i += n + 1;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  // The value range is not checked, so callers pass code points up to U+10FFFF, as decodeUtf8
  // produces. U+20AC takes the three-byte branch and becomes E2 82 AC.
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// ----------------------------------------------------------------------------------------------- bidi

namespace {

// Character classes of the Unicode bidi algorithm (UAX #9). The explicit embedding, override and
// isolate controls have no class of their own: bidiClass files them under BN, so they open no
// levels.
enum class Bidi : uint8_t { L, R, AL, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON };

bool in(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  for (auto [lo, hi] : ranges)
    if (c >= lo && c <= hi) return true;
  return false;
}

Bidi bidiClass(char32_t c) {
  // The order of the tests matters, because narrow ranges are carved out of wide blocks that come
  // later. U+0661 must meet the AN test before the 0x600 to 0x7BF block would make it AL, and
  // combining marks must become NSM before their block claims them.
  if (c < 0x80) {
    if (c >= '0' && c <= '9') return Bidi::EN;
    if (c == '+' || c == '-') return Bidi::ES;
    if (c == '#' || c == '$' || c == '%') return Bidi::ET;
    if (c == ',' || c == '.' || c == '/' || c == ':') return Bidi::CS;
    if (c == '\t' || c == 0x0B || c == 0x1F) return Bidi::S;
    if (c == '\n' || c == '\r' || (c >= 0x1C && c <= 0x1E)) return Bidi::B;
    if (c == ' ' || c == 0x0C) return Bidi::WS;
    if (c < 0x20 || c == 0x7F) return Bidi::BN;
    // Setting bit 0x20 folds upper case onto lower case; the neighbours '@' and '[' map to 0x60
    // and 0x7B, just outside a to z.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return Bidi::L;
    return Bidi::ON;
  }
  if (c == 0x200E) return Bidi::L;
  if (c == 0x200F) return Bidi::R;
  if (c == 0x61C) return Bidi::AL;
  if (in(c, {{0x80, 0x84}, {0x86, 0x9F}, {0xAD, 0xAD}, {0x200B, 0x200D}, {0x202A, 0x202E}, {0x2060, 0x2069},
             {0xFEFF, 0xFEFF}}))
    return Bidi::BN;
  if (c == 0x85 || c == 0x2029) return Bidi::B;
  if (in(c, {{0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2028}, {0x205F, 0x205F}, {0x3000, 0x3000}}))
    return Bidi::WS;
  if (attachesToBase(c)) return Bidi::NSM;
  if (in(c, {{0xB2, 0xB3}, {0xB9, 0xB9}, {0x6F0, 0x6F9}, {0x2070, 0x2070}, {0x2074, 0x2079}, {0x2080, 0x2089},
             {0xFF10, 0xFF19}}))
    return Bidi::EN;
  if (in(c, {{0x207A, 0x207B}, {0x208A, 0x208B}, {0x2212, 0x2212}, {0xFB29, 0xFB29}, {0xFE62, 0xFE63},
             {0xFF0B, 0xFF0B}, {0xFF0D, 0xFF0D}}))
    return Bidi::ES;
  if (in(c, {{0xA2, 0xA5}, {0xB0, 0xB1}, {0x609, 0x60A}, {0x66A, 0x66A}, {0x2030, 0x2034}, {0x20A0, 0x20CF},
             {0x2213, 0x2213}, {0xFE5F, 0xFE5F}, {0xFE69, 0xFE6A}, {0xFF03, 0xFF05}, {0xFFE0, 0xFFE1},
             {0xFFE5, 0xFFE6}}))
    return Bidi::ET;
  if (in(c, {{0xA0, 0xA0}, {0x60C, 0x60C}, {0x202F, 0x202F}, {0x2044, 0x2044}, {0xFE50, 0xFE50},
             {0xFE52, 0xFE52}, {0xFE55, 0xFE55}, {0xFF0C, 0xFF0C}, {0xFF0E, 0xFF0F}, {0xFF1A, 0xFF1A}}))
    return Bidi::CS;
  if (in(c, {{0x600, 0x605}, {0x660, 0x669}, {0x66B, 0x66C}, {0x6DD, 0x6DD}, {0x8E2, 0x8E2}})) return Bidi::AN;
  if (in(c, {{0x60E, 0x60F}, {0x6DE, 0x6DE}, {0x6E9, 0x6E9}, {0xFD3E, 0xFD3F}})) return Bidi::ON;
  if (in(c, {{0x600, 0x7BF}, {0x860, 0x8FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFE}, {0x1EE00, 0x1EEFF}}))
    return Bidi::AL;
  if (in(c, {{0x590, 0x5FF}, {0x7C0, 0x85F}, {0xFB1D, 0xFB4F}, {0x10800, 0x10FFF}, {0x1E800, 0x1EDFF}}))
    return Bidi::R;
  // Whatever has a script of its own and was not caught by a right-to-left block reads left to
  // right; the remaining symbols and punctuation are neutral.
  return scriptOf(c) == Script::common ? Bidi::ON : Bidi::L;
}

bool strong(Bidi b) { return b == Bidi::L || b == Bidi::R || b == Bidi::AL; }
// BN is absent because the W1 step has already replaced it by the time this is asked.
bool neutral(Bidi b) { return b == Bidi::B || b == Bidi::S || b == Bidi::WS || b == Bidi::ON; }

}  // namespace

std::vector<uint8_t> bidiLevels(std::u32string_view line, int* paragraphLevel) {
  const size_t n = line.size();
  // t is rewritten rule by rule, each rule reading the results of the one before, so their order
  // is fixed. orig keeps the first classes, which the paragraph level and the final whitespace
  // rule need.
  std::vector<Bidi> orig(n), t(n);
  for (size_t i = 0; i < n; ++i) orig[i] = t[i] = bidiClass(line[i]);

  int para = 0;
  for (Bidi b : orig)
    if (strong(b)) {
      para = b == Bidi::L ? 0 : 1;
      break;
    }
  if (paragraphLevel) *paragraphLevel = para;
  // The line's edges act as characters of the paragraph direction, so rules that look at a
  // neighbour have one at both ends.
  const Bidi sos = para ? Bidi::R : Bidi::L, eos = sos;

  // W1 (boundary neutrals follow what precedes them, as removed characters would).
  for (size_t i = 0; i < n; ++i)
    if (t[i] == Bidi::NSM || t[i] == Bidi::BN) t[i] = i == 0 ? sos : t[i - 1];
  // W2, W3.
  Bidi last = sos;
  // A European digit whose last strong character is an Arabic letter turns into an Arabic number.
  // This needs AL still distinct from R, so the folding of AL into R has to follow this loop.
  for (size_t i = 0; i < n; ++i) {
    if (strong(t[i])) last = t[i];
    if (t[i] == Bidi::EN && last == Bidi::AL) t[i] = Bidi::AN;
  }
  for (Bidi& b : t)
    if (b == Bidi::AL) b = Bidi::R;
  // W4.
  for (size_t i = 1; i + 1 < n; ++i) {
    // One separator between two numbers joins them: in "1,000" the comma becomes EN and the number
    // stays whole. In "1,,2" neither comma has numbers on both sides, so both end up neutral.
    if (t[i] == Bidi::ES && t[i - 1] == Bidi::EN && t[i + 1] == Bidi::EN) t[i] = Bidi::EN;
    if (t[i] == Bidi::CS && t[i - 1] == t[i + 1] && (t[i - 1] == Bidi::EN || t[i - 1] == Bidi::AN))
      t[i] = t[i - 1];
  }
  // W5.
  for (size_t i = 0; i < n;) {
    if (t[i] != Bidi::ET) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && t[j] == Bidi::ET) ++j;
    // A whole stretch of terminators joins a European number touching it on either side, so both
    // "$5" and "5%" become pure EN.
    bool toEn = (i > 0 && t[i - 1] == Bidi::EN) || (j < n && t[j] == Bidi::EN);
    if (toEn) std::fill(t.begin() + i, t.begin() + j, Bidi::EN);
    i = j;
  }
  // W6, W7.
  for (Bidi& b : t)
    if (b == Bidi::ES || b == Bidi::ET || b == Bidi::CS) b = Bidi::ON;
  // Digits after left-to-right text, or at the start of a left-to-right line, become L and so stay
  // at level 0 with it. An EN that survives this loop follows right-to-left text.
  last = sos;
  for (size_t i = 0; i < n; ++i) {
    if (t[i] == Bidi::L || t[i] == Bidi::R) last = t[i];
    if (t[i] == Bidi::EN && last == Bidi::L) t[i] = Bidi::L;
  }
  // N1, N2: numbers count as right to left for the neutrals between them.
  auto dir = [](Bidi b) { return b == Bidi::L ? Bidi::L : Bidi::R; };
  for (size_t i = 0; i < n;) {
    if (!neutral(t[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && neutral(t[j])) ++j;
    // Neutrals between two sides of the same direction join them; between differing sides they
    // fall back to the paragraph direction. A space between a Hebrew word and a number has R on
    // both sides and becomes R.
    Bidi before = i == 0 ? sos : dir(t[i - 1]);
    Bidi after = j == n ? eos : dir(t[j]);
    std::fill(t.begin() + i, t.begin() + j, before == after ? before : sos);
    i = j;
  }
  // I1, I2.
  std::vector<uint8_t> levels(n, uint8_t(para));
  // Numbers get level 2 inside right-to-left text so that their digits are reversed twice and
  // still read left to right. In a right-to-left paragraph R keeps the initial level 1.
  for (size_t i = 0; i < n; ++i) {
    if (para == 0) {
      if (t[i] == Bidi::R) levels[i] = 1;
      if (t[i] == Bidi::AN || t[i] == Bidi::EN) levels[i] = 2;
    } else if (t[i] == Bidi::L || t[i] == Bidi::EN || t[i] == Bidi::AN) {
      levels[i] = 2;
    }
  }
  // L1: separators and the whitespace before them, and trailing whitespace, take the paragraph level.
  auto space = [](Bidi b) { return b == Bidi::WS || b == Bidi::BN; };
  // This reads orig, since the rules above have overwritten the separators in t. A tab between two
  // Hebrew words in a left-to-right line was resolved to R; back at level 0 it keeps the two words
  // in their left-to-right columns.
  for (size_t i = n; i-- > 0;) {
    if (orig[i] == Bidi::S || orig[i] == Bidi::B) {
      levels[i] = uint8_t(para);
      for (size_t k = i; k-- > 0 && space(orig[k]);) levels[k] = uint8_t(para);
    }
  }
  for (size_t k = n; k-- > 0 && (space(orig[k]) || orig[k] == Bidi::S || orig[k] == Bidi::B);)
    levels[k] = uint8_t(para);
  return levels;
}

std::vector<int> visualOrder(const std::vector<uint8_t>& levels) {
  std::vector<int> order(levels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  if (levels.empty()) return order;
  int hi = *std::max_element(levels.begin(), levels.end());
  // With no odd level this stays INT_MAX, the loop below does not run and the logical order is
  // returned.
  int lowestOdd = INT_MAX;
  for (uint8_t l : levels)
    if (l & 1) lowestOdd = std::min(lowestOdd, int(l));
  // From the highest level down to the lowest odd one, reverse each stretch at that level or
  // above. Levels 1 2 2 1 give 0 2 1 3 after level 2 and 3 1 2 0 after level 1, so the inner pair
  // reads forwards again.
  for (int lvl = hi; lvl >= lowestOdd && lvl > 0; --lvl) {
    for (size_t i = 0; i < levels.size();) {
      if (levels[order[i]] < lvl) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < levels.size() && levels[order[j]] >= lvl) ++j;
      std::reverse(order.begin() + i, order.begin() + j);
      i = j;
    }
  }
  return order;
}

// ------------------------------------------------------------------------------------------------ runs

namespace {

// A stretch of one line that is shaped in a single call, so face, script and bidi level are
// uniform in it. The text stays in logical order; a width of 0 means it could not be measured, or
// takes no room, and it is not drawn.
struct Run {
  std::u32string text;
  int face = -1;
  Script script = Script::common;
  uint8_t level = 0;
  int width = 0;  // pixels, from the shaper
};

struct Line {
  std::vector<Run> runs;  // visual order, left to right
  int width = 0;
};

// Kana and Han share a key so that Japanese words mixing them are not cut at every change of
// script.
Script runKey(Script s) { return s == Script::kana ? Script::han : s; }

// Invisible format characters (bidi marks, zero-width spaces, byte order marks): the shaper hides them,
// so they only need to stay inside the run they are in rather than find a face of their own.
bool ignorable(char32_t c) {
  return in(c, {{0xAD, 0xAD},       {0x34F, 0x34F},     {0x61C, 0x61C},     {0x115F, 0x1160},
                {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},
                {0xFEFF, 0xFEFF},   {0xE0000, 0xE0FFF}});
}

bool hasScript(const std::u32string& text, Script want) {
  for (char32_t c : text)
    if (scriptOf(c) == want) return true;
  return false;
}

HanForm resolveHanForm(const std::u32string& text, HanForm form) {
  if (form != HanForm::automatic) return form;
  // Kana is tested first, so a text with both kana and hangul counts as Japanese. The caller
  // passes the whole text rather than one line, which keeps the regional form equal across lines.
  if (hasScript(text, Script::kana)) return HanForm::japanese;
  if (hasScript(text, Script::hangul)) return HanForm::korean;
  switch (app::systemLanguage()) {
    case 22: return HanForm::japanese;  // system-language index of Japanese
    case 23: return HanForm::korean;
    default: return HanForm::chinese;
  }
}

void prepare(TTF_Font* font, const Run& r, Fonts& fonts) {
  // Direction and script stay set on the font until changed, so a run that skipped this call would
  // be shaped with the settings of the previous one.
  if (!fonts.shaping()) return;
  TTF_SetFontDirection(font, (r.level & 1) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, scriptTag(r.script));
}

// What goes to the shaper: without HarfBuzz, right-to-left runs are at least put in visual order.
std::string runUtf8(const Run& r, Fonts& fonts) {
  if (fonts.shaping() || !(r.level & 1)) return encodeUtf8(r.text);
  std::u32string rev(r.text.rbegin(), r.text.rend());
  return encodeUtf8(rev);
}

Line layoutLine(std::u32string text, HanForm han, int pixelSize, Fonts& fonts) {
  Line line;
  const size_t n = text.size();
  // Done before the bidi pass, so a tab counts as ordinary whitespace and is one space wide.
  for (char32_t& c : text)
    if (c == '\t') c = ' ';
  if (n == 0) return line;
  std::vector<uint8_t> levels = bidiLevels(text);

  // Faces: letters take the first face with the glyph; marks stay with their base; punctuation, digits
  // and spaces stay in the face around them so a word's spacing and shaping are not split up.
  std::vector<int> face(n, -1);
  std::vector<Script> script(n);
  // Letters get their faces in a pass of their own, because the next pass looks ahead to the face
  // of a letter that follows punctuation.
  for (size_t i = 0; i < n; ++i) {
    script[i] = scriptOf(text[i]);
    if (script[i] != Script::common && script[i] != Script::inherited) face[i] = fonts.faceFor(text[i]);
  }
  // The face most recently chosen. It is -1 until something has one, so an invisible character at
  // the very start gets no face and is dropped.
  int context = -1;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] < 0x20 || text[i] == 0x7F) {
      face[i] = -1;  // control characters draw nothing
      continue;
    }
    if (ignorable(text[i])) {
      face[i] = context;
      continue;
    }
    if (script[i] == Script::inherited) {
      face[i] = i > 0 && face[i - 1] >= 0 ? face[i - 1] : fonts.faceFor(text[i]);
    } else if (script[i] == Script::common) {
      int f = -1;
      // The face to the left wins if it has the glyph: in "Hi, " the comma and space stay with the
      // word. Otherwise the nearest letter to the right is tried, so an opening bracket at the
      // start of a line matches the word it encloses, and last the fallback chain.
      if (context >= 0 && fonts.provides(context, text[i])) {
        f = context;
      } else {
        for (size_t k = i + 1; k < n; ++k)
          if (script[k] != Script::common && script[k] != Script::inherited) {
            if (face[k] >= 0 && fonts.provides(face[k], text[i])) f = face[k];
            // Stop at the first letter even if its face lacks the glyph; a more distant one is not
            // a neighbour.
            break;
          }
      }
      face[i] = f >= 0 ? f : fonts.faceFor(text[i]);
    }
    if (face[i] >= 0) context = face[i];
  }
  // Only Han (with the punctuation and marks around it) has regional forms; kana and hangul draw the same
  // in every face of the collection, so they keep the chain's face and a regional face opens only for Han.
  if (han == HanForm::japanese || han == HanForm::korean) {
    auto letter = [](Script s) { return s != Script::common && s != Script::inherited; };
    bool regional = false;
    for (size_t k = 0; k < n; ++k)
      if (letter(script[k])) {
        regional = script[k] == Script::han;  // what leading punctuation goes with
        break;
      }
    for (size_t i = 0; i < n; ++i) {
      // Each letter decides for the punctuation and marks after it. In 「かな漢」 the opening bracket
      // and the kana keep their face, while 漢 and the closing bracket take the regional one.
      if (letter(script[i])) regional = script[i] == Script::han;
      if (!regional) continue;
      face[i] = han == HanForm::japanese ? fonts.japaneseVariant(face[i]) : fonts.koreanVariant(face[i]);
    }
  }

  // Runs in logical order; characters no face has are left out.
  std::vector<Run> runs;
  for (size_t i = 0; i < n; ++i) {
    // A dropped character does not end the run: the next one is still compared with the last run
    // and may join it.
    if (face[i] < 0) continue;
    Script s = runKey(script[i]);
    bool typed = s != Script::common && s != Script::inherited;
    if (!runs.empty()) {
      Run& r = runs.back();
      // A run opened by "(" has no script yet and takes that of the first letter to join it. After
      // that a letter of another script starts a new run, since the shaper is given one script per
      // run.
      bool sameScript = !typed || r.script == s || r.script == Script::common;
      if (r.face == face[i] && r.level == levels[i] && sameScript) {
        r.text.push_back(text[i]);
        if (typed && r.script == Script::common) r.script = s;
        continue;
      }
    }
    Run r;
    r.text.push_back(text[i]);
    r.face = face[i];
    r.level = levels[i];
    r.script = typed ? s : Script::common;
    runs.push_back(std::move(r));
  }
  for (Run& r : runs) {
    // A run without letters, such as "12:30", still needs a definite script for the shaper.
    if (r.script == Script::common) r.script = Script::latin;
    TTF_Font* font = fonts.font(r.face, pixelSize);
    if (!font) continue;
    prepare(font, r, fonts);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, runUtf8(r, fonts).c_str(), &w, &h) == 0) r.width = w;
  }

  // Reordering works on whole runs, because the order inside a run is settled by runUtf8 and the
  // shaper. Levels 1 2 1 give the order 2 1 0. Each index occurs once, so the runs can be moved
  // out.
  std::vector<uint8_t> runLevels;
  for (const Run& r : runs) runLevels.push_back(r.level);
  for (int i : visualOrder(runLevels)) {
    line.width += runs[i].width;
    line.runs.push_back(std::move(runs[i]));
  }
  return line;
}

// lines[i] and image.lines[i] describe the same line; rasterizeText walks them together.
struct Layout {
  std::vector<Line> lines;
  TextImage image;  // box, metrics and lines, no pixels
};

Layout layout(std::string_view utf8, const TextStyle& style) {
  Layout out;
  Fonts& fonts = Fonts::get();
  // On these early returns the image has no lines, which is how rasterizeText knows to stop.
  if (fonts.chain().empty() || style.pixelSize <= 0) return out;
  TTF_Font* primary = fonts.font(fonts.chain()[0], style.pixelSize);
  if (!primary) return out;
  TextImage& img = out.image;
  img.ascent = TTF_FontAscent(primary);
  img.lineHeight = TTF_FontHeight(primary);
  // Metrics come from the first face of the chain, so a fallback glyph does not change the line
  // distance. The minimum of 1 keeps baselines moving down even for a zero or negative
  // lineSpacing.
  img.lineStep = std::max(1, int(std::lround(TTF_FontLineSkip(primary) * style.lineSpacing)));

  std::u32string all = decodeUtf8(utf8);
  HanForm han = resolveHanForm(all, style.hanForm);
  size_t start = 0;
  while (true) {
    size_t end = all.find(U'\n', start);
    std::u32string text = all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    // At least one line is added even for empty text, and "a\n" gives two. The count minus one
    // below can therefore not wrap around.
    out.lines.push_back(layoutLine(std::move(text), han, style.pixelSize, fonts));
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  int widest = 0;
  for (const Line& l : out.lines) widest = std::max(widest, l.width);
  // The last line counts with its full height, not its step: three lines with step 40 and height
  // 48 make 2 × 40 + 48 = 128.
  img.box = {0, 0, widest, img.lineStep * int(out.lines.size() - 1) + img.lineHeight};
  for (size_t i = 0; i < out.lines.size(); ++i) {
    TextLine tl;
    tl.width = out.lines[i].width;
    tl.x = style.alignment == TextAlignment::left     ? 0
           : style.alignment == TextAlignment::center ? (widest - tl.width) / 2
                                                      : widest - tl.width;
    tl.baseline = img.ascent + int(i) * img.lineStep;
    img.lines.push_back(tl);
  }
  img.width = img.box.w;
  img.height = img.box.h;
  return out;
}

uint8_t alphaAt(const SDL_Surface* s, int x, int y) {
  // Blended surfaces from SDL_ttf have 32 bits per pixel, which the cast relies on; the step
  // between rows is the pitch, which may exceed the width.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return uint8_t((p & s->format->Amask) >> s->format->Ashift);
}

// The row where the font draws its underline in a surface whose glyphs all fit the font's height.
int underlineRow(TTF_Font* font, int face, int size) {
  // Kept per face and size because finding the row costs a rendering. A failure is stored as -1
  // and not tried again.
  static std::map<std::pair<int, int>, int> rows;
  auto key = std::pair{face, size};
  if (auto it = rows.find(key); it != rows.end()) return it->second;
  int row = -1;
  int style = TTF_GetFontStyle(font);
  TTF_SetFontStyle(font, style | TTF_STYLE_UNDERLINE);
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  // A space has no ink, so the first covered row in column 0 is the underline. The direction set
  // above is not put back, so callers must call prepare() again before drawing a run.
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, " ", SDL_Color{255, 255, 255, 255})) {
    for (int y = 0; y < s->h && row < 0; ++y)
      if (alphaAt(s, 0, y)) row = y;
    SDL_FreeSurface(s);
  }
  TTF_SetFontStyle(font, style);
  rows[key] = row;
  return row;
}

// The rows above the ascent from each glyph's own box, as SDL_ttf sizes the surface; only for runs whose
// glyphs the shaper does not move up or down (no marks, no script that stacks them). -1 when unsure.
int predictedOverflow(TTF_Font* font, const Run& r, int surfaceHeight) {
  if (r.script == Script::arabic || r.script == Script::hebrew || r.script == Script::thai ||
      r.script == Script::other)
    return -1;
  // With ascent 30, height 40 and a glyph from -8 to 34, above is 4 and bottom stays 40. The sum
  // of 44 has to equal the real surface height; if it does not, the glyph boxes do not explain the
  // surface and the answer is -1.
  int ascent = TTF_FontAscent(font), above = 0, bottom = TTF_FontHeight(font);
  for (char32_t c : r.text) {
    if (attachesToBase(c)) return -1;
    int miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font, c, nullptr, nullptr, &miny, &maxy, nullptr) != 0) return -1;
    above = std::max(above, maxy - ascent);
    bottom = std::max(bottom, ascent - miny);
  }
  return above + bottom == surfaceHeight ? above : -1;
}

// Rows above the font's ascent in a rendered run. SDL_ttf grows the surface and moves the baseline
// down when a glyph reaches above the ascent; it does not report by how much, but its underline is
// drawn at a fixed distance below that moved origin.
int topOverflow(TTF_Font* font, int size, const Run& r, const std::string& utf8, SDL_Surface* plain,
                Fonts& fonts) {
  // Rows beyond the font's height, which may lie above the ascent, below the descent or both. The
  // cheap prediction is tried first because the fallback renders the run a second time.
  int extra = plain->h - TTF_FontHeight(font);
  if (extra <= 0) return 0;
  if (int predicted = predictedOverflow(font, r, plain->h); predicted >= 0) return predicted;
  int base = underlineRow(font, r.face, size);
  int found = -1;
  if (base >= 0) {
    int style = TTF_GetFontStyle(font);
    TTF_SetFontStyle(font, style | TTF_STYLE_UNDERLINE);
    prepare(font, r, fonts);
    if (SDL_Surface* u = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      // Rows can be compared only if both surfaces have the same layout; otherwise found stays -1
      // and the final guess applies.
      if (u->w == plain->w && u->h == plain->h && u->pitch == plain->pitch) {
        const auto* a = static_cast<const uint8_t*>(u->pixels);
        const auto* b = static_cast<const uint8_t*>(plain->pixels);
        // The two renderings differ by the underline, so the first differing row shows where it
        // sits. If base is 33 and the row is 37, the baseline moved down by 4; with extra at 6,
        // the other 2 rows are below.
        for (int y = 0; y < u->h && found < 0; ++y)
          if (std::memcmp(a + size_t(y) * u->pitch, b + size_t(y) * u->pitch, size_t(u->w) * 4) != 0) found = y;
      }
      SDL_FreeSurface(u);
    }
    TTF_SetFontStyle(font, style);
  }
  if (found >= 0) return std::clamp(found - base, 0, extra);
  return extra;  // accents above capitals are far more common than marks below the descent
}

}  // namespace

TextImage measureText(std::string_view utf8, const TextStyle& style) { return layout(utf8, style).image; }

TextImage rasterizeText(std::string_view utf8, const TextStyle& style) {
  Layout lay = layout(utf8, style);
  TextImage& img = lay.image;
  if (img.lines.empty()) return img;
  Fonts& fonts = Fonts::get();

  // Holds its surface until the blending loop frees it.
  struct Placed {
    SDL_Surface* s;
    int x, y;  // top left relative to the box
  };
  std::vector<Placed> placed;
  // The extent starts as the layout box, so the buffer covers the box even where no ink falls.
  int x0 = 0, y0 = 0, x1 = img.box.w, y1 = img.box.h;
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    int pen = img.lines[li].x;
    for (const Run& r : lay.lines[li].runs) {
      TTF_Font* font = fonts.font(r.face, style.pixelSize);
      if (!font || r.width <= 0) {
        // An undrawn run still moves the pen, which keeps later runs where layout() put them.
        pen += r.width;
        continue;
      }
      prepare(font, r, fonts);
      std::string text = runUtf8(r, fonts);
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        // Lines up the baselines of all faces. With baseline 50, font ascent 30 and 4 overflow
        // rows the surface starts at 16; on a first line the result can be negative, which pulls
        // y0 up.
        int top = img.lines[li].baseline - TTF_FontAscent(font) - topOverflow(font, style.pixelSize, r, text, s, fonts);
        placed.push_back({s, pen, top});
        x0 = std::min(x0, pen);
        y0 = std::min(y0, top);
        x1 = std::max(x1, pen + s->w);
        y1 = std::max(y1, top + s->h);
      }
      // Advance by the measured width, not by the surface's, which may include glyph overhang.
      pen += r.width;
    }
  }
  img.width = std::max(1, x1 - x0);
  img.height = std::max(1, y1 - y0);
  // x0 and y0 are at most 0, so this is the margin before the box. Adding it turns box coordinates
  // into buffer coordinates.
  img.box.x = -x0;
  img.box.y = -y0;
  img.alpha.assign(size_t(img.width) * img.height, 0);
  // Run surfaces are as tall as their face's line (Arabic and Thai faces have tall ones): the buffer
  // keeps only the ink and the box.
  int cx0 = img.box.x, cy0 = img.box.y, cx1 = img.box.x + img.box.w, cy1 = img.box.y + img.box.h;
  for (const Placed& p : placed) {
    const SDL_PixelFormat* f = p.s->format;
    for (int y = 0; y < p.s->h; ++y) {
      int by = p.y - y0 + y, bx = p.x - x0;
      uint8_t* dst = &img.alpha[size_t(by) * img.width + bx];
      const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p.s->pixels) + size_t(y) * p.s->pitch);
      int first = -1, last = -1;
      for (int x = 0; x < p.s->w; ++x) {
        unsigned a = (src[x] & f->Amask) >> f->Ashift;
        if (!a) continue;
        // Neighbouring surfaces can overlap, so coverage is accumulated rather than overwritten:
        // 128 over 128 gives 128 + 63 = 191. The sum cannot exceed 255.
        dst[x] = uint8_t(a + dst[x] * (255 - a) / 255);
        if (first < 0) first = x;
        last = x;
      }
      if (first >= 0) {
        cx0 = std::min(cx0, bx + first);
        cx1 = std::max(cx1, bx + last + 1);
        cy0 = std::min(cy0, by);
        cy1 = std::max(cy1, by + 1);
      }
    }
    SDL_FreeSurface(p.s);
  }
  // Empty text has a box of width 0; at least one pixel each way remains, so the image is
  // transparent but not empty.
  cx1 = std::max(cx1, cx0 + 1);
  cy1 = std::max(cy1, cy0 + 1);
  if (cx0 > 0 || cy0 > 0 || cx1 < img.width || cy1 < img.height) {
    std::vector<uint8_t> cropped(size_t(cx1 - cx0) * (cy1 - cy0));
    for (int y = cy0; y < cy1; ++y)
      std::copy_n(&img.alpha[size_t(y) * img.width + cx0], cx1 - cx0, &cropped[size_t(y - cy0) * (cx1 - cx0)]);
    img.alpha = std::move(cropped);
    img.width = cx1 - cx0;
    img.height = cy1 - cy0;
    // Moves the box with the crop so that text positions still match: a box at row 20 with 12 rows
    // cut off above ends up at 8.
    img.box.x -= cx0;
    img.box.y -= cy0;
  }
  return img;
}

int glyphAdvance(char32_t c, int pixelSize) {
  // These characters draw nothing in laid-out text, so a font that has a visible glyph for them
  // must not add width.
  if (c < 0x20 || c == 0x7F || ignorable(c) || pixelSize <= 0) return 0;
  Fonts& fonts = Fonts::get();
  int face = fonts.faceFor(c);
  TTF_Font* font = fonts.font(face, pixelSize);
  int advance = 0;
  if (!font || TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  // This is the glyph's own advance without kerning or shaping, so a sum over a string can differ
  // from the width measureText gives.
  return std::max(0, advance);
}

}  // namespace eng
