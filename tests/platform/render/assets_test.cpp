#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/render/assets.h"

using namespace eng;

namespace {

void write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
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
    plain.erase(plain.find("width="), std::string("width=\"40\" height=\"20\" ").size());
    write(root / "ui/plain.svg", plain);
    write(root / "ui/other.svg", kBar);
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
    setLogSink({});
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
  Assets fresh;
  unsetenv("NS_ASSETS");
  EXPECT_TRUE(std::filesystem::exists(fresh.root() + "/showcase/manifest.json")) << fresh.root();
  setenv("NS_ASSETS", root.string().c_str(), 1);
  Assets fromEnv;
  EXPECT_EQ(fromEnv.root(), root.string());
  unsetenv("NS_ASSETS");
}
