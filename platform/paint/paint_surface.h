#pragma once
// Painting into a copy of a texture with a round brush: plain colour, a pattern seen through the brush,
// or an eraser that wipes back to the pixels the surface was bound to.
//
// Coordinates are texture coordinates (u, v in 0..1, (0,0) at the bottom left, as Texture rows are);
// the caller turns touches into them (see hitTest). Pixel centres sit at (x + 0.5, y + 0.5).
//
// A stroke paints each pixel at most once: every pixel keeps the strongest brush coverage it has had in
// the stroke and is recomputed from its colour before the stroke. Overlapping stamps therefore do not
// build up, so a half-transparent colour (the spray) leaves an even coat, and a soft edge stays soft.
// A new stroke over an old one does add a coat.
//
// Uploads: every stamp marks its rectangle dirty on the result texture; apply() uploads the union once.
// PaintController calls apply() for its registered surfaces each frame; without a controller the caller
// does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/signal.h"
#include "platform/render/texture.h"

namespace eng {

class SpriteRenderer;

// The numbers are the tool values the game passes.
enum class PaintTool { brush = 0, eraser = 1 };

// How a pattern covers the texture: once over the whole of it (art drawn for one nail shape), or
// repeated at its own pixel size.
enum class PatternFit { stretch, tile };

// A pattern texture is read when a stroke first uses it with a colour and fit; editing its pixels
// afterwards shows only once another pattern or colour has been used in between.
struct PatternSettings {
  std::shared_ptr<const Texture> texture;
  bool usePattern = false;  // paint pattern × colour instead of the plain colour
  PatternFit fit = PatternFit::stretch;
};

struct PaintSettings {
  PaintTool tool = PaintTool::brush;
  // Brush colour; with a pattern it tints the pattern (white keeps the pattern's own colours). Its alpha
  // is the strength of one coat. The eraser ignores it.
  Color color{1, 0, 0, 1};
  // Brush diameter as a fraction of the texture width (so it does not depend on the resolution),
  // clamped to 0..kMaxBrushSize; the radius is never below one pixel.
  float size = 0.5f;
  // Part of the radius painted at full strength; the rest fades out smoothly. 1 is a hard edge.
  float hardness = 0.8f;
  PatternSettings pattern;  // the brush only
};

class PaintSurface {
 public:
  static constexpr float kMaxBrushSize = 1.f;
  // Stamps along a stroke are this fraction of the radius apart (at least one pixel).
  static constexpr float kStampSpacing = 0.25f;

  PaintSurface() = default;
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  // The drawing object. init() binds to its sprite's texture and makes it show the result instead, with
  // the same rectangle, pivot and density. The renderer is only used by init().
  void setObject(SpriteRenderer* renderer) { renderer_ = renderer; }
  // Returns false (and logs) without an object with a textured sprite. Fires onInitialized on success.
  bool init();
  Signal<PaintSurface&> onInitialized;

  // Paints into a new copy of source. The source is never written: it stays the blank that clear() and
  // the eraser go back to, and a nail painted again starts from it.
  void bind(const Texture& source);
  bool bound() const { return bool(result_); }
  // The painted texture (readable; copy() it to keep a snapshot). Null until bound.
  const std::shared_ptr<Texture>& result() const { return result_; }
  int width() const { return w_; }
  int height() const { return h_; }

  // Screen pixel → texture coordinate on the drawing, nothing when the point misses it. Set by whoever
  // knows the camera and the drawing object; PaintController uses it for touches.
  std::function<std::optional<Vec2>(Vec2 screenPixel)> hitTest;

  // Paint lands only where the mask is opaque, in proportion to its alpha; the mask is stretched over
  // the texture and read when set (and on bind). Null paints everywhere.
  void setMask(std::shared_ptr<const Texture> mask);

  // One stamp; nothing when uv lies outside 0..1.
  void paintAt(Vec2 uv, const PaintSettings& settings);
  // A stroke paints with the settings it began with. A point outside 0..1 (also at the start) lifts the
  // brush: the path that comes back onto the surface goes on from where it returns, unconnected.
  void beginStroke(Vec2 uv, const PaintSettings& settings);
  void strokeTo(Vec2 uv);
  // The brush leaves the surface (the finger slid off the drawing); the stroke goes on at the next point.
  void lift();
  void endStroke();
  bool stroking() const { return stroking_; }

  // Back to the bound pixels; ends a stroke in progress.
  void clear();
  // Uploads what changed since the last upload.
  void apply();
  // Union of the stamps and clears since the last apply() (the bind itself not counted).
  IntRect changed() const { return changed_; }

 private:
  enum class Mode { plain, pattern, erase };

  void prepare(const PaintSettings& s);
  void preparePattern(const std::shared_ptr<const Texture>& pattern, PatternFit fit, Color32 tint);
  void stamp(Vec2 px);
  // The brush's coats around its centre pixel, for one radius, hardness, coat and position of the centre
  // within its pixel: a stamp then only copies them, and a stamp that repeats that position (a tap, a
  // straight drag at a whole-pixel spacing) skips the disc's arithmetic.
  struct Disc {
    float radius = 0, hardness = 0, alpha = 0, fx = -1, fy = -1;
    int top = 0;  // row of the first span, relative to the centre pixel
    struct Span {
      int xa, xb;     // columns relative to the centre pixel; xb < xa for an empty row
      size_t offset;  // of the coat at xa in coats
    };
    std::vector<Span> spans;
    std::vector<uint8_t> coats;
  };
  const Disc& disc(float fx, float fy);
  template <bool opaque>
  void paintSpan(size_t row, int xa, int xb, const uint8_t* coat, const uint8_t* scaleBy, const uint8_t* source);
  void resetCoverage();

  SpriteRenderer* renderer_ = nullptr;
  std::shared_ptr<Texture> result_;
  int w_ = 0, h_ = 0;
  bool opaque_ = true;             // every bound pixel is opaque; if not, stamps keep result_'s premultiplied copy
  std::vector<uint8_t> pristine_;  // the bound pixels
  std::vector<uint8_t> before_;    // a pixel's colour before this stroke, kept on first touch
  std::vector<uint8_t> coverage_;  // strongest coat per pixel in this stroke, 0 = untouched
  // One row of a stamp: the coat of each pixel (also once per channel), and the plain colour.
  std::vector<uint8_t> rowCoat_, rowCoat4_, colorRow_;

  // The stroke.
  PaintSettings settings_;
  bool stroking_ = false, penDown_ = false;
  Vec2 last_;          // pixels
  float carry_ = 0;    // path length since the last stamp
  IntRect strokeBox_;  // union of the stroke's stamps, to reset the coverage
  IntRect changed_;

  // Derived from the stroke's settings.
  Mode mode_ = Mode::plain;
  float radius_ = 1, spacing_ = 1, hardness_ = 1;
  float alpha_ = 255;  // the full coat, 0..255

  // The pattern over the texture, tinted (opaque), and its alpha; made for patternOf_.
  struct PatternKey {
    std::shared_ptr<const Texture> texture;
    PatternFit fit = PatternFit::stretch;
    Color32 tint;
  } patternOf_;
  std::vector<uint8_t> patternPaint_, patternAlpha_;

  std::shared_ptr<const Texture> mask_;
  std::vector<uint8_t> maskAlpha_;  // the mask's alpha over the texture

  // A few discs, so that strokes alternating between brushes or offsets keep theirs; replaced in turn.
  static constexpr size_t kDiscs = 4;
  Disc discs_[kDiscs];
  size_t nextDisc_ = 0;
};

}  // namespace eng
