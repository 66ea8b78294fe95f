#pragma once
// The font fallback chain: a rounded primary face for Latin, Cyrillic and Greek, then one face per
// further script, resolved once through fontconfig. Each face is opened once, when text first needs
// it, and that one font object is resized for every use (a face of a large collection costs megabytes
// per open object). Main thread only, except resolveInBackground.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct _FcCharSet;

namespace eng {

// Scripts as far as choosing a face and a shaper needs them. Kana shares the Han face.
enum class Script : uint8_t { common, inherited, latin, cyrillic, greek, arabic, hebrew, thai, han, kana, hangul, other };

Script scriptOf(char32_t c);
// Combining marks and invisible joiners: they belong to the face and run of the character before them.
bool attachesToBase(char32_t c);
// ISO 15924 tag for the shaper ("Latn", "Arab", ...).
const char* scriptTag(Script s);
const char* scriptName(Script s);

struct FontFace {
  std::string family, style, file;
  int index = 0;          // face inside a collection file
  std::string scripts;    // what the chain took it for, for the log
};

class Fonts {
 public:
  // The process-wide chain, resolved on first use.
  static Fonts& get();
  // Resolves the chain on a worker thread, so that the first get() finds it ready or waits for it.
  // Call before anything else uses SDL_ttf or fontconfig.
  static void resolveInBackground();
  ~Fonts();

  const std::vector<FontFace>& faces() const { return faces_; }
  // Faces in fallback order (the locale forms of Han are faces but not in the chain).
  const std::vector<int>& chain() const { return chain_; }
  // The face that draws c: its script's own face when it has one (Cyrillic), else the first face of the
  // chain with the glyph; unknown characters are looked up once more through fontconfig (any installed
  // face). -1 when no face has it.
  int faceFor(char32_t c);
  bool provides(int face, char32_t c);
  // Han characters look different in Japanese, Korean and Chinese: the face to use for a face of the
  // chain when the text is Japanese (kana seen) or Korean (hangul seen); the face itself otherwise.
  int japaneseVariant(int face) const;
  int koreanVariant(int face) const;

  // The face's font, set to the pixel size; null when the face cannot be opened (logged once per face).
  // The same object for every size: use it before asking for another size of the same face.
  _TTF_Font* font(int face, int pixelSize);
  // True once the face's one font object is open.
  bool opened(int face) const { return face >= 0 && size_t(face) < fonts_.size() && fonts_[face]; }
  // Scripts of the required set that no face covers (each was logged as an error).
  const std::vector<Script>& uncovered() const { return uncovered_; }
  bool shaping() const { return shaping_; }

 private:
  Fonts();
  void resolve();
  int addFace(FontFace f, _FcCharSet* charset);
  _TTF_Font* open(int face);
  int lookupAny(char32_t c);

  std::vector<FontFace> faces_;
  std::vector<int> chain_;
  // Per face: what fontconfig says it covers (answers coverage questions without opening the file),
  // the font once opened and the pixel size it is set to.
  std::vector<_FcCharSet*> charsets_;
  std::vector<_TTF_Font*> fonts_;
  std::vector<int> sizes_;
  std::vector<bool> broken_;
  std::unordered_map<char32_t, int> faceOf_;
  std::map<int, int> japanese_, korean_;
  std::map<Script, int> scriptFace_;  // scripts that take their own face first
  std::vector<Script> uncovered_;
  bool shaping_ = true;
  int dynamicFaces_ = 0;
};

}  // namespace eng
