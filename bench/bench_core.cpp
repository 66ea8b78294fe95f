// Frame-loop costs of the engine core and the settings store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/world.h"
#include "platform/io/settings.h"

using namespace eng;

namespace {

struct Host : Component {};

Routine waiter() {
  for (;;) co_await nextFrame();
}

Routine timed() {
  for (;;) co_await seconds(1000.f);
}

// 10,000 routines waiting a frame each: the cost of one frame's routine step.
void BM_ResumeWaitingRoutines(benchmark::State& state) {
  World w;
  Host* h = w.create("host")->add<Host>();
  for (int i = 0; i < state.range(0); ++i) h->startRoutine(i % 2 ? waiter() : timed());
  w.frame(0.016f);
  for (auto _ : state) w.frame(0.016f);
  state.SetLabel(std::to_string(w.routineCount()) + " routines");
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Spinner : Component {
  float angle = 0;
  void update() override {
    angle += time().dt() * 90;
    transform().setLocalEuler({0, 0, angle});
  }
};

// 2,000 objects with a per-frame callback that moves their transform.
void BM_PerFrameCallbacks(benchmark::State& state) {
  World w;
  Object* root = w.create("root");
  for (int i = 0; i < state.range(0); ++i) w.create("o", root)->add<Spinner>();
  w.frame(0.016f);
  for (auto _ : state) w.frame(0.016f);
}
BENCHMARK(BM_PerFrameCallbacks)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Saving a store of 300 keys: serialise, write, flush and rename.
void BM_SettingsSave(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("ns_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  Settings s((dir / "settings.dat").string());
  for (int i = 0; i < state.range(0); ++i) {
    if (i % 3 == 0) s.setString("mk_key_string_" + std::to_string(i), "value number " + std::to_string(i));
    if (i % 3 == 1) s.setInt("mk_key_int_" + std::to_string(i), i * 7919);
    if (i % 3 == 2) s.setFloat("mk_key_float_" + std::to_string(i), i * 0.37f);
  }
  int n = 0;
  for (auto _ : state) {
    s.setInt("mk_key_int_1", ++n);
    benchmark::DoNotOptimize(s.save());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsSave)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
