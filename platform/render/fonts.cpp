/*
 * Decides which installed font draws a character and keeps the SDL_ttf objects for it. The
 * constructor goes through kWants once, asks fontconfig for faces that have the sample characters
 * and builds the fallback chain. After that, faceFor answers per character from a cache, the
 * script's own face, the chain, and last a fresh fontconfig search that may lengthen the chain. A
 * face is an index into parallel vectors; open() loads its file on first need, and font() resizes
 * that one shared object.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <initializer_list>
#include <string_view>

#include "platform/core/log.h"
#include "platform/render/text_raster.h"

namespace eng {
namespace {

struct Range {
  char32_t lo, hi;
};

bool inRanges(char32_t c, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (c >= r.lo && c <= r.hi) return true;
  return false;
}

// Cap on the faces lookupAny may add, so that text full of rare characters cannot load font files
// without end.
constexpr int kMaxLookedUpFaces = 8;
constexpr int kProbeSize = 16;

// What the chain must cover, with sample characters a face needs to count as covering it, and the
// families preferred for it. The first entry is the primary face. A script with its own face takes it
// even where an earlier face of the chain has the letters too.
struct Want {
  Script script;
  const char* samples;  // UTF-8
  std::initializer_list<const char*> families;
  const char* lang;
  // When true, resolve() does not reuse an earlier face that has the letters, and faceFor tries
  // this script's face before the chain.
  bool ownFace = false;
  int weight = FC_WEIGHT_BOLD;  // fallbacks come in regular and bold: the one nearer the primary's strokes
};

// Order matters: resolve() goes from top to bottom and appends new faces to the chain, so the
// Latin face, when found, becomes chain_[0] and is the first one faceFor tries for scripts without
// their own face.
const Want kWants[] = {
    {Script::latin, "AaZzÉéÇçŁłĞğȘșỄễ", {"Comfortaa"}, "en"},
    // Comfortaa draws Cyrillic д, и, л, т in their cursive forms, which children who are learning to
    // read print do not know; Andika is made for beginning readers.
    {Script::cyrillic, "АаЖжЁёЇїЎўЪъДдИиЛлТт", {"Andika", "Noto Sans"}, "ru", true, FC_WEIGHT_REGULAR},
    {Script::greek, "ΑαΩωάέΐ", {"Comfortaa"}, "el"},
    {Script::arabic, "ابتجخسعقكلمنهوي؟", {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic"}, "ar"},
    {Script::hebrew, "אבגדהוזחטיכלמנסעפצקרשתְִָ", {"Noto Sans Hebrew"}, "he"},
    {Script::thai, "กขคงจฉชซดตถทนบปผฝพฟมยรลวสหอฮ่้ั", {"Noto Sans Thai", "Noto Sans Thai Looped"}, "th"},
    {Script::han, "退出游戏遊戲繼續本当", {"Noto Sans CJK SC", "Noto Sans SC", "Noto Sans CJK JP"}, "zh-cn"},
    {Script::kana, "ゲームをアイする", {"Noto Sans CJK JP", "Noto Sans JP"}, "ja"},
    {Script::hangul, "게임을종료출구", {"Noto Sans CJK KR", "Noto Sans KR"}, "ko"},
};

bool covers(FcPattern* font, const std::u32string& samples) {
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
  for (char32_t c : samples)
    if (!FcCharSetHasChar(cs, c)) return false;
  return true;
}

// A face that does not state whether it is scalable or coloured passes; one without a file name
// fails, since open() needs a path.
bool usable(FcPattern* font) {
  FcBool b = FcTrue;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &b) == FcResultMatch && !b) return false;
  // Colour (emoji) faces do not tint; the text is drawn white and coloured at draw time.
  if (FcPatternGetBool(font, FC_COLOR, 0, &b) == FcResultMatch && b) return false;
  FcChar8* file = nullptr;
  return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file;
}

// FcFontMatch hands back its nearest font even when the requested family is not installed, so
// matchFamily needs this check. A font can list several family names, hence the loop over the
// index.
bool hasFamily(FcPattern* font, const char* family) {
  FcChar8* f = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &f) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(f, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  return false;
}

FontFace faceOf(FcPattern* font) {
  FontFace f;
  FcChar8* s = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &s) == FcResultMatch) f.family = reinterpret_cast<char*>(s);
  if (FcPatternGetString(font, FC_STYLE, 0, &s) == FcResultMatch) f.style = reinterpret_cast<char*>(s);
  if (FcPatternGetString(font, FC_FILE, 0, &s) == FcResultMatch) f.file = reinterpret_cast<char*>(s);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
  return f;
}

// Builds a query ready for matching, which the caller destroys; null means the specification could
// not be parsed. With chars the query also asks for those characters, which steers fontconfig's
// ranking but guarantees nothing, so matchCoverage checks the faces again.
FcPattern* pattern(const std::string& spec, const std::u32string* chars) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(spec.c_str()));
  if (!p) return nullptr;
  if (chars) {
    FcCharSet* cs = FcCharSetCreate();
    for (char32_t c : *chars) FcCharSetAddChar(cs, c);
    FcPatternAddCharSet(p, FC_CHARSET, cs);
    FcCharSetDestroy(cs);
  }
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return p;
}

// What the face covers, for the caller to keep (FcCharSetDestroy).
FcCharSet* charsetOf(FcPattern* font) {
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return FcCharSetCreate();
  return FcCharSetCopy(cs);
}

// The named family at the weight, when it is installed and has the samples.
bool matchFamily(const char* family, int weight, const std::u32string& samples, FontFace& out,
                 FcCharSet*& charset) {
  FcPattern* p = pattern(std::string(family) + ":weight=" + std::to_string(weight), nullptr);
  if (!p) return false;
  FcResult r;
  FcPattern* m = FcFontMatch(nullptr, p, &r);
  FcPatternDestroy(p);
  // out and charset are written only on success, so a rejected family leaves the caller nothing to
  // release.
  bool ok = m && hasFamily(m, family) && usable(m) && covers(m, samples);
  if (ok) {
    out = faceOf(m);
    charset = charsetOf(m);
  }
  if (m) FcPatternDestroy(m);
  return ok;
}

// Any installed face with every sample character, best by fontconfig's ranking of a sans at the weight.
bool matchCoverage(const std::u32string& chars, const char* lang, int weight, FontFace& out,
                   FcCharSet*& charset) {
  std::string spec = "sans-serif:weight=" + std::to_string(weight);
  if (lang) spec += std::string(":lang=") + lang;
  FcPattern* p = pattern(spec, &chars);
  if (!p) return false;
  FcResult r;
  FcFontSet* set = FcFontSort(nullptr, p, FcFalse, nullptr, &r);
  FcPatternDestroy(p);
  bool ok = false;
  for (int i = 0; set && i < set->nfont && !ok; ++i) {
    if (usable(set->fonts[i]) && covers(set->fonts[i], chars)) {
      out = faceOf(set->fonts[i]);
      charset = charsetOf(set->fonts[i]);
      ok = true;
    }
  }
  if (set) FcFontSetDestroy(set);
  return ok;
}

}  // namespace

// The first test that hits decides, so their order matters. In ASCII, c | 0x20 folds capitals onto
// small letters: 'A' (0x41) becomes 0x61 and counts as Latin, while '[' (0x5B) becomes 0x7B, just
// past 'z', and is common.
Script scriptOf(char32_t c) {
  if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Script::latin : Script::common;
  // Marks go before the script ranges because many lie inside them: U+0E31 would otherwise be Thai
  // and U+064B Arabic.
  if (attachesToBase(c)) return Script::inherited;
  if (inRanges(c, {{0xAA, 0xAA}, {0xBA, 0xBA}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x2AF}, {0x1D00, 0x1DBF},
                   {0x1E00, 0x1EFF}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF}, {0xAB30, 0xAB6F}, {0xFB00, 0xFB06},
                   {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}}))
    return Script::latin;
  if (inRanges(c, {{0x370, 0x373}, {0x375, 0x377}, {0x37A, 0x37D}, {0x37F, 0x384}, {0x386, 0x386},
                   {0x388, 0x3FF}, {0x1F00, 0x1FFF}}))
    return Script::greek;
  if (inRanges(c, {{0x400, 0x52F}, {0x1C80, 0x1C8F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}})) return Script::cyrillic;
  if (inRanges(c, {{0x591, 0x5FF}, {0xFB1D, 0xFB4F}})) return Script::hebrew;
  if (c == 0x60C || c == 0x61B || c == 0x61F || c == 0x640 || c == 0x6DD) return Script::common;
  if (inRanges(c, {{0x600, 0x6FF}, {0x750, 0x77F}, {0x8A0, 0x8FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFE}}))
    return Script::arabic;
  if (inRanges(c, {{0xE01, 0xE7F}})) return Script::thai;
  // The gaps at U+30FC and U+FF70 leave those two to the common ranges further down, so they join
  // the text around them.
  if (inRanges(c, {{0x3041, 0x309F}, {0x30A0, 0x30FB}, {0x30FD, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF6F},
                   {0xFF71, 0xFF9D}, {0x1B000, 0x1B16F}}))
    return Script::kana;
  if (inRanges(c, {{0x2E80, 0x2FDF}, {0x3005, 0x3005}, {0x3007, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303B},
                   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3FFFF}}))
    return Script::han;
  if (inRanges(c, {{0x1100, 0x11FF}, {0x3131, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}, {0xFFA0, 0xFFDC}}))
    return Script::hangul;
  // Punctuation, symbols, spaces, digits and CJK punctuation join whatever surrounds them.
  if (inRanges(c, {{0x80, 0xBF}, {0xD7, 0xD7}, {0xF7, 0xF7}, {0x2B9, 0x2FF}, {0x374, 0x374}, {0x37E, 0x37E},
                   {0x385, 0x385}, {0x387, 0x387}, {0x2000, 0x2BFF}, {0x3000, 0x3004}, {0x3006, 0x3006},
                   {0x3008, 0x3020}, {0x3030, 0x3037}, {0x30FC, 0x30FC}, {0xFE10, 0xFE6F}, {0xFEFF, 0xFEFF},
                   {0xFF00, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFF70, 0xFF70}, {0xFFE0, 0xFFFF},
                   {0x1F000, 0x1FAFF}}))
    return Script::common;
  return Script::other;
}

// The early return spares Latin text the table, whose lowest entry is U+0300. The gaps count:
// U+05BE, between two Hebrew entries, is no mark, and scriptOf gives it Hebrew.
bool attachesToBase(char32_t c) {
  if (c < 0x300) return false;
  return inRanges(c, {{0x300, 0x36F},   {0x483, 0x489},   {0x591, 0x5BD},   {0x5BF, 0x5BF},   {0x5C1, 0x5C2},
                      {0x5C4, 0x5C5},   {0x5C7, 0x5C7},   {0x610, 0x61A},   {0x64B, 0x65F},   {0x670, 0x670},
                      {0x6D6, 0x6DC},   {0x6DF, 0x6E4},   {0x6E7, 0x6E8},   {0x6EA, 0x6ED},   {0x8D3, 0x8E1},
                      {0x8E3, 0x8FF},   {0xE31, 0xE31},   {0xE34, 0xE3A},   {0xE47, 0xE4E},   {0x1AB0, 0x1AFF},
                      {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A},
                      {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF}});
}

const char* scriptTag(Script s) {
  switch (s) {
    case Script::latin: return "Latn";
    case Script::cyrillic: return "Cyrl";
    case Script::greek: return "Grek";
    case Script::arabic: return "Arab";
    case Script::hebrew: return "Hebr";
    case Script::thai: return "Thai";
    case Script::han: return "Hani";
    case Script::kana: return "Hira";
    case Script::hangul: return "Hang";
    default: return "Zyyy";
  }
}

const char* scriptName(Script s) {
  switch (s) {
    case Script::latin: return "Latin";
    case Script::cyrillic: return "Cyrillic";
    case Script::greek: return "Greek";
    case Script::arabic: return "Arabic";
    case Script::hebrew: return "Hebrew";
    case Script::thai: return "Thai";
    case Script::han: return "Chinese";
    case Script::kana: return "Japanese";
    case Script::hangul: return "Korean";
    case Script::common: return "common";
    case Script::inherited: return "marks";
    default: return "other";
  }
}

// The language guards the construction of a local static: a second thread that calls meanwhile
// waits until resolve() has finished, which is what resolveInBackground relies on.
Fonts& Fonts::get() {
  static Fonts fonts;
  return fonts;
}

namespace {
// A future from std::async waits for its task when it is destroyed, so it is kept here; a local
// one would make resolveInBackground block.
std::future<void>& background() {
  static std::future<void> f;
  return f;
}
}  // namespace

void Fonts::resolveInBackground() {
  if (!background().valid()) background() = std::async(std::launch::async, [] { get(); });
}

Fonts::Fonts() {
  if (!TTF_WasInit() && TTF_Init() != 0) logError("fonts: SDL_ttf did not start: %s", TTF_GetError());
  if (!FcInit())
    logError("fonts: fontconfig did not start; text will not be drawn");
  else
    std::atexit(FcFini);  // registered before this object's own end, so it runs after every font is closed
  resolve();
}

Fonts::~Fonts() {
  for (_TTF_Font* f : fonts_)
    if (f) TTF_CloseFont(f);
  for (FcCharSet* cs : charsets_) FcCharSetDestroy(cs);
  if (TTF_WasInit()) TTF_Quit();
}

// Takes ownership of charset: it is stored, or destroyed when the same file and index are already
// known, in which case the existing number is returned. The five vectors pushed to below are
// indexed by face and must grow together.
int Fonts::addFace(FontFace f, FcCharSet* charset) {
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].file == f.file && faces_[i].index == f.index) {
      FcCharSetDestroy(charset);
      return int(i);
    }
  faces_.push_back(std::move(f));
  charsets_.push_back(charset);
  fonts_.push_back(nullptr);
  sizes_.push_back(0);
  broken_.push_back(false);
  return int(faces_.size() - 1);
}

// Loads the file once and then returns the same object. A failure sets broken_, so the face is
// neither tried nor logged again. An index out of range, such as the -1 from faceFor, yields null.
_TTF_Font* Fonts::open(int face) {
  if (face < 0 || size_t(face) >= faces_.size() || broken_[face]) return nullptr;
  if (fonts_[face]) return fonts_[face];
  const FontFace& f = faces_[face];
  TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), kProbeSize, f.index);
  if (!font) {
    broken_[face] = true;
    logError("fonts: cannot open %s (%s): %s", f.family.c_str(), f.file.c_str(), TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[face] = font;
  sizes_[face] = kProbeSize;
  return font;
}

// Three passes: choose a face for each wanted script, find Japanese and Korean forms for the Noto
// CJK faces in the chain, then log the result. A script without a face goes into uncovered_ and
// the rest carry on.
void Fonts::resolve() {
  std::vector<std::string> names;  // scripts per face, for the log
  auto note = [&](int face, Script s) {
    if (face < 0) return;
    if (names.size() <= size_t(face)) names.resize(face + 1);
    if (!names[face].empty()) names[face] += ", ";
    names[face] += scriptName(s);
  };
  for (const Want& w : kWants) {
    std::u32string samples = decodeUtf8(w.samples);
    int face = -1;
    // A face already chosen is reused if it has the whole sample set: when the Han face has the
    // kana samples, kana adds no face to the chain.
    for (int i : chain_) {
      if (w.ownFace) break;
      bool all = true;
      for (char32_t c : samples) all = all && FcCharSetHasChar(charsets_[i], c);
      if (all) {
        face = i;
        break;
      }
    }
    if (face < 0) {
      FontFace found;
      FcCharSet* charset = nullptr;
      bool ok = false;
      for (const char* fam : w.families)
        if ((ok = matchFamily(fam, w.weight, samples, found, charset))) break;
      if (!ok && w.script == Script::latin)
        logError("fonts: the rounded primary face (Comfortaa, Debian package fonts-comfortaa) is missing");
      if (!ok) ok = matchCoverage(samples, w.lang, w.weight, found, charset);
      if (ok) face = addFace(found, charset);
      // addFace may return a face the chain already has, for example when the Cyrillic search
      // lands on the Latin face.
      if (face >= 0 && std::find(chain_.begin(), chain_.end(), face) == chain_.end()) chain_.push_back(face);
      if (face >= 0 && w.ownFace) scriptFace_[w.script] = face;
    }
    if (face < 0) {
      uncovered_.push_back(w.script);
      logError("fonts: no installed face covers %s", scriptName(w.script));
    }
    note(face, w.script);
  }
  // Locale forms of the Han face.
  for (int i : chain_) {
    // addFace lengthens faces_ but not chain_, so the outer loop stays valid. The maps lead from
    // the chain's face to its variant.
    for (auto [variant, map] : {std::pair{"Noto Sans CJK JP", &japanese_}, std::pair{"Noto Sans CJK KR", &korean_}}) {
      if (faces_[i].family.rfind("Noto Sans CJK", 0) != 0) continue;
      FontFace f;
      FcCharSet* charset = nullptr;
      if (matchFamily(variant, FC_WEIGHT_BOLD, decodeUtf8("本"), f, charset)) {
        int v = addFace(f, charset);
        // If the chain's face is itself the variant, addFace returns i and nothing is stored;
        // japaneseVariant and koreanVariant then give back the face they were asked about.
        if (v >= 0 && v != i) (*map)[i] = v;
      }
    }
  }
  for (size_t i = 0; i < faces_.size(); ++i) {
    const FontFace& f = faces_[i];
    std::string what = i < names.size() && !names[i].empty() ? names[i] : "Japanese or Korean forms of Han";
    logInfo("fonts: %s: %s %s (%s, face %d)", what.c_str(), f.family.c_str(), f.style.c_str(), f.file.c_str(),
            f.index);
    faces_[i].scripts = what;
  }
  // The primary face draws nearly every text, so it is opened now; the others when text needs them.
  if (!chain_.empty())
    if (TTF_Font* primary = open(chain_[0])) shaping_ = TTF_SetFontScriptName(primary, "Latn") == 0;
  if (!faces_.empty() && !shaping_)
    logError("fonts: SDL_ttf has no HarfBuzz; Arabic and Thai are drawn unshaped");
}

// The stored character set rejects a miss without opening the file. A hit is confirmed with the
// loaded font, so a face that cannot be opened provides nothing.
bool Fonts::provides(int face, char32_t c) {
  if (face < 0 || size_t(face) >= faces_.size() || !FcCharSetHasChar(charsets_[face], c)) return false;
  TTF_Font* f = open(face);
  return f && TTF_GlyphIsProvided32(f, c) != 0;
}

// The result is cached, -1 included, so a character that no face has is searched for and logged
// once. Cyrillic д goes to the Cyrillic face even if the Latin one has it too, and falls back to
// the chain if its own face lacks it.
int Fonts::faceFor(char32_t c) {
  auto it = faceOf_.find(c);
  if (it != faceOf_.end()) return it->second;
  int face = -1;
  if (auto own = scriptFace_.find(scriptOf(c)); own != scriptFace_.end() && provides(own->second, c))
    face = own->second;
  for (size_t k = 0; k < chain_.size() && face < 0; ++k)
    if (provides(chain_[k], c)) face = chain_[k];
  if (face < 0) face = lookupAny(c);
  faceOf_[c] = face;
  return face;
}

// Adds at most one face per call and refuses once the cap is reached. The face joins the chain, so
// faceFor finds further characters in it without another fontconfig search.
int Fonts::lookupAny(char32_t c) {
  if (dynamicFaces_ >= kMaxLookedUpFaces || faces_.empty()) {
    logError("fonts: no face has U+%04X", unsigned(c));
    return -1;
  }
  std::u32string one(1, c);
  FontFace f;
  FcCharSet* charset = nullptr;
  if (!matchCoverage(one, nullptr, FC_WEIGHT_BOLD, f, charset)) {
    logError("fonts: no face has U+%04X", unsigned(c));
    return -1;
  }
  // addFace may return a known face, such as a Japanese form outside the chain; comparing the
  // sizes tells whether this one counts towards the cap.
  size_t before = faces_.size();
  int face = addFace(f, charset);
  if (face < 0 || !provides(face, c)) return -1;
  if (faces_.size() > before) {
    ++dynamicFaces_;
    faces_[face].scripts = "other characters";
    logInfo("fonts: U+%04X and its script: %s %s (%s)", unsigned(c), faces_[face].family.c_str(),
            faces_[face].style.c_str(), faces_[face].file.c_str());
  }
  if (std::find(chain_.begin(), chain_.end(), face) == chain_.end()) chain_.push_back(face);
  return face;
}

int Fonts::japaneseVariant(int face) const {
  auto it = japanese_.find(face);
  return it == japanese_.end() ? face : it->second;
}

int Fonts::koreanVariant(int face) const {
  auto it = korean_.find(face);
  return it == korean_.end() ? face : it->second;
}

// Resizes the shared object only when the size differs. Requests are clamped to 1..1024, so 0
// gives 1. After a failed resize sizes_ keeps its old value, and the next call tries again.
_TTF_Font* Fonts::font(int face, int pixelSize) {
  TTF_Font* f = open(face);
  if (!f) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  if (sizes_[face] != pixelSize) {
    if (TTF_SetFontSize(f, pixelSize) != 0) {
      logError("fonts: cannot size %s to %d px: %s", faces_[face].file.c_str(), pixelSize, TTF_GetError());
      return nullptr;
    }
    sizes_[face] = pixelSize;
  }
  return f;
}

}  // namespace eng
