// Text costs: what a changed label pays (shaping and rasterising), what measuring pays, and what an
// unchanged label pays each frame (nothing but its quad).
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "platform/render/fonts.h"
#include "platform/render/text_mesh.h"
#include "platform/render/text_raster.h"

namespace {

const char* kTexts[] = {
    "Are you sure you want to quit ?",    "Вы действительно хотите выйти ?", "هل أنت متأكد من أنك تريد الخروج ؟",
    "אתה בטוח שברצונך לפרוש ?",          "คุณต้องการออกไปข้างนอกจริงๆเหรอ ?", "你真的想出去吗 ?",
    "게임을 종료하십시오.",                "Thoát khỏi trò chơi.",
};
const char* kNames[] = {"latin", "cyrillic", "arabic", "hebrew", "thai", "chinese", "korean", "vietnamese"};

void BM_Rasterize(benchmark::State& state) {
  eng::Fonts::get();
  eng::TextStyle style{int(state.range(1))};
  const char* text = kTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(eng::rasterizeText(text, style));
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_Rasterize)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {48, 144}})->Unit(benchmark::kMicrosecond);

void BM_Measure(benchmark::State& state) {
  eng::TextStyle style{160};
  const char* text = kTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(eng::measureText(text, style));
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_Measure)->DenseRange(0, 7, 1)->Unit(benchmark::kMicrosecond);

void BM_Advance(benchmark::State& state) {
  eng::Fonts::get();
  const char32_t chars[] = {U'R', U'ж', U'ع', U'ש', U'ก', U'出', U'게'};
  for (auto _ : state)
    for (char32_t c : chars) benchmark::DoNotOptimize(eng::glyphAdvance(c, 160));
  state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(BM_Advance);

// A label drawn every frame without change must not rasterise again.
void BM_SubmitUnchanged(benchmark::State& state) {
  eng::app::setScreenSize(1280, 720);
  eng::World w;
  auto* t = w.create("t")->add<eng::TextMesh>();
  t->setText(kTexts[0]);
  eng::DrawList list;
  t->submit(list);
  for (auto _ : state) {
    list.clear();
    t->submit(list);
  }
  if (t->rasterizations() != 1) state.SkipWithError("rasterised again");
}
BENCHMARK(BM_SubmitUnchanged);

// Heap that fonts take when the showcase's nine words are drawn at three sizes each (as its row, a
// dialog and a title would): opened faces, their sizes, glyph caches and shaping tables. Fontconfig has
// started before the count begins, so what is counted is what opening and using the fonts costs.
void BM_ShowcaseWordsFontHeap(benchmark::State& state) {
  const char* words[] = {"Exit", "Выход", "Έξοδος", "استمر", "יְצִיאָה", "ทางออก", "继续", "ゲーム", "출구"};
  FcInit();
  auto heap = [] {
    struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
  };
  double before = heap();
  for (auto _ : state) {
    eng::Fonts::get();
    for (int size : {24, 40, 72})
      for (const char* w : words) benchmark::DoNotOptimize(eng::rasterizeText(w, eng::TextStyle{size}));
  }
  state.counters["heap_MB"] = (heap() - before) / (1 << 20);
}
BENCHMARK(BM_ShowcaseWordsFontHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
