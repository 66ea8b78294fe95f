#include "platform/app/runner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/net/http_client.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kQuitGrace{2000};
const Clock::time_point g_processStart = Clock::now();
DisplayFactory g_factory;

// A plain window filled with the background colour, for builds without the renderer.
class BasicDisplay : public Display {
 public:
  ~BasicDisplay() override {
    if (window_) SDL_DestroyWindow(window_);
  }
  bool open(const Options& o, std::string& error) override {
    wantsShots_ = !o.screenshots.empty();
    if (o.headless) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    window_ = SDL_CreateWindow("Nail Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = SDL_GetError();
      return false;
    }
    app::setScreenSize(o.width, o.height);
    return true;
  }
  void pumpEvents() override {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) app::quit();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        app::setScreenSize(e.window.data1, e.window.data2);
    }
  }
  void present() override {
    if (!window_) return;
    if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0xFD, 0xE7, 0xF0));
      SDL_UpdateWindowSurface(window_);
    }
  }
  bool finish(std::string& error) override {
    if (!wantsShots_) return true;
    error = "--screenshot needs the GL display, which this build lacks";
    return false;
  }

 private:
  SDL_Window* window_ = nullptr;
  bool wantsShots_ = false;
};

std::string defaultDataDir() {
  if (char* p = SDL_GetPrefPath("tarn", "nailsalon")) {
    std::string s = p;
    SDL_free(p);
    if (!s.empty() && s.back() == '/') s.pop_back();
    return s;
  }
  return ".";
}

}  // namespace

void setDisplayFactory(DisplayFactory f) { g_factory = std::move(f); }

double processSeconds() { return std::chrono::duration<double>(Clock::now() - g_processStart).count(); }

bool displayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver && std::string_view(driver) != "x11" && std::string_view(driver) != "wayland") return true;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int run(const Options& o, const std::function<void(World&)>& setup) {
  std::string dir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
  setDataDir(dir);
  // Two copies on one folder would each save over the other's progress.
  std::string lockError;
  if (!lockDataDir(dir, lockError)) {
    std::fprintf(stderr, "nailsalon: %s\n", lockError.c_str());
    return 1;
  }
  openSettings(dir + "/settings.dat");

  if (!o.configPath.empty()) {
    std::string err;
    auto c = Config::load(o.configPath, &err);
    if (!c) {
      std::fprintf(stderr, "nailsalon: --config %s: %s\n", o.configPath.c_str(), err.c_str());
      return 2;
    }
    setConfig(std::move(*c));
  }
  app::setPackageId(config().getString("package_name", app::packageId()));
  app::setTargetFrameRate(int(config().getInt("target_fps", 60)));
  if (o.seedSet) random::seed(o.seed);
  if (o.lang >= 0) app::setSystemLanguage(o.lang);
  app::setScreenSize(o.width, o.height);
  app::resetQuit();

  std::unique_ptr<Display> display = g_factory ? g_factory(o) : std::make_unique<BasicDisplay>();
  std::string err;
  if (!display->open(o, err)) {
    std::fprintf(stderr, "nailsalon: cannot open the display: %s\n", err.c_str());
    return 1;
  }

  World world;
  world.setFixedDt(o.fixedDt);
  display->attach(world);
  setup(world);

  double firstFrameAt = -1;
  double frameCpu = 0, renderCpu = 0, worst = 0;
  long measured = 0;
  auto last = Clock::now();
  if (o.bench) {
    auto inner = world.onRender;
    world.onRender = [&renderCpu, inner] {
      auto t0 = Clock::now();
      if (inner) inner();
      renderCpu += std::chrono::duration<double>(Clock::now() - t0).count();
    };
  }
  for (long n = 0; o.frames < 0 || n < o.frames; ++n) {
    display->pumpEvents();
    if (app::quitRequested()) break;
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    auto t0 = Clock::now();
    world.frame(n == 0 ? 0.f : dt);
    double cpu = std::chrono::duration<double>(Clock::now() - t0).count();
    display->present();
    if (firstFrameAt < 0) firstFrameAt = processSeconds();
    if (n > 0) {
      frameCpu += cpu;
      worst = std::max(worst, cpu);
      ++measured;
    }
    if (!o.headless && !display->paced()) {
      auto budget = std::chrono::duration<double>(1.0 / app::targetFrameRate());
      auto spent = Clock::now() - now;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    if (app::quitRequested()) break;
  }
  // A last report (the session time at quit) is already on its way; give it a moment to arrive.
  if (app::quitRequested())
    if (std::size_t left = HttpClient::finishRunning(kQuitGrace))
      logInfo("http: %zu request(s) still running at quit are dropped", left);
  if (settings().dirty()) settings().save();
  int code = 0;
  std::string displayError;
  if (!display->finish(displayError)) {
    std::fprintf(stderr, "nailsalon: %s\n", displayError.c_str());
    code = 1;
  }
  if (o.bench) {
    std::printf("bench: start-up to first frame %.1f ms\n", firstFrameAt * 1000);
    if (measured > 0)
      std::printf("bench: %ld frames, frame CPU (update+routines+render submit) mean %.3f ms, worst %.3f ms, "
                  "render submit mean %.3f ms\n",
                  measured, frameCpu / measured * 1000, worst * 1000, renderCpu / (measured + 1) * 1000);
    std::fflush(stdout);
  }
  return code;
}

}  // namespace eng
