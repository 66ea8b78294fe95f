/*
 * Runs the picture loader against small SVG, PNG and manifest files written to a scratch folder,
 * and checks the sprites that come back. The tests work on the one shared assets() object: SetUp
 * points it at the folder with a screen scale of 2, and TearDown empties it again. Error lines are
 * caught in a list, so a test can check how often a failure is reported. The later tests compare
 * rasterCount() and pixels to show that equal work is done once and that preloading gives the same
 * result as loading on demand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/render/assets.h"

using namespace eng;

namespace {

void write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // loader can read the file at once.
  std::ofstream(p) << text;
}

// A 40x20 picture: red upper half, blue lower half.
const char* kBar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="40" height="10" fill="#FF0000"/>
  <rect x="0" y="10" width="40" height="10" fill="#0000FF"/>
</svg>)";

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs cases in parallel processes: each needs a folder of its own.
    root = std::filesystem::path(NS_BINARY_DIR) /
           ("assets_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    write(root / "ui/bar.svg", kBar);
    std::string plain = kBar;
    // Cuts width and height from the svg tag only, since find stops at the first match; the rects
    // keep theirs and the viewBox is left to give the size.
    plain.erase(plain.find("width="), std::string("width=\"40\" height=\"20\" ").size());
    write(root / "ui/plain.svg", plain);
    write(root / "ui/other.svg", kBar);
    // Borders are listed left, bottom, right, top; a single number is also accepted. other.svg has
    // no entry under its own name, so "ui/other" gets the defaults while "ui/fixed" shows the same
    // file with settings.
    write(root / "ui/manifest.json", R"({
      "bar":   { "ppu": 20, "pivot": [0, 1], "border": [2, 3, 4, 5] },
      "fixed": { "file": "other.svg", "ppu": 20, "fixed": true, "border": 6 },
      "same":  { "file": "bar.svg", "ppu": 20 }
    })");
    write(root / "broken/manifest.json", "{ not json");
    write(root / "broken/bar.svg", kBar);
    assets().setRoot(root.string());
    assets().setScreenScale(2);
    setLogSink([this](LogLevel l, const std::string& s) {
      if (l == LogLevel::error) errors.push_back(s);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    setLogSink({});
    // Zero means no scale is set by hand; it is then taken from the screen size.
    assets().setScreenScale(0);
    assets().clear();
  }
  std::filesystem::path root;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(AssetsTest, SvgIsRasterisedAtScreenScaleAndKeepsItsWorldSize) {
  SpritePtr s = assets().sprite("ui/bar");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->texture);
  // 40 x 20 at scale 2 gives 80 x 40 pixels. Density doubles as well, 20 to 40, so the size stays
  // 80 / 40 = 2 by 1 units, and the borders 2, 3, 4, 5 become 4, 6, 8, 10.
  EXPECT_EQ(s->texture->width(), 80);
  EXPECT_EQ(s->texture->height(), 40);
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 40);
  EXPECT_FLOAT_EQ(s->size().x, 2);
  EXPECT_FLOAT_EQ(s->size().y, 1);
  EXPECT_EQ(s->pivot, (Vec2{0, 1}));
  EXPECT_FLOAT_EQ(s->borderL, 4);
  EXPECT_FLOAT_EQ(s->borderB, 6);
  EXPECT_FLOAT_EQ(s->borderR, 8);
  EXPECT_FLOAT_EQ(s->borderT, 10);
  // The top of the picture is the top of the texture (row 0 is the bottom).
  Color32 top = s->texture->getPixel(40, 35), bottom = s->texture->getPixel(40, 4);
  EXPECT_GT(top.r, 240);
  EXPECT_LT(top.b, 15);
  EXPECT_GT(bottom.b, 240);
  EXPECT_LT(bottom.r, 15);
  EXPECT_EQ(top.a, 255);

  // Defaults without a manifest entry; the size comes from the viewBox when width/height are absent.
  SpritePtr plain = assets().sprite("ui/plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->texture->width(), 80);
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit, 200);
  EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_FALSE(plain->sliced());
  EXPECT_TRUE(errors.empty());
}

TEST_F(AssetsTest, FixedPicturesKeepTheirAuthoredDensity) {
  SpritePtr s = assets().sprite("ui/fixed");
  ASSERT_TRUE(s);
  // A fixed picture ignores the screen scale of 2: width, density and border all keep the
  // manifest's numbers.
  EXPECT_EQ(s->texture->width(), 40);
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 20);
  EXPECT_FLOAT_EQ(s->borderT, 6);
}

TEST_F(AssetsTest, EachPictureIsLoadedOnce) {
  SpritePtr a = assets().sprite("ui/bar");
  EXPECT_EQ(assets().sprite("ui/bar"), a);
  EXPECT_EQ(assets().texture("ui/bar"), a->texture);
  // Another name for the same file at the same raster shares the texture.
  SpritePtr same = assets().sprite("ui/same");
  ASSERT_TRUE(same);
  EXPECT_NE(same, a);
  EXPECT_EQ(same->texture, a->texture);
  // Borders belong to the sprite, not the texture: this entry has none although it shares its
  // pixels with a sliced one.
  EXPECT_FALSE(same->sliced());
}

TEST_F(AssetsTest, MissingPicturesAndBadManifestsAreLoggedNotFatal) {
  EXPECT_FALSE(assets().sprite("ui/nothing"));
  EXPECT_FALSE(assets().sprite("ui/nothing"));
  EXPECT_FALSE(assets().texture("ui/nothing"));
  EXPECT_EQ(errors.size(), 1u) << "one line per missing name";
  errors.clear();
  SpritePtr s = assets().sprite("broken/bar");
  ASSERT_TRUE(s) << "a broken manifest leaves the defaults";
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 200);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AssetsTest, RootDefaultsToTheRepositorysAssets) {
  // Uses its own instances, because SetUp has already given the shared one an explicit root.
  Assets fresh;
  unsetenv("NS_ASSETS");
  EXPECT_TRUE(std::filesystem::exists(fresh.root() + "/showcase/manifest.json")) << fresh.root();
  setenv("NS_ASSETS", root.string().c_str(), 1);
  Assets fromEnv;
  EXPECT_EQ(fromEnv.root(), root.string());
  unsetenv("NS_ASSETS");
}

namespace {

// What a sprite shows, to compare a preloaded picture with one loaded the plain way.
struct Shown {
  int width = 0, height = 0;
  float ppu = 0, pivotX = 0, pivotY = 0, border = 0;
  std::vector<uint8_t> pixels;
  bool operator==(const Shown&) const = default;
};

Shown shown(const SpritePtr& s) {
  Shown out;
  if (!s || !s->texture) return out;
  out.width = s->texture->width();
  out.height = s->texture->height();
  out.ppu = s->pixelsPerUnit;
  out.pivotX = s->pivot.x;
  out.pivotY = s->pivot.y;
  // Packs four borders into one number: 4, 6, 8, 10 become 4 + 60 + 800 + 10000 = 10864.
  out.border = s->borderL + 10 * s->borderB + 100 * s->borderR + 1000 * s->borderT;
  out.pixels.assign(s->texture->data(), s->texture->data() + size_t(out.width) * out.height * 4);
  return out;
}

// Waits for the preload workers (no GL here, so uploading does nothing).
void finishPreload() {
  // Polls until everything preloaded is taken over, sleeping 1 ms between tries; after 2000 tries
  // it gives up, so a stuck worker cannot hang the run.
  for (int i = 0; i < 2000 && !assets().uploadPreloaded(1); ++i) usleep(1000);
}

}  // namespace

TEST_F(AssetsTest, EqualBytesAreRasterisedOnceWhateverTheFileIsCalled) {
  SpritePtr bar = assets().sprite("ui/bar"), other = assets().sprite("ui/other");
  ASSERT_TRUE(bar && other);
  EXPECT_EQ(bar->texture, other->texture) << "bar.svg and other.svg have the same bytes";
  EXPECT_EQ(assets().rasterCount(), 1u);
  SpritePtr fixed = assets().sprite("ui/fixed");  // other.svg again, at another size
  ASSERT_TRUE(fixed);
  EXPECT_NE(fixed->texture, bar->texture);
  EXPECT_EQ(assets().rasterCount(), 2u);
}

TEST_F(AssetsTest, PreloadedPicturesAreTheSameAsLoadedOnes) {
  write(root / "ui/icons/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12">
    <circle cx="6" cy="6" r="5" fill="#FFAA00"/></svg>)");
  auto dot = Texture::create(3, 2);
  dot->fill({10, 200, 30, 128});
  ASSERT_TRUE(dot->savePng((root / "ui/dot.png").string()));
  const char* names[] = {"ui/bar", "ui/plain", "ui/fixed", "ui/same", "ui/other", "ui/icons/star", "ui/dot"};
  std::vector<Shown> loaded;
  for (const char* n : names) loaded.push_back(shown(assets().sprite(n)));
  size_t rasters = assets().rasterCount();
  // Drops the cached pictures and restarts the raster count, so the comparison below measures the
  // preload alone.
  assets().clear();

  assets().preload({"ui"});
  finishPreload();
  EXPECT_EQ(assets().rasterCount(), rasters) << "the folder and its subfolder, each distinct raster once";
  for (size_t i = 0; i < std::size(names); ++i) {
    // A failed load gives an empty Shown, and two of those compare equal, so the reference must be
    // seen to hold pixels.
    EXPECT_FALSE(loaded[i].pixels.empty()) << names[i];
    EXPECT_TRUE(shown(assets().sprite(names[i])) == loaded[i]) << names[i];
  }
  EXPECT_EQ(assets().rasterCount(), rasters) << "nothing was rasterised again";
  EXPECT_TRUE(errors.empty());
}

TEST_F(AssetsTest, PreloadingTakesNamesAsWellAsFoldersAndLeavesFailuresToTheirSprite) {
  // With neither width and height nor a viewBox, this picture has no size to rasterise at.
  write(root / "bad/nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)");
  assets().preload({"ui/bar", "bad"});
  finishPreload();
  EXPECT_EQ(assets().rasterCount(), 1u) << "one name preloads one picture; the broken one makes none";
  EXPECT_TRUE(errors.empty()) << "preloading logs nothing";
  EXPECT_FALSE(assets().sprite("bad/nosize"));
  EXPECT_EQ(errors.size(), 1u) << "the sprite that asks reports it, once";
}

TEST_F(AssetsTest, ASpriteAskedForWhilePreloadingWaitsForItsPicture) {
  assets().preload({"ui"});
  SpritePtr s = assets().sprite("ui/bar");  // at once, workers or not
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture->width(), 80);
  EXPECT_GT(s->texture->getPixel(40, 35).r, 240);
  finishPreload();
  // Finishing the remaining preload work must not replace a sprite that was already handed out.
  EXPECT_EQ(assets().sprite("ui/bar"), s);
}

TEST_F(AssetsTest, PreloadingBeforeTheScreenHasItsSizeLeavesTheScaleToTheFirstSprite) {
  // Removes the scale of 2 from SetUp, so that it follows the screen size: 1280 x 800 gives 4, and
  // 40 x 4 = 160 pixels.
  assets().setScreenScale(0);
  app::setScreenSize(640, 400);  // the size asked for; the window may get another
  assets().preload({"ui/bar"});
  finishPreload();
  app::setScreenSize(1280, 800);
  SpritePtr s = assets().sprite("ui/bar");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(assets().screenScale(), 4);
  EXPECT_EQ(s->texture->width(), 160) << "rasterised for the screen it is shown on";
  // The screen size is global and TearDown leaves it alone.
  app::setScreenSize(1280, 720);
}
