// Costs of the nail painter's pictures in a data folder: blanking every nail of a new client's hand
// (9 shapes x 5 fingers, 288 x 340 pixels each), storing one painted nail, and reading one back for the
// hand. The folder is under /tmp, so the synced writes cost what that disk costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/styling/c_draw.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"

using namespace eng;
using salon::C_Draw;

namespace {

constexpr int kShapes = 9, kFingers = 5, kNailW = 288, kNailH = 340;

struct Painter {
  World w;
  C_Draw* draw = nullptr;
  std::string dir;
  std::vector<SpritePtr> layers;
  Painter() {
    setLogSink([](LogLevel, const std::string&) {});
    openSettings("");
    char tmpl[] = "/tmp/bench_draw_XXXXXX";
    dir = mkdtemp(tmpl);
    draw = w.create("Painter")->add<C_Draw>();
    draw->useFolder(DataFiles(dir));
    for (int i = 0; i < kShapes * kFingers; ++i) layers.push_back(Sprite::make(Texture::create(kNailW, kNailH), 640));
  }
  ~Painter() {
    std::filesystem::remove_all(dir);
    setLogSink({});
  }
  void clearAll() {
    for (int s = 0; s < kShapes; ++s)
      for (int f = 0; f < kFingers; ++f) draw->f_Clear(layers[size_t(s * kFingers + f)], s, f);
  }
};

// A painted nail: colour over most of it, so the PNG is not a trivial one.
std::shared_ptr<Texture> paintedNail() {
  auto t = Texture::create(kNailW, kNailH);
  for (int y = 0; y < kNailH; ++y)
    for (int x = 0; x < kNailW; ++x)
      t->setPixel(x, y, {uint8_t(40 + x / 3), uint8_t(90 + y / 5), 230, uint8_t((x + y) % 97 < 80 ? 255 : 0)});
  return t;
}

// A new client after one whose nails were painted: every file differs and is written.
void BM_ClearEveryNailOverPaintedOnes(benchmark::State& state) {
  Painter p;
  auto painted = paintedNail()->encodePng().value_or("");
  for (auto _ : state) {
    state.PauseTiming();
    for (int s = 0; s < kShapes; ++s)
      for (int f = 0; f < kFingers; ++f) DataFiles(p.dir).writeBytes(C_Draw::f_GetNameSprite(s, f), painted);
    state.ResumeTiming();
    p.clearAll();
  }
}
BENCHMARK(BM_ClearEveryNailOverPaintedOnes)->Unit(benchmark::kMillisecond);

// A new client after one who left the nails blank: the files already hold the blank and are only read.
void BM_ClearEveryNailOverBlankOnes(benchmark::State& state) {
  Painter p;
  p.clearAll();
  for (auto _ : state) p.clearAll();
}
BENCHMARK(BM_ClearEveryNailOverBlankOnes)->Unit(benchmark::kMillisecond);

// Leaving the work level: one painted nail encoded and written.
void BM_StoreOnePaintedNail(benchmark::State& state) {
  Painter p;
  auto t = paintedNail();
  for (auto _ : state) benchmark::DoNotOptimize(p.draw->f_Save(t.get(), 0, 0));
}
BENCHMARK(BM_StoreOnePaintedNail)->Unit(benchmark::kMillisecond);

// The hand's nail on the choose-finger level: one stored picture read and decoded.
void BM_ReadOneStoredNail(benchmark::State& state) {
  Painter p;
  p.draw->f_Save(paintedNail().get(), 0, 0);
  for (auto _ : state) benchmark::DoNotOptimize(p.draw->f_GetSprite(0, 0));
}
BENCHMARK(BM_ReadOneStoredNail)->Unit(benchmark::kMillisecond);

}  // namespace
