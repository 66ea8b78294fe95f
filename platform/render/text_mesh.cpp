#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/render/text_raster.h"
#include "platform/render/texture.h"

namespace eng {
namespace {

constexpr int kDefaultFontSize = 40;
constexpr int kMeasureScale = 4;  // measured at 4× the font size, so rounding stays below a pixel
constexpr int kMaxTexture = 4096;
constexpr int kMaxPixelSize = 512;

// Raster pixels per font pixel are kept on quarter-octave steps, so a pulsing scale does not
// re-rasterise every frame.
float stepUp(float s) { return std::exp2(std::ceil(std::log2(s) * 4.f) / 4.f); }

// A size of 0 (or less) means the default, as an unset size does.
int effectiveSize(int fontSize) { return fontSize > 0 ? fontSize : kDefaultFontSize; }

// Fractions of the box from its left and from its top.
void anchorOf(TextAnchor a, float& fx, float& fy) {
  fx = (int(a) % 3) * 0.5f;
  fy = (int(a) / 3) * 0.5f;
}

}  // namespace

struct TextMesh::Cache {
  // What the texture was made from.
  bool valid = false;
  std::string text;
  int fontSize = 0;
  TextAlignment alignment = TextAlignment::center;
  float lineSpacing = 1;
  float scale = 0;     // raster pixels per font pixel
  float pxScale = 1;   // the same after rounding the pixel size
  std::shared_ptr<Texture> texture;
  IntRect box;
  int width = 0, height = 0;
  int rasterizations = 0;

  // What measure() last answered.
  bool measured = false;
  std::string mText;
  int mSize = 0;
  float mSpacing = 1;
  Vec2 mBox;  // pixels at the font size
};

TextMesh::TextMesh() : cache_(std::make_unique<Cache>()) {}
TextMesh::~TextMesh() = default;

void TextMesh::setText(std::string utf8) { text_ = std::move(utf8); }

float TextMesh::advance(char32_t c) const {
  int size = effectiveSize(fontSize);
  int px = std::min(size * kMeasureScale, kMaxPixelSize * 2);
  return glyphAdvance(c, px) * (float(size) / px) * characterSize / 100.f;
}

Vec2 TextMesh::measure() const {
  if (text_.empty()) return {0, 0};
  Cache& c = *cache_;
  int size = effectiveSize(fontSize);
  if (!c.measured || c.mText != text_ || c.mSize != size || c.mSpacing != lineSpacing) {
    int px = std::min(size * kMeasureScale, kMaxPixelSize * 2);
    TextStyle style{px, TextAlignment::left, lineSpacing};
    TextImage m = measureText(text_, style);
    float k = float(size) / px;
    c.mBox = {m.box.w * k, m.box.h * k};
    c.mText = text_;
    c.mSize = size;
    c.mSpacing = lineSpacing;
    c.measured = true;
  }
  return c.mBox * (characterSize / 100.f);
}

float TextMesh::rasterScale() const {
  int h = app::screenSize().height;
  if (h <= 0) h = 720;
  Vec3 s = transform().lossyScale();
  float objectScale = std::max(std::fabs(s.x), std::fabs(s.y));
  // Both cameras show two world units across the screen height.
  float pxPerUnit = h / 2.f;
  float target = std::fabs(characterSize) * objectScale * pxPerUnit / 100.f;
  return std::clamp(target, 0.25f, 8.f);
}

void TextMesh::rebuild(float scale) {
  Cache& c = *cache_;
  int size = effectiveSize(fontSize);
  int px = std::clamp(int(std::lround(size * scale)), 1, kMaxPixelSize);
  TextStyle style{px, alignment, lineSpacing};
  TextImage img = rasterizeText(text_, style);
  if (img.width > kMaxTexture || img.height > kMaxTexture) {
    float fit = float(kMaxTexture - 2) / std::max(img.width, img.height);
    style.pixelSize = std::max(1, int(px * fit));
    img = rasterizeText(text_, style);
  }
  c.valid = true;
  ++c.rasterizations;
  c.text = text_;
  c.fontSize = fontSize;
  c.alignment = alignment;
  c.lineSpacing = lineSpacing;
  c.scale = scale;
  c.pxScale = float(style.pixelSize) / size;
  c.box = img.box;
  c.width = img.width;
  c.height = img.height;
  if (img.width > kMaxTexture || img.height > kMaxTexture)
    logError("text: %zu bytes of text do not fit a %d px texture; not drawn", text_.size(), kMaxTexture);
  if (img.alpha.empty() || img.width > kMaxTexture || img.height > kMaxTexture) {
    c.texture.reset();
    return;
  }
  if (!c.texture || c.texture->width() != img.width || c.texture->height() != img.height)
    c.texture = Texture::create(img.width, img.height);
  // Texture rows run bottom up; the raster's top down. White with coverage: the quad's colour tints it.
  uint8_t* dst = c.texture->data();
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* src = &img.alpha[size_t(img.height - 1 - y) * img.width];
    uint8_t* row = dst + size_t(y) * img.width * 4;
    for (int x = 0; x < img.width; ++x) {
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      row[x * 4 + 3] = src[x];
    }
  }
  c.texture->markDirty({0, 0, img.width, img.height});
  c.texture->apply();
}

void TextMesh::submit(DrawList& out) {
  if (text_.empty()) return;
  Cache& c = *cache_;
  float target = rasterScale();
  bool changed = !c.valid || c.text != text_ || c.fontSize != fontSize || c.alignment != alignment ||
                 c.lineSpacing != lineSpacing;
  // Sharper when drawn larger; smaller again only when the texture is more than twice what is needed.
  if (changed || target > c.scale * 1.001f || target * 2 < c.scale) rebuild(stepUp(target));
  if (!c.texture) return;

  float u = characterSize / (100.f * c.pxScale);  // local units per raster pixel
  float fx, fy;
  anchorOf(anchor, fx, fy);
  float w = c.box.w * u, h = c.box.h * u;
  float left = -fx * w - c.box.x * u;
  float top = fy * h + c.box.y * u;
  float right = left + c.width * u;
  float bottom = top - c.height * u;

  Quad q;
  q.texture = c.texture.get();
  const Transform& t = transform();
  q.corners[0] = t.transformPoint({left, bottom, 0});
  q.corners[1] = t.transformPoint({right, bottom, 0});
  q.corners[2] = t.transformPoint({right, top, 0});
  q.corners[3] = t.transformPoint({left, top, 0});
  q.uv[0] = {0, 0};
  q.uv[1] = {1, 0};
  q.uv[2] = {1, 1};
  q.uv[3] = {0, 1};
  q.color = color;
  out.add(q);
}

const Texture* TextMesh::texture() const { return cache_->texture.get(); }
int TextMesh::rasterizations() const { return cache_->rasterizations; }

}  // namespace eng
