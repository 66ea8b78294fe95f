// CPU cost of a frame's rendering at 1280x720: gathering the renderables, sorting them, building the
// batches and submitting them to GL. The GPU's work is left out: glFinish runs outside the timing.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {

// Stands in for a text mesh: one quad per glyph from a shared atlas.
class GlyphRow : public Renderable {
 public:
  Texture* atlas = nullptr;
  int glyphs = 16;
  void submit(DrawList& out) override {
    const Mat4& m = transform().worldMatrix();
    for (int i = 0; i < glyphs; ++i) {
      Quad q;
      q.texture = atlas;
      float x = i * 0.05f;
      q.corners[0] = m.transformPoint({x, 0, 0});
      q.corners[1] = m.transformPoint({x + 0.045f, 0, 0});
      q.corners[2] = m.transformPoint({x + 0.045f, 0.07f, 0});
      q.corners[3] = m.transformPoint({x, 0.07f, 0});
      float u = (i % 16) / 16.f;
      q.uv[0] = {u, 0};
      q.uv[1] = {u + 1 / 16.f, 0};
      q.uv[2] = {u + 1 / 16.f, 1};
      q.uv[3] = {u, 1};
      q.color = Color::rgb(0x5A3D6B);
      out.add(q);
    }
  }
};

struct Scene {
  std::vector<std::shared_ptr<Texture>> textures;
  std::shared_ptr<Texture> atlas;

  void build(World& w, int textureCount) {
    Object* cam = w.create("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    cam->add<Camera>();
    for (int i = 0; i < textureCount; ++i) {
      auto t = Texture::create(64, 64);
      t->fill({uint8_t(5 * i), 120, 200, 255});
      textures.push_back(t);
    }
    atlas = Texture::create(512, 32);
    atlas->fill({255, 255, 255, 200});
    auto panel = Sprite::make(textures[0], 100);
    panel->borderL = panel->borderB = panel->borderR = panel->borderT = 16;
    // 300 sprites in groups under a few parents, as a level's props, items and lists are; two of the
    // groups are clipped by masks.
    Object* groups[6];
    for (int g = 0; g < 6; ++g) {
      groups[g] = w.create("Group");
      if (g < 2) {
        Object* m = w.create("Mask", groups[g]);
        m->transform().setLocalPosition({-1.2f + g * 1.5f, 0, 0});
        m->add<SpriteMask>()->sprite = Sprite::make(textures[1], 64);
      }
    }
    for (int i = 0; i < 300; ++i) {
      Object* o = w.create("Sprite", groups[i % 6]);
      o->transform().setLocalPosition(
          {random::range(-1.7f, 1.7f), random::range(-0.95f, 0.95f), float(random::range(0, 4)) * 0.1f});
      o->transform().setLocalEuler({0, 0, random::range(0.f, 360.f)});
      o->transform().setLocalScale({0.3f, 0.3f, 1});
      auto* r = o->add<SpriteRenderer>();
      if (i % 25 == 0) {
        r->sprite = panel;
        r->drawMode = DrawMode::sliced;
        r->size = {1.2f, 0.8f};
      } else {
        // Neighbouring sprites mostly share a texture, as atlas pages do.
        r->sprite = Sprite::make(textures[(i / 4) % textures.size()], 64);
      }
      if (i % 6 < 2) r->maskInteraction = MaskInteraction::visibleInsideMask;
    }
    for (int i = 0; i < 20; ++i) {
      Object* o = w.create("Text");
      o->transform().setLocalPosition({-1.6f + (i % 4) * 0.85f, -0.9f + (i / 4) * 0.4f, -0.5f});
      auto* g = o->add<GlyphRow>();
      g->atlas = atlas.get();
    }
  }
};

void BM_RenderFrameCpu(benchmark::State& state) {
  Options o;
  o.headless = true;
  o.width = 1280;
  o.height = 720;
  GlDisplay display;
  std::string err;
  if (!display.open(o, err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  random::seed(7);
  World w;
  Scene scene;
  scene.build(w, int(state.range(0)));
  Renderer& r = *display.renderer();
  r.renderAll(w);  // first frame uploads the textures
  glFinish();
  double prepare = 0, submit = 0;
  for (auto _ : state) {
    r.renderAll(w);
    state.PauseTiming();
    prepare += r.stats().prepareSeconds;
    submit += r.stats().submitSeconds;
    glFinish();
    state.ResumeTiming();
  }
  // Our own work (gather, sort, batch) and the GL calls, per frame; on llvmpipe the GL calls include
  // the driver's vertex processing and binning, which a GPU would do.
  state.counters["prepare_us"] = prepare / double(state.iterations()) * 1e6;
  state.counters["submit_us"] = submit / double(state.iterations()) * 1e6;
  state.counters["renderables"] = r.stats().renderables;
  state.counters["quads"] = r.stats().quads;
  state.counters["drawCalls"] = r.stats().drawCalls;
  state.counters["masks"] = r.stats().masks;
}
// The argument is the number of distinct sprite textures (the game's pictures are one texture each).
BENCHMARK(BM_RenderFrameCpu)->Arg(8)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
