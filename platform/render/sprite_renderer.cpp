/*
 * Turns sprites and sprite masks into world-space quads. Both work out a local rectangle from
 * pivot and size, then share addSpriteQuads, which cuts it into one cell or nine and sends each
 * through addCell for mirroring, the matrix and the draw list. Flipping takes two steps that must
 * stay paired: localRect mirrors the rectangle about the pivot, and addCell mirrors the picture
 * inside it. applyPerspective stands apart and alters a finished quad in place.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace eng {
namespace {

struct Mirror {
  bool x, y;
  float sumX, sumY;  // twice the centre of the whole rectangle: a flipped cell maps a to sum - a
};

// One cell of a sprite: local x in [xa, xb], y in [ya, yb] with texture coordinates at those edges.
void addCell(DrawList& out, Texture* tex, const Mat4& m, Color c, const Mirror& f, float xa, float xb, float ya,
             float yb, float ua, float ub, float va, float vb) {
  // Drops empty cells, such as the column of a zero-width border or a middle squeezed out by
  // shrunken borders.
  if (xb <= xa || yb <= ya) return;
  if (f.x) {
    float a = f.sumX - xb, b = f.sumX - xa;
    xa = a;
    xb = b;
    // Swapping the texture edges along with the positions keeps xa the smaller one, so the corner
    // order is the same under a flip.
    std::swap(ua, ub);
  }
  if (f.y) {
    float a = f.sumY - yb, b = f.sumY - ya;
    ya = a;
    yb = b;
    std::swap(va, vb);
  }
  Quad q;
  q.texture = tex;
  q.color = c;
  q.corners[0] = m.transformPoint({xa, ya, 0});
  q.corners[1] = m.transformPoint({xb, ya, 0});
  q.corners[2] = m.transformPoint({xb, yb, 0});
  q.corners[3] = m.transformPoint({xa, yb, 0});
  q.uv[0] = {ua, va};
  q.uv[1] = {ub, va};
  q.uv[2] = {ub, vb};
  q.uv[3] = {ua, vb};
  out.add(q);
}

}  // namespace

void applyPerspective(Quad& q, Vec3 c, float distance) {
  if (distance <= 0) return;
  for (int k = 0; k < 4; ++k) {
    Vec3& p = q.corners[k];
    // A corner behind the eye would flip; keep it just in front.
    float w = std::max(0.05f, (distance + p.z - c.z) / distance);
    // With distance 10, a corner whose z is 10 above c.z gets w = 2 and half its offset from c;
    // one at c.z stays put.
    p.x = c.x + (p.x - c.x) / w;
    p.y = c.y + (p.y - c.y) / w;
    q.w[k] = w;
  }
}

void addSpriteQuads(const Sprite& s, bool sliced, Vec2 min, Vec2 size, bool flipX, bool flipY, Color color,
                    const Mat4& m, DrawList& out) {
  Texture* tex = s.texture.get();
  float tw = tex ? float(tex->width()) : 1.f, th = tex ? float(tex->height()) : 1.f;
  const IntRect& r = s.rect;
  float u0 = r.x / tw, u3 = (r.x + r.w) / tw, v0 = r.y / th, v3 = (r.y + r.h) / th;
  float x0 = min.x, x3 = min.x + size.x, y0 = min.y, y3 = min.y + size.y;
  Mirror f{flipX, flipY, x0 + x3, y0 + y3};
  if (!sliced || !s.sliced()) {
    addCell(out, tex, m, color, f, x0, x3, y0, y3, u0, u3, v0, v3);
    return;
  }
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
  float bl = s.borderL / ppu, br = s.borderR / ppu, bb = s.borderB / ppu, bt = s.borderT / ppu;
  // A rectangle narrower than its two borders shrinks them in proportion.
  if (bl + br > size.x && bl + br > 0) {
    // Borders of 3 and 1 in a width of 2 give k = 0.5, so they become 1.5 and 0.5 and leave no
    // middle.
    float k = size.x / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > size.y && bb + bt > 0) {
    float k = size.y / (bb + bt);
    bb *= k;
    bt *= k;
  }
  const float xs[4] = {x0, x0 + bl, x3 - br, x3};
  const float ys[4] = {y0, y0 + bb, y3 - bt, y3};
  // Texture edges use the unshrunk borders, so a shrunken border shows its whole picture squeezed,
  // not cropped.
  const float us[4] = {u0, (r.x + s.borderL) / tw, (r.x + r.w - s.borderR) / tw, u3};
  const float vs[4] = {v0, (r.y + s.borderB) / th, (r.y + r.h - s.borderT) / th, v3};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      addCell(out, tex, m, color, f, xs[i], xs[i + 1], ys[j], ys[j + 1], us[i], us[i + 1], vs[j], vs[j + 1]);
}

void SpriteRenderer::localRect(Vec2& min, Vec2& sz) const {
  if (!sprite) {
    min = {0, 0};
    sz = {0, 0};
    return;
  }
  sz = drawMode == DrawMode::sliced ? size : sprite->size();
  min = {-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y};
  // With pivot 0.25 and width 4, the span -1..3 becomes -3..1, so the pivot stays at the local
  // origin.
  if (flipX) min.x = -(min.x + sz.x);
  if (flipY) min.y = -(min.y + sz.y);
}

void SpriteRenderer::worldCorners(Vec3 out[4]) const {
  Vec2 min, sz;
  localRect(min, sz);
  const Mat4& m = transform().worldMatrix();
  out[0] = m.transformPoint({min.x, min.y, 0});
  out[1] = m.transformPoint({min.x + sz.x, min.y, 0});
  out[2] = m.transformPoint({min.x + sz.x, min.y + sz.y, 0});
  out[3] = m.transformPoint({min.x, min.y + sz.y, 0});
}

void SpriteRenderer::submit(DrawList& out) {
  if (!sprite || color.a <= 0) return;
  Vec2 min, sz;
  localRect(min, sz);
  addSpriteQuads(*sprite, drawMode == DrawMode::sliced, min, sz, flipX, flipY, color, transform().worldMatrix(), out);
}

void SpriteMask::shapeQuads(DrawList& out) const {
  if (!sprite) return;
  // Both sizes must be positive; otherwise the sprite's own size is used on both axes.
  bool stretched = size.x > 0 && size.y > 0;
  Vec2 sz = stretched ? size : sprite->size();
  Vec2 min{-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y};
  addSpriteQuads(*sprite, stretched, min, sz, false, false, Color{1, 1, 1, 1}, transform().worldMatrix(), out);
}

}  // namespace eng
