// Costs of the nail painter on a nail-sized texture: 256 × 384 pixels, 0.4 × 0.6 world units at the
// nail pictures' 640 pixels per unit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/options.h"
#include "platform/paint/paint_controller.h"
#include "platform/paint/paint_surface.h"
#include "platform/render/display.h"

using namespace eng;

namespace {

constexpr int kNailW = 256, kNailH = 384;

std::shared_ptr<Texture> pattern() {
  auto t = Texture::create(128, 192);
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) {
      uint8_t g = uint8_t((x ^ y) * 2);
      t->setPixel(x, y, {g, g, g, uint8_t((x / 16 + y / 16) % 2 ? 255 : 120)});
    }
  return t;
}

enum Case { kOpaque, kSpraySoft, kPattern, kOverTransparent, kEraser, kCaseCount };
const char* kCaseNames[] = {"opaque colour, hard", "spray 0.5, soft", "pattern, soft", "over a transparent nail",
                            "eraser, soft"};

// The settings of a case, on a nail bound to the surface.
PaintSettings setUp(int c, PaintSurface& surface) {
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill(c == kOverTransparent ? Color32{0, 0, 0, 0} : Color32{240, 220, 215, 255});
  surface.bind(*nail);
  PaintSettings s;
  s.size = PaintSurface::kMaxBrushSize;
  s.color = {0.9f, 0.1f, 0.3f, c == kSpraySoft ? 0.5f : 1.f};
  s.hardness = c == kOpaque ? 1.f : 0.6f;
  if (c == kPattern) s.pattern = {pattern(), true, PatternFit::stretch};
  if (c == kEraser) {
    surface.paintAt({0.5f, 0.5f}, s);
    s.tool = PaintTool::eraser;
  }
  return s;
}

// One tap of the largest brush (a whole stroke of one stamp) in the middle of the nail: its disc covers
// the nail's full width, about 51,000 pixels. Each tap lands on the ones before it; over a transparent
// nail that is an opaque middle, a partly transparent ring (the slowest mix) and transparent corners,
// which costs more than the first tap on the blank nail.
void BM_StampLargestBrush(benchmark::State& state) {
  int c = int(state.range(0));
  PaintSurface surface;
  PaintSettings s = setUp(c, surface);
  for (auto _ : state) {
    surface.paintAt({0.5f, 0.5f}, s);
    benchmark::DoNotOptimize(surface.result()->data());
  }
  state.SetLabel(kCaseNames[c]);
}
BENCHMARK(BM_StampLargestBrush)->DenseRange(0, kCaseCount - 1)->Unit(benchmark::kMicrosecond);

// A headless GL context of its own for the upload cases, made on first use; null when there is no GL.
GlDisplay* gl() {
  static std::unique_ptr<GlDisplay> display = [] {
    auto d = std::make_unique<GlDisplay>();
    Options o;
    o.headless = true;
    o.width = o.height = 64;
    std::string error;
    if (!d->open(o, error)) {
      std::fprintf(stderr, "bench_paint: no GL: %s\n", error.c_str());
      d.reset();
    }
    return d;
  }();
  return display.get();
}

// The same tap with the upload of its rectangle to the GL texture, as a frame of painting pays it.
void BM_StampAndUpload(benchmark::State& state) {
  if (!gl()) {
    state.SkipWithError("no GL context");
    return;
  }
  int c = int(state.range(0));
  PaintSurface surface;
  PaintSettings s = setUp(c, surface);
  surface.result()->glTexture();
  for (auto _ : state) {
    surface.paintAt({0.5f, 0.5f}, s);
    surface.apply();
  }
  state.SetLabel(kCaseNames[c]);
}
BENCHMARK(BM_StampAndUpload)->DenseRange(0, kCaseCount - 1)->Unit(benchmark::kMicrosecond);

// A fast drag with the starting brush size: corner to corner across the nail within one frame.
void BM_DragAcrossNail(benchmark::State& state) {
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill({240, 220, 215, 255});
  PaintSurface surface;
  surface.bind(*nail);
  PaintSettings s;  // diameter half the nail's width, soft edge
  for (auto _ : state) {
    surface.beginStroke({0.1f, 0.1f}, s);
    surface.strokeTo({0.9f, 0.9f});
    surface.endStroke();
    benchmark::DoNotOptimize(surface.result()->data());
  }
}
BENCHMARK(BM_DragAcrossNail)->Unit(benchmark::kMicrosecond);

// A nail with a pattern stroke and a lacquer stroke across it.
void paintNail(PaintSurface& surface) {
  PaintSettings s;
  s.pattern = {pattern(), true, PatternFit::tile};
  surface.beginStroke({0.2f, 0.2f}, s);
  surface.strokeTo({0.8f, 0.8f});
  surface.endStroke();
  s.pattern = {};
  s.color = {0.2f, 0.5f, 0.9f, 0.5f};
  surface.beginStroke({0.8f, 0.1f}, s);
  surface.strokeTo({0.2f, 0.9f});
  surface.endStroke();
}

// Clearing a painted nail and saving it as a PNG file (encoding, then an atomic write with fsync), as
// starting a client does for every finger. Arg 1 stops after encoding, leaving the disk out.
void BM_ClearAndSavePng(benchmark::State& state) {
  bool write = state.range(0) == 0;
  auto dir = std::filesystem::temp_directory_path() / ("ns_bench_paint_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "Color_0_0").string();
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill({240, 220, 215, 255});
  PaintSurface surface;
  surface.bind(*nail);
  for (auto _ : state) {
    state.PauseTiming();
    paintNail(surface);
    state.ResumeTiming();
    surface.clear();
    bool ok = write ? surface.result()->savePng(path) : surface.result()->encodePng().has_value();
    if (!ok) {
      state.SkipWithError("PNG save failed");
      break;
    }
  }
  std::filesystem::remove_all(dir);
  state.SetLabel(write ? "encode and write" : "encode only");
}
BENCHMARK(BM_ClearAndSavePng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Encoding a painted nail, as leaving the work level does.
void BM_EncodePaintedNail(benchmark::State& state) {
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill({240, 220, 215, 255});
  PaintSurface surface;
  surface.bind(*nail);
  paintNail(surface);
  size_t bytes = 0;
  for (auto _ : state) {
    auto png = surface.result()->encodePng();
    bytes = png ? png->size() : 0;
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_EncodePaintedNail)->Unit(benchmark::kMillisecond);

// One frame of painting by finger on a 1280 × 720 screen: the finger has moved since the last frame, the
// controller stamps along the way, and the frame's changes go up to the GL texture. The nail is shown
// at its own pixel size in the middle of the screen; the finger goes up and down it at the controller's
// starting brush (diameter half the nail's width, soft edge), one stamp spacing a frame, so that every
// frame paints one stamp. Arg 1 paints a transparent nail.
void BM_PaintingFrame(benchmark::State& state) {
  if (!gl()) {
    state.SkipWithError("no GL context");
    return;
  }
  const bool transparent = state.range(0) == 1;
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill(transparent ? Color32{0, 0, 0, 0} : Color32{240, 220, 215, 255});
  PaintSurface surface;
  surface.bind(*nail);
  surface.result()->glTexture();
  const Vec2 origin{(1280 - kNailW) / 2.f, (720 - kNailH) / 2.f};
  surface.hitTest = [origin](Vec2 p) -> std::optional<Vec2> {
    Vec2 d = p - origin;
    if (d.x < 0 || d.y < 0 || d.x > kNailW || d.y > kNailH) return std::nullopt;
    return Vec2{d.x / kNailW, 1 - d.y / kNailH};
  };
  PaintController controller;
  controller.registerSurface(&surface);
  const float spacing = std::max(1.f, controller.brushSize() * kNailW * 0.5f * PaintSurface::kStampSpacing);
  const float top = origin.y + 0.15f * kNailH, bottom = origin.y + 0.85f * kNailH, x = origin.x + 0.5f * kNailW;
  float y = top, step = spacing;
  controller.handleTouches({{1, TouchPhase::began, {x, y}, {}}});
  surface.apply();
  for (auto _ : state) {
    y += step;
    if (y > bottom || y < top) {
      step = -step;
      y += 2 * step;
    }
    controller.handleTouches({{1, TouchPhase::moved, {x, y}, {0, step}}});
    surface.apply();
  }
  state.SetLabel(transparent ? "transparent nail" : "opaque nail");
}
BENCHMARK(BM_PaintingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Saving a painted nail as a PNG file: encoding, then the atomic write with fsync to a temporary file.
void BM_SavePaintedNail(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("ns_bench_paint_save_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "nail.png").string();
  auto nail = Texture::create(kNailW, kNailH);
  nail->fill({240, 220, 215, 255});
  PaintSurface surface;
  surface.bind(*nail);
  paintNail(surface);
  for (auto _ : state) {
    if (!surface.result()->savePng(path)) {
      state.SkipWithError("PNG save failed");
      break;
    }
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(path)) + " bytes");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePaintedNail)->Unit(benchmark::kMillisecond);

}  // namespace
