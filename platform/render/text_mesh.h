#pragma once
// Text drawn in the world: shaped and rasterised with the font fallback chain, cached as a texture.
#include <memory>
#include <string>

#include "platform/render/renderable.h"

namespace eng {

enum class TextAlignment { left, center, right };
enum class TextAnchor { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft,
                        lowerCenter, lowerRight };

class TextMesh : public Renderable {
 public:
  TextMesh();
  ~TextMesh() override;

  void setText(std::string utf8);
  const std::string& text() const { return text_; }
  // Font size in points at characterSize 1 gives fontSize/100 world units per line (100 px per unit).
  int fontSize = 40;
  float characterSize = 1;
  Color color{0.353f, 0.239f, 0.42f, 1};  // tints the white glyphs when drawn: changing it is free
  TextAlignment alignment = TextAlignment::center;
  TextAnchor anchor = TextAnchor::middleCenter;
  float lineSpacing = 1;

  // Advance width of one character, in world units at the current size (0 when no font has it).
  float advance(char32_t c) const;
  // Width and height of the current text in world units.
  Vec2 measure() const;

  void submit(DrawList& out) override;

  // The texture of the last submit (null before the first one or when nothing is drawn), and how many
  // times the text was rasterised: it is redone only when text, size, alignment or spacing change, or
  // the drawn size needs a sharper (or much smaller) texture.
  const Texture* texture() const;
  int rasterizations() const;

 private:
  struct Cache;
  float rasterScale() const;
  void rebuild(float scale);
  std::string text_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace eng
