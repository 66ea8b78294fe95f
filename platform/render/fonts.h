#pragma once
// The font fallback chain: a rounded primary face for Latin, Cyrillic and Greek, then one face per
// further script, resolved once through fontconfig. Opened fonts are cached per face and pixel size.
// Main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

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

  // Font at a pixel size; null when the face cannot be opened (logged once per face).
  _TTF_Font* font(int face, int pixelSize);
  // Scripts of the required set that no face covers (each was logged as an error).
  const std::vector<Script>& uncovered() const { return uncovered_; }
  bool shaping() const { return shaping_; }

 private:
  Fonts();
  void resolve();
  int addFace(FontFace f);
  int lookupAny(char32_t c);

  std::vector<FontFace> faces_;
  std::vector<int> chain_;
  std::vector<_TTF_Font*> probes_;  // one small font per face for coverage questions
  std::vector<bool> broken_;
  std::unordered_map<char32_t, int> faceOf_;
  std::map<int, int> japanese_, korean_;
  std::map<Script, int> scriptFace_;  // scripts that take their own face first
  std::vector<Script> uncovered_;
  bool shaping_ = true;
  int dynamicFaces_ = 0;

  struct Key {
    int face, size;
    bool operator<(const Key& o) const { return face != o.face ? face < o.face : size < o.size; }
  };
  // Least recently used first; bounded so animated sizes cannot pile up open fonts.
  std::list<std::pair<Key, _TTF_Font*>> lru_;
  std::map<Key, std::list<std::pair<Key, _TTF_Font*>>::iterator> open_;
};

}  // namespace eng
