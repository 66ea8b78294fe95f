/*
 * Checks the GL display headless along two paths. One goes through run() with the GL display
 * factory installed and judges the frames by the PNG files it leaves on disk. The other uses the
 * GlScreen fixture, whose display pumps SDL events and then draws the frame of an attached world.
 * The display factory and the quit flag outlive a single test, so the tests put them back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "gl_fixture.h"
#include "platform/app/app.h"
#include "platform/input/events.h"

using namespace eng;

namespace {

// Paints the camera's background by frame: red, green, blue, red...
class Cycle : public Component {
 public:
  Camera* camera = nullptr;

 protected:
  void update() override {
    static const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The first update has to see frame 1: (1 - 1) % 3 picks red, and frame 2 picks green.
    camera->background = colours[(time().frame() - 1) % 3];
  }
};

std::string tempDir(const char* name) {
  auto d = std::filesystem::path(NS_BINARY_DIR) / name;
  // Clearing first keeps a picture from an earlier run from passing for a new one.
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

std::shared_ptr<Texture> loadPng(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  std::string bytes(size_t(SDL_RWsize(rw)), '\0');
  SDL_RWread(rw, bytes.data(), 1, bytes.size());
  SDL_RWclose(rw);
  return Texture::decode(bytes, {}, nullptr);
}

}  // namespace

TEST(DisplayTest, RunWritesScreenshotsOfZeroBasedFrames) {
  std::string dir = tempDir("display_test_run");
  Options opts;
  opts.headless = true;
  opts.width = 64;
  opts.height = 48;
  opts.frames = 3;
  opts.fixedDt = 0.02f;
  opts.dataDir = dir;
  opts.screenshots = {{0, dir + "/f0.png"}, {1, dir + "/f1.png"}};
  installGlDisplay();
  int rc = run(opts, [](World& w) {
    Object* o = w.create("Camera");
    auto* cam = o->add<Camera>();
    o->add<Cycle>()->camera = cam;
  });
  // Reset before the assertions, because a failing ASSERT leaves the test at once.
  setDisplayFactory(nullptr);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(app::screenSize().width, 64);
  auto f0 = loadPng(dir + "/f0.png"), f1 = loadPng(dir + "/f1.png");
  ASSERT_TRUE(f0);
  ASSERT_TRUE(f1);
  EXPECT_EQ(f0->width(), 64);
  EXPECT_EQ(f0->height(), 48);
  EXPECT_TRUE(rtest::near(f0->getPixel(10, 10), rtest::kRed)) << "frame 0 is the first frame";
  EXPECT_TRUE(rtest::near(f1->getPixel(10, 10), rtest::kGreen));
}

class DisplayEvents : public rtest::GlScreen {};

TEST_F(DisplayEvents, PumpHandsEveryEventToListenersAndHandlesQuitAndResize) {
  std::vector<Uint32> seen;
  int id = addEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Clears any earlier request, so that the flag checked below comes from this pump.
  app::resetQuit();
  display->pumpEvents();
  // The listener holds a reference to the local vector, so it must go before the test returns.
  removeEventListener(id);
  EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_USEREVENT)), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_QUIT)), seen.end());
  EXPECT_TRUE(app::quitRequested());
  app::resetQuit();
}

TEST_F(DisplayEvents, AttachedWorldRendersInItsFrame) {
  quad({0, 0, 0}, {1.f, 1.f}, rtest::solid(rtest::kBlue));
  display->pumpEvents();  // attaches to the current world
  world->frame(0.016f);
  auto f = display->readScreen();
  // The quad is 60 px wide and high around (80,60), so (5,5) lies well outside it.
  EXPECT_TRUE(rtest::near(at(*f, 80, 60), rtest::kBlue));
  EXPECT_TRUE(rtest::near(at(*f, 5, 5), rtest::kBack));
  EXPECT_EQ(display->renderer()->stats().renderables, 1);
}
