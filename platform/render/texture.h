#pragma once
// RGBA8 textures with a CPU copy (always readable) uploaded to GL on apply.
// The CPU copy holds straight (not premultiplied) alpha, as PNG files do; the GL copy is premultiplied
// on upload because the renderer blends premultiplied colour (no dark fringes on filtered edges).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
  static Color32 from(Color c);
  Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // Smallest rectangle holding both (an empty one adds nothing).
  IntRect united(const IntRect& o) const;
};

struct DecodeLimits {
  int maxWidth = 4096, maxHeight = 4096;
  size_t maxBytes = 16u << 20;
};

class Texture {
 public:
  // Pixels start transparent black. Row 0 is the bottom row (texture coordinate v = 0).
  static std::shared_ptr<Texture> create(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  Color32 getPixel(int x, int y) const;  // clamped to the edges
  void setPixel(int x, int y, Color32 c);
  void fill(Color32 c);
  // Writing a pixel that is not opaque through data() into a texture marked opaque needs setOpaque(false).
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  // Marks a region changed (setPixel and fill mark theirs); apply() uploads only the changed rectangle.
  void markDirty(const IntRect& r);
  void apply();
  bool dirty() const { return !dirty_.empty(); }
  IntRect dirtyRect() const { return dirty_; }
  std::shared_ptr<Texture> copy() const;

  // Marks every pixel opaque (alpha 255), as the writer knows: premultiplying then changes nothing, so
  // uploads copy the rows as they are. setPixel and fill with a translucent colour clear the mark.
  void setOpaque(bool opaque) { opaque_ = opaque; }
  bool opaque() const { return opaque_; }
  // Sets the mark when every pixel is opaque (a scan; for pictures once they are made).
  void detectOpaque();

  // A premultiplied copy of the pixels kept beside them, for a writer that makes both in one go (the
  // painter): uploads then send it as it is. setPixel and fill keep it in step; whoever writes pixels
  // through data() writes them premultiplied through premultiplied() too. keepPremultiplied(true) makes
  // it anew from the pixels (also when already kept). Null while not kept; copy() keeps none.
  void keepPremultiplied(bool keep);
  uint8_t* premultiplied() { return premultiplied_.empty() ? nullptr : premultiplied_.data(); }
  const uint8_t* premultiplied() const { return premultiplied_.empty() ? nullptr : premultiplied_.data(); }

  // Linear filtering by default; point sampling for pixel-exact tests.
  void setSmooth(bool smooth) { smooth_ = smooth; }

  // PNG bytes of the whole texture, or nothing on failure.
  std::optional<std::string> encodePng() const;
  bool savePng(const std::string& path) const;
  // PNG or JPEG bytes (as downloaded pictures are); anything else, or over the limits, fails with a reason.
  static std::shared_ptr<Texture> decode(std::string_view bytes, const DecodeLimits& limits, std::string* error);

  // GL name, created and refreshed on demand on the render thread; 0 without a live GL context.
  unsigned glTexture();

 private:
  Texture(int w, int h);
  void upload(const IntRect& r);
  int w_, h_;
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> premultiplied_;  // empty unless kept
  IntRect dirty_;
  unsigned gl_ = 0;
  bool glSized_ = false;
  bool smooth_ = true;
  bool opaque_ = false;
  bool glSmooth_ = true;
  unsigned glGeneration_ = 0;  // context that owns gl_
};

}  // namespace eng
