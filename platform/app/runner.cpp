/*
 * Runs the game from start-up to exit code. run() prepares the data folder, settings and
 * configuration, opens a Display from the registered factory or the plain BasicDisplay, then loops
 * over events, world.frame() and present() until a quit or the frame limit. Afterwards it gives
 * network requests time to end, saves settings and lets the display report failure. File-level
 * variables hold the factory and the times used for the bench figures.
 */
#include "platform/app/runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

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
// Set during static initialisation, before main(), so processSeconds() counts start-up work done
// ahead of run() as well.
const Clock::time_point g_processStart = Clock::now();
DisplayFactory g_factory;
// Negative means not reached yet.
double g_interactiveAt = -1;

// A plain window filled with the background colour, for builds without the renderer.
class BasicDisplay : public Display {
 public:
  ~BasicDisplay() override {
    if (window_) SDL_DestroyWindow(window_);
  }
  bool open(const Options& o, std::string& error) override {
    // Recorded before the headless return, so finish() reports unsupported screenshots in that
    // mode too.
    wantsShots_ = !o.screenshots.empty();
    // window_ stays null, which turns pumpEvents() and present() into no-ops.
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
    // Fetched anew for each frame because SDL invalidates the window surface when the window is
    // resized.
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
    // SDL ends the path with a separator, and run() adds its own before the file name.
    if (!s.empty() && s.back() == '/') s.pop_back();
    return s;
  }
  return ".";
}

// The first frame is left out of the frame figures: it belongs to start-up.
void printBench(double firstFrameAt, double interactiveAt, std::vector<double> work) {
  std::printf("bench: start to first frame %.1f ms\n", firstFrameAt * 1000);
  if (interactiveAt >= 0)
    std::printf("bench: start to first interactive level %.1f ms\n", interactiveAt * 1000);
  else
    std::printf("bench: start to first interactive level: not reached\n");
  if (!work.empty()) {
    // Position and value of the worst frame are taken before nth_element reorders the samples.
    // Frame 0 has no sample, so work[0] belongs to frame 1, hence the worstAt + 1 in the output.
    size_t worstAt = size_t(std::max_element(work.begin(), work.end()) - work.begin());
    double worst = work[worstAt];
    long over = long(std::count_if(work.begin(), work.end(), [](double s) { return s > 0.016; }));
    // Puts the median at the middle index without a full sort; of 4 samples it is the third
    // smallest.
    std::nth_element(work.begin(), work.begin() + work.size() / 2, work.end());
    std::printf("bench: main-thread work per frame over %zu frames: median %.3f ms, worst %.3f ms (frame %zu), "
                "%ld over 16 ms\n",
                work.size(), work[work.size() / 2] * 1000, worst * 1000, worstAt + 1, over);
  }
  std::fflush(stdout);
}

}  // namespace

// Has to be called before run(), which looks at the factory once.
void setDisplayFactory(DisplayFactory f) { g_factory = std::move(f); }

double processSeconds() { return std::chrono::duration<double>(Clock::now() - g_processStart).count(); }

void noteInteractive() {
  // Later calls change nothing: the first moment counts.
  if (g_interactiveAt < 0) g_interactiveAt = processSeconds();
}

bool displayAvailable() {
#ifdef __ANDROID__
  return true;  // the activity's surface
#endif
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Drivers other than x11 and wayland, such as "dummy", need no display server. For those two, or
  // with no driver named, the answer depends on the variables below.
  if (driver && *driver && std::string_view(driver) != "x11" && std::string_view(driver) != "wayland") return true;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Returns 0 on success, 1 when the folder lock, the display or its finish() fails, and 2 for a bad
// configuration file.
int run(const Options& o, const std::function<void(World&)>& setup, const std::function<void()>& early) {
#ifdef __ANDROID__
  // SDL's activity calls main() by name (SalonActivity), not through SDL_main.h, so SDL is told here.
  SDL_SetMainReady();
#endif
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
    // Must come before the config() reads below, which would otherwise see the empty default.
    setConfig(std::move(*c));
  }
  app::setPackageId(config().getString("package_name", app::packageId()));
  app::setTargetFrameRate(int(config().getInt("target_fps", 60)));
  if (o.seedSet) random::seed(o.seed);
  if (o.lang >= 0) app::setSystemLanguage(o.lang);
  app::setScreenSize(o.width, o.height);
  // Comes before early(), so a quit requested there still counts and ends the loop before its
  // first frame.
  app::resetQuit();
  if (early) early();

  std::unique_ptr<Display> display = g_factory ? g_factory(o) : std::make_unique<BasicDisplay>();
  std::string err;
  if (!display->open(o, err)) {
    std::fprintf(stderr, "nailsalon: cannot open the display: %s\n", err.c_str());
    return 1;
  }

  // Declared after display, so it is destroyed first, while the display it was attached to still
  // exists.
  World world;
  world.setFixedDt(o.fixedDt);
  display->attach(world);
  setup(world);

  double firstFrameAt = -1;
  std::vector<double> work;  // main-thread seconds of each frame after the first
  auto last = Clock::now();
  for (long n = 0; o.frames < 0 || n < o.frames; ++n) {
    display->pumpEvents();
    if (app::quitRequested()) break;
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    auto t0 = Clock::now();
    // The first frame gets 0, having no earlier frame to measure from. The time taken around this
    // call leaves out present(), so waiting for the screen does not count as work.
    world.frame(n == 0 ? 0.f : dt);
    double cpu = std::chrono::duration<double>(Clock::now() - t0).count();
    display->present();
    if (firstFrameAt < 0) firstFrameAt = processSeconds();
    if (n > 0 && o.bench) work.push_back(cpu);
    if (!o.headless && !display->paced()) {
      // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps some
      // 11.7 ms. Headless runs skip this and go at full speed.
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
  // Done before finish(), so a display failure does not cost the player's settings.
  if (settings().dirty()) settings().save();
  int code = 0;
  std::string displayError;
  if (!display->finish(displayError)) {
    std::fprintf(stderr, "nailsalon: %s\n", displayError.c_str());
    code = 1;
  }
  if (o.bench) printBench(firstFrameAt, g_interactiveAt, work);
  return code;
}

}  // namespace eng
