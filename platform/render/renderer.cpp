/*
 * Draws a world through its cameras with two shader programs, one for sprites and one that writes
 * masks into the stencil buffer. For each camera, gather walks the object tree and collects quads
 * and mask scopes, assignBits gives the masks stencil bits, build sorts the renderables and turns
 * them into vertices and batches, and draw uploads and issues them. The steps share the vectors in
 * Impl and depend on that order. Construction and drawing need a current GL context.
 * readFramebuffer stands apart and reads whatever framebuffer is bound.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/renderable.h"
#include "platform/render/sprite_renderer.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;
Renderer* g_current = nullptr;

constexpr int kMaxBatchQuads = 16384;  // 16-bit indices: 65536 vertices per draw call
constexpr int kStencilBits = 8;
// kSpriteFragment spells out this number in its array and its branches, so both must change
// together.
constexpr int kUnits = 8;  // textures per batch; ES 2 guarantees 8 fragment texture units

const char* kVertexShader = R"(
attribute vec4 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_slot;
uniform mat4 u_vp;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_slot;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_slot = a_slot;
  // w is the perspective divisor of the corner (1 unless a Perspective applies).
  gl_Position = (u_vp * vec4(a_pos.xyz, 1.0)) * a_pos.w;
})";

// Colours are premultiplied: the vertex colour on the CPU, the texels on upload. A batch binds up to
// eight textures and each quad names its unit, so changing pictures does not end a draw call. ES 2
// indexes sampler arrays only by constants, hence the branches (uniform across a quad, and without
// mipmaps there are no derivatives to lose).
const char* kSpriteFragment = R"(
precision mediump float;
uniform sampler2D u_tex[8];
varying vec2 v_uv;
varying vec4 v_color;
varying float v_slot;
void main() {
  vec4 t;
  if (v_slot < 3.5) {
    if (v_slot < 1.5) {
      if (v_slot < 0.5) t = texture2D(u_tex[0], v_uv); else t = texture2D(u_tex[1], v_uv);
    } else {
      if (v_slot < 2.5) t = texture2D(u_tex[2], v_uv); else t = texture2D(u_tex[3], v_uv);
    }
  } else {
    if (v_slot < 5.5) {
      if (v_slot < 4.5) t = texture2D(u_tex[4], v_uv); else t = texture2D(u_tex[5], v_uv);
    } else {
      if (v_slot < 6.5) t = texture2D(u_tex[6], v_uv); else t = texture2D(u_tex[7], v_uv);
    }
  }
  gl_FragColor = t * v_color;
})";

// Writes the stencil where the mask picture is opaque enough; colour writes are off meanwhile.
const char* kMaskFragment = R"(
precision mediump float;
uniform sampler2D u_tex;
uniform float u_cutoff;
varying vec2 v_uv;
void main() {
  if (texture2D(u_tex, v_uv).a <= u_cutoff) discard;
  gl_FragColor = vec4(1.0);
})";

// drawQuads describes this layout to GL through offsetof and the stride, and the mask pass uses it
// as well, with slot 0. rgba holds premultiplied colour.
struct Vertex {
  float x, y, z, w, u, v;
  uint8_t rgba[4];
  float slot;
};
// Six floats, four colour bytes and one float: 24 + 4 + 4 bytes, without padding.
static_assert(sizeof(Vertex) == 32);

// Starts inside out, so the first point sets both ends and a box with nothing in it overlaps
// nothing.
struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void add(const Vec3& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void add(const Box& b) {
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
  }
  bool overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    logError("renderer: shader does not compile: %s", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint link(const char* vs, const char* fs) {
  GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  // Locations take effect at linking, so they are set before it. Fixing them gives both programs
  // the same attribute numbers, and drawQuads can set the pointers without knowing which program
  // is in use.
  glBindAttribLocation(p, 0, "a_pos");
  glBindAttribLocation(p, 1, "a_uv");
  glBindAttribLocation(p, 2, "a_color");
  glBindAttribLocation(p, 3, "a_slot");
  glLinkProgram(p);
  // GL keeps an attached shader until its program goes, so the names can be given up here.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    logError("renderer: shaders do not link: %s", log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
uint8_t unit(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

struct Renderer::Impl {
  GLuint sprite = 0, mask = 0;
  GLint spriteVp = -1, maskVp = -1, maskTex = -1, maskCutoff = -1;
  GLuint vbo = 0, ibo = 0;
  // One white texel for quads without a picture: multiplied by the vertex colour it leaves the
  // plain colour, so they can use the sprite shader and share batches.
  std::shared_ptr<Texture> white;
  Stats stats;
  bool warnedBits = false;

  // One renderable's quads in the frame's draw list.
  struct Item {
    float z;
    uint32_t order;  // hierarchy order
    uint32_t first, count;
    int32_t scope;  // innermost mask scope for masked renderers, -1 otherwise
    MaskInteraction interaction;
  };
  struct Mask {
    const SpriteMask* mask;
    uint32_t first, count;  // quads in maskList
    Box shape, reach;       // reach: the shape and everything it clips
    // Set once a masked renderable lies in the mask's scope; unused masks get no stencil bit and
    // are not drawn.
    bool used = false;
    uint8_t bit = 0;
    uint32_t firstQuad = 0;  // in the vertex buffer
  };
  // Scopes form a tree along the walk: each adds one mask to its parent's.
  struct Scope {
    // -1 at the outermost scope. A parent has a lower index than its children, which assignBits
    // relies on.
    int32_t parent;
    int32_t mask;
  };
  struct Batch {
    GLuint textures[kUnits];
    int units;
    MaskInteraction interaction;
    uint8_t bits;
    uint32_t firstQuad, quads;
  };

  // Per-frame storage, kept between frames so the hot path does not allocate once it has grown.
  DrawList list, maskList;
  std::vector<Item> items;
  std::vector<Mask> masks;
  std::vector<Scope> scopes;
  std::vector<uint8_t> scopeBits;
  std::vector<Vertex> verts;
  std::vector<Batch> batches;
  std::vector<Camera*> cameras;
  uint32_t layerMask = 0, order = 0;

  // Bit n of the camera's mask admits layer n: layer 5 needs the bit of value 32. The & 31 keeps
  // the shift within the 32 bits.
  bool visible(const Object& o) const { return (layerMask >> (o.layer() & 31)) & 1u; }

  // Opens one scope for each usable mask on the object and returns the innermost, or the given
  // scope when there is none. Masks on siblings therefore nest too, and a renderable that is
  // visible inside must lie within all of them.
  int addMasks(const Object& o, int scope) {
    if (!o.activeInHierarchy() || !visible(o)) return scope;
    for (auto& c : o.components()) {
      auto* m = dynamic_cast<const SpriteMask*>(c.get());
      if (!m || !m->activeAndEnabled() || !m->sprite) continue;
      Mask rec{m, uint32_t(maskList.quads().size()), 0, {}, {}};
      m->shapeQuads(maskList);
      rec.count = uint32_t(maskList.quads().size()) - rec.first;
      // A mask without quads would leave its stencil bit unset everywhere and hide what should
      // show inside it, so it opens no scope.
      if (rec.count == 0) continue;
      for (uint32_t i = rec.first; i < rec.first + rec.count; ++i)
        for (const Vec3& p : maskList.quads()[i].corners) rec.shape.add(p);
      rec.reach = rec.shape;
      masks.push_back(rec);
      scopes.push_back({scope, int32_t(masks.size() - 1)});
      scope = int32_t(scopes.size() - 1);
    }
    return scope;
  }

  // walk reaches only active objects, so a component is tested just for being enabled and not
  // destroyed.
  void submitOwn(Object& o, int scope, const Perspective* persp) {
    if (!visible(o)) return;
    for (auto& c : o.components()) {
      auto* r = dynamic_cast<Renderable*>(c.get());
      if (!r || !r->enabled() || r->destroyed()) continue;
      uint32_t first = uint32_t(list.quads().size());
      r->submit(list);
      uint32_t count = uint32_t(list.quads().size()) - first;
      if (count == 0) continue;
      // Done before the bounds are taken below, so that a mask's reach is measured on the
      // projected corners.
      if (persp) {
        Vec3 c = persp->transform().position();
        for (uint32_t i = first; i < first + count; ++i) applyPerspective(list.quad(i), c, persp->distance);
      }
      Item it{o.transform().position().z + r->sortOffset, order++, first, count, -1, r->maskInteraction};
      if (it.interaction != MaskInteraction::none) {
        if (scope >= 0) {
          it.scope = scope;
          Box b;
          for (uint32_t i = first; i < first + count; ++i)
            for (const Vec3& p : list.quads()[i].corners) b.add(p);
          // Each mask from here out to the outermost scope clips this renderable, so its bounds
          // widen the reach of them all.
          for (int s = scope; s >= 0; s = scopes[s].parent) {
            Mask& m = masks[scopes[s].mask];
            m.used = true;
            m.reach.add(b);
          }
        } else if (it.interaction == MaskInteraction::visibleInsideMask) {
          continue;  // inside no mask at all
        } else {
          // With no mask around, outside means visible everywhere; as an unmasked item it can
          // share batches with ordinary ones.
          it.interaction = MaskInteraction::none;
        }
      }
      items.push_back(it);
    }
  }

  // The children's masks are collected before anything is submitted, because they clip this object
  // and also the children walked before the mask's own turn. With one mask child and one picture
  // child, the mask clips the parent and the picture, but not the parent's siblings.
  void walk(Object& o, int scope, const Perspective* persp = nullptr) {
    // Masks on the children clip this object's whole subtree, this object included.
    int inner = scope;
    for (Transform* c : o.transform().children()) inner = addMasks(c->object(), inner);
    if (auto* p = o.get<Perspective>(); p && p->activeAndEnabled()) persp = p;
    submitOwn(o, inner, persp);
    for (Transform* c : o.transform().children())
      if (c->object().activeInHierarchy()) walk(c->object(), inner, persp);
  }

  // Clearing keeps the vectors' capacity. Masks on root objects open scopes around the whole
  // world, because there is no parent whose walk would collect them.
  void gather(World& w, uint32_t layers) {
    list.clear();
    maskList.clear();
    items.clear();
    masks.clear();
    scopes.clear();
    layerMask = layers;
    order = 0;
    int top = -1;
    for (Object* r : w.roots()) top = addMasks(*r, top);
    for (Object* r : w.roots())
      if (r->activeInHierarchy()) walk(*r, top);
  }

  // Gives every used mask a stencil bit; masks share a bit when neither reaches into the other's shape.
  void assignBits() {
    // Greedy, in walk order: a mask takes the lowest bit that no earlier conflicting mask holds.
    // If the first two overlap and the third is far from both, they get the values 1, 2 and 1.
    for (size_t i = 0; i < masks.size(); ++i) {
      Mask& m = masks[i];
      if (!m.used) continue;
      unsigned taken = 0;
      for (size_t j = 0; j < i; ++j) {
        const Mask& o = masks[j];
        if (o.used && (m.reach.overlaps(o.shape) || o.reach.overlaps(m.shape))) taken |= o.bit;
      }
      int b = 0;
      while (b < kStencilBits && (taken >> b) & 1u) ++b;
      if (b == kStencilBits) {
        if (!warnedBits)
          logError("renderer: more than %d overlapping sprite masks on screen; some clip each other", kStencilBits);
        warnedBits = true;
        // Out of bits: the mask's index picks one to share, so index 9 takes bit number 1.
        b = int(i % kStencilBits);
      }
      m.bit = uint8_t(1u << b);
    }
    // One forward pass is enough, as parents come first. A scope whose mask has bit value 2,
    // inside a parent with 1, gets 3.
    scopeBits.resize(scopes.size());
    for (size_t s = 0; s < scopes.size(); ++s)
      scopeBits[s] = uint8_t(masks[scopes[s].mask].bit | (scopes[s].parent >= 0 ? scopeBits[scopes[s].parent] : 0));
  }

  // Premultiplies the colour with the clamped alpha: (1, 0.5, 0) at alpha 0.5 becomes the bytes
  // 128, 64, 0, 128.
  void addVertices(const Quad& q, float slot = 0) {
    const Color& c = q.color;
    float a = std::clamp(c.a, 0.f, 1.f);
    uint8_t rgba[4] = {unit(c.r * a), unit(c.g * a), unit(c.b * a), unit(a)};
    for (int k = 0; k < 4; ++k) {
      const Vec3& p = q.corners[k];
      verts.push_back({p.x, p.y, p.z, q.w[k], q.uv[k].x, q.uv[k].y, {rgba[0], rgba[1], rgba[2], rgba[3]}, slot});
    }
  }

  void build() {
    verts.clear();
    batches.clear();
    // Mask quads come first in the buffer, in slot 0; the sprite quads follow in drawing order.
    for (Mask& m : masks) {
      if (!m.used) continue;
      m.firstQuad = uint32_t(verts.size() / 4);
      for (uint32_t i = m.first; i < m.first + m.count; ++i) addVertices(maskList.quads()[i]);
    }
    // order differs between items, so even an unstable sort gives one fixed result.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.z != b.z) return a.z > b.z;
      return a.order < b.order;
    });
    Texture* lastTex = nullptr;
    GLuint lastName = 0;
    for (const Item& it : items) {
      uint8_t bits = it.scope >= 0 ? scopeBits[it.scope] : 0;
      for (uint32_t i = it.first; i < it.first + it.count; ++i) {
        const Quad& q = list.quads()[i];
        Texture* t = q.texture ? q.texture : white.get();
        if (t != lastTex) {
          lastTex = t;
          lastName = t->glTexture();
        }
        // Without a GL name there is nothing to draw; the quad adds no vertices either, so the
        // batch stays one unbroken run.
        if (!lastName) continue;
        // Only the last batch may grow: adding to an earlier one would draw this quad beneath some
        // that sort before it.
        Batch* b = batches.empty() ? nullptr : &batches.back();
        int unit = -1;
        if (b && b->interaction == it.interaction && b->bits == bits) {
          for (int u = 0; u < b->units; ++u)
            if (b->textures[u] == lastName) unit = u;
          if (unit < 0 && b->units < kUnits) {
            unit = b->units++;
            b->textures[unit] = lastName;
          }
        }
        // Reached for the first quad, when the stencil test differs, or when a ninth texture turns
        // up.
        if (unit < 0) {
          batches.push_back({{lastName}, 1, it.interaction, bits, uint32_t(verts.size() / 4), 0});
          b = &batches.back();
          unit = 0;
        }
        addVertices(q, float(unit));
        ++b->quads;
      }
    }
  }

  // 16-bit indices reach 16384 quads, so the attributes point at a window of that many quads of the
  // vertex buffer and are moved only when a draw lies in another window.
  uint32_t boundWindow = ~0u;

  // Splits a run at window borders. With first 16000 and count 1000 it draws 384 quads from window
  // 0 at offset 16000, then 616 from the start of window 1. draw must have bound both buffers.
  void drawQuads(uint32_t first, uint32_t count) {
    while (count > 0) {
      uint32_t window = first / kMaxBatchQuads, offset = first % kMaxBatchQuads;
      uint32_t n = std::min(count, uint32_t(kMaxBatchQuads) - offset);
      if (window != boundWindow) {
        auto base = reinterpret_cast<const char*>(size_t(window) * kMaxBatchQuads * 4 * sizeof(Vertex));
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, rgba));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, slot));
        boundWindow = window;
      }
      glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(size_t(offset) * 6 * sizeof(GLushort)));
      ++stats.drawCalls;
      first += n;
      count -= n;
    }
  }

  void draw(Camera& cam) {
    GLuint fbo = 0;
    if (cam.target) {
      fbo = cam.target->glFramebuffer();
      if (!fbo) return;
    }
    int w = cam.pixelWidth(), h = cam.pixelHeight();
    Mat4 vp = cam.viewProjection();

    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glClear obeys the colour and stencil write masks, so both are opened before it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);

    bool anyMask = std::any_of(masks.begin(), masks.end(), [](const Mask& m) { return m.used; });
    GLbitfield clear = anyMask ? GL_STENCIL_BUFFER_BIT : 0;
    if (cam.clearColor) {
      const Color& c = cam.background;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    glClearStencil(0);
    if (clear) glClear(clear);

    if (!verts.empty()) {
      glBindBuffer(GL_ARRAY_BUFFER, vbo);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STREAM_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
      // The buffer has just been filled anew and the attribute state may have changed since the
      // last camera, so the next drawQuads has to set the pointers.
      boundWindow = ~0u;
      for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
      glActiveTexture(GL_TEXTURE0);

      if (anyMask) {
        glUseProgram(mask);
        glUniformMatrix4fv(maskVp, 1, GL_FALSE, vp.m);
        glUniform1i(maskTex, 0);
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Where the mask shader does not discard, the stencil is replaced by the reference 0xFF,
        // but the write mask lets through just the mask's own bit. Overlapping masks with
        // different bits thus leave each other's marks alone.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (const Mask& m : masks) {
          if (!m.used) continue;
          // addMasks passed over masks without a sprite, so this pointer was set when the mask was
          // gathered.
          Texture* t = m.mask->sprite->texture ? m.mask->sprite->texture.get() : white.get();
          glBindTexture(GL_TEXTURE_2D, t->glTexture());
          glUniform1f(maskCutoff, m.mask->alphaCutoff);
          glStencilMask(m.bit);
          glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
          drawQuads(m.firstQuad, m.count);
          ++stats.masks;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      }

      glUseProgram(sprite);
      glUniformMatrix4fv(spriteVp, 1, GL_FALSE, vp.m);
      // Only what changes between batches is set again.
      bool stencilOn = anyMask;
      int stencilRef = -1, stencilBits = -1;
      // Name 0 is in no batch, so the first use of a unit binds it, whatever the mask pass left
      // there.
      GLuint bound[kUnits] = {};
      for (const Batch& b : batches) {
        bool wantStencil = b.interaction != MaskInteraction::none;
        if (wantStencil != stencilOn) {
          if (wantStencil)
            glEnable(GL_STENCIL_TEST);
          else
            glDisable(GL_STENCIL_TEST);
          stencilOn = wantStencil;
        }
        // Inside needs all bits of the scope set, outside needs none: with bits 3, inside draws
        // where stencil & 3 is 3, outside where it is 0. A pixel covered by just one of the two
        // masks shows neither.
        int ref = b.interaction == MaskInteraction::visibleInsideMask ? b.bits : 0;
        if (wantStencil && (ref != stencilRef || b.bits != stencilBits)) {
          glStencilFunc(GL_EQUAL, ref, b.bits);
          stencilRef = ref;
          stencilBits = b.bits;
        }
        for (int u = 0; u < b.units; ++u)
          if (b.textures[u] != bound[u]) {
            glActiveTexture(GL_TEXTURE0 + u);
            glBindTexture(GL_TEXTURE_2D, b.textures[u]);
            bound[u] = b.textures[u];
          }
        drawQuads(b.firstQuad, b.quads);
      }
      for (GLuint a = 0; a < 4; ++a) glDisableVertexAttribArray(a);
      glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void renderCamera(Camera& cam) {
    if (!sprite || !mask) return;
    auto t0 = Clock::now();
    // gather marks the used masks and their reach, assignBits needs both, and build copies the
    // resulting scope bits into the batches.
    gather(cam.world(), cam.layerMask);
    assignBits();
    build();
    auto t1 = Clock::now();
    draw(cam);
    auto t2 = Clock::now();
    stats.renderables += int(items.size());
    stats.quads += int(verts.size() / 4);
    stats.prepareSeconds += std::chrono::duration<double>(t1 - t0).count();
    stats.submitSeconds += std::chrono::duration<double>(t2 - t1).count();
  }

  void collectCameras(Object& o) {
    for (auto& c : o.components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled() && !cam->destroyed())
        cameras.push_back(cam);
    for (Transform* c : o.transform().children())
      if (c->object().activeInHierarchy()) collectCameras(c->object());
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.sprite = link(kVertexShader, kSpriteFragment);
  d.mask = link(kVertexShader, kMaskFragment);
  if (d.sprite) {
    d.spriteVp = glGetUniformLocation(d.sprite, "u_vp");
    // glUniform1i acts on the program in use. Sampler i reads unit i from now on, so draw does not
    // set it again.
    glUseProgram(d.sprite);
    for (int i = 0; i < kUnits; ++i)
      glUniform1i(glGetUniformLocation(d.sprite, ("u_tex[" + std::to_string(i) + "]").c_str()), i);
    glUseProgram(0);
  }
  if (d.mask) {
    d.maskVp = glGetUniformLocation(d.mask, "u_vp");
    d.maskTex = glGetUniformLocation(d.mask, "u_tex");
    d.maskCutoff = glGetUniformLocation(d.mask, "u_cutoff");
  }
  glGenBuffers(1, &d.vbo);
  glGenBuffers(1, &d.ibo);
  // Two triangles per quad, written once: quad 1 gets 4, 5, 6, 4, 6, 7. The last quad ends at
  // 16383 * 4 + 3 = 65535, the largest 16-bit index.
  std::vector<GLushort> idx(size_t(kMaxBatchQuads) * 6);
  for (int q = 0; q < kMaxBatchQuads; ++q) {
    GLushort v = GLushort(q * 4);
    GLushort* p = &idx[size_t(q) * 6];
    p[0] = v;
    p[1] = GLushort(v + 1);
    p[2] = GLushort(v + 2);
    p[3] = v;
    p[4] = GLushort(v + 2);
    p[5] = GLushort(v + 3);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLushort)), idx.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  d.white = Texture::create(1, 1);
  d.white->setSmooth(false);
  d.white->fill({255, 255, 255, 255});
  g_current = this;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  Impl& d = *impl_;
  if (gl::generation() == 0) return;  // the context went first and took everything with it
  if (d.sprite) glDeleteProgram(d.sprite);
  if (d.mask) glDeleteProgram(d.mask);
  glDeleteBuffers(1, &d.vbo);
  glDeleteBuffers(1, &d.ibo);
}

Renderer* Renderer::current() { return g_current; }

bool Renderer::ok() const { return impl_->sprite && impl_->mask; }

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }

// The statistics start afresh and add up over the cameras. Lower depth draws first, so higher
// depth ends up on top, and equal depth keeps hierarchy order.
void Renderer::renderAll(World& w) {
  Impl& d = *impl_;
  d.stats = {};
  d.cameras.clear();
  for (Object* r : w.roots())
    if (r->activeInHierarchy()) d.collectCameras(*r);
  // Insertion sort: stable, and unlike std::stable_sort it allocates nothing for the few cameras.
  for (size_t i = 1; i < d.cameras.size(); ++i)
    for (size_t j = i; j > 0 && d.cameras[j - 1]->depth > d.cameras[j]->depth; --j)
      std::swap(d.cameras[j - 1], d.cameras[j]);
  for (Camera* c : d.cameras) d.renderCamera(*c);
  d.stats.cameras = int(d.cameras.size());
}

// Draws this one camera without asking whether it is enabled, and replaces the statistics of the
// last renderAll.
void Renderer::render(Camera& camera) {
  Impl& d = *impl_;
  d.stats = {};
  d.renderCamera(camera);
  d.stats.cameras = 1;
}

// Rows come bottom first, and an empty rectangle gives null. The pixels are taken as
// premultiplied; unless opaque is set, their colour is divided by alpha again.
std::shared_ptr<Texture> readFramebuffer(const IntRect& r, bool opaque) {
  if (r.empty()) return nullptr;
  auto t = Texture::create(r.w, r.h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, t->data());
  uint8_t* p = t->data();
  for (size_t i = 0, n = size_t(r.w) * r.h; i < n; ++i, p += 4) {
    unsigned a = p[3];
    if (opaque) {
      p[3] = 255;
      continue;
    }
    if (a == 255) continue;
    if (a == 0) {
      p[0] = p[1] = p[2] = 0;
      continue;
    }
    // Rounded division: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The limit catches a
    // channel larger than its alpha, which would pass 255.
    for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::min(255u, (p[k] * 255u + a / 2) / a));
  }
  t->markDirty({0, 0, r.w, r.h});
  return t;
}

}  // namespace eng
