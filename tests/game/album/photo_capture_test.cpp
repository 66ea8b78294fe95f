// The capture on a real headless GL display: the picture's size from the capture area and half the
// screen height in whole pixels, and a picture that shows the hand as it is styled.
#include "tests/game/album/album_fixture.h"

#include "game/hand/c_nail.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "tests/support/headless_screen.h"

using namespace salon;

namespace albumtest {
namespace {

class PhotoCaptureTest : public AlbumFixture {
 protected:
  void SetUp() override {}  // the display comes first, at each test's size
  void openAt(int w_, int h_) {
    width = w_;
    height = h_;
    screen = std::make_unique<testsupport::HeadlessScreen>(w_, h_);
    ASSERT_TRUE(screen->open()) << screen->error;
    AlbumFixture::SetUp();
  }
  void TearDown() override {
    AlbumFixture::TearDown();
    screen.reset();
  }
  std::unique_ptr<testsupport::HeadlessScreen> screen;
};

TEST_F(PhotoCaptureTest, AScreenOfOddHeightScalesTheCaptureByHalfItsHeightRoundedDown) {
  openAt(640, 361);
  // 2 units wide: 360 pixels at a scale of 180, where 180.5 would make 361.
  photo->mc_collider->size = {2, 1};
  photo->f_Screen();
  ASSERT_TRUE(photo->mt_screen);
  EXPECT_EQ(C_Photo::captureScale(361), 180);
  EXPECT_EQ(photo->mt_screen->width(), 360);
  EXPECT_EQ(photo->mt_screen->height(), 180);
  ASSERT_TRUE(photo->ms_image->sprite);
  EXPECT_FLOAT_EQ(photo->ms_image->sprite->pixelsPerUnit, 180 * 0.7f);
  EXPECT_FLOAT_EQ(photo->ms_image->sprite->size().y, 1 / 0.7f);
}

// Share of the picture's pixels within a few levels of a colour.
float share(const eng::Texture& t, eng::Color32 c, int tolerance) {
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      eng::Color32 p = t.getPixel(x, y);
      n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    }
  return float(n) / float(t.width() * t.height());
}

int differing(const eng::Texture& a, const eng::Texture& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += !(a.getPixel(x, y) == b.getPixel(x, y));
  return n;
}

TEST_F(PhotoCaptureTest, ThePictureShowsTheHandAsItIsStyled) {
  openAt(640, 360);
  C_MG_ChoiseFinger::_get->m_step = 1;
  open(E_Levels::choiseFinger, 2.5f);
  C_MG_ChoiseFinger::_get->f_ChoiseGroup(E_GroupPanel::photoHand);
  run(1.5f);
  C_CharacterController* model = C_CharacterController::_get;
  auto capture = [&] {
    photo->f_Screen();
    auto shot = photo->mt_screen->copy();
    run(2);
    C_UI::f_Clik(E_Button::delite);
    run(2.5f);
    return shot;
  };
  auto bare = capture();
  ASSERT_EQ(bare->width(), int(1.3f * 180));
  // The palm's colour of this client's hand picture fills a good part of the photo.
  eng::SpriteRenderer* hand = photo->mt_hand->get<eng::SpriteRenderer>();
  ASSERT_TRUE(hand && hand->sprite);
  const eng::Sprite& s = *hand->sprite;
  eng::Color32 palm = s.texture->getPixel(s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 3);
  EXPECT_GT(share(*bare, palm, 6), 0.12f) << "the hand is in the picture";
  EXPECT_LT(share(*bare, eng::Color32{0, 0, 0, 255}, 8), 0.01f) << "not a black picture";

  model->f_ChoiseDecorHand(E_GroupPanel::rings, 0);
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 1);
  run(1.5f);
  auto ringed = capture();
  EXPECT_GT(differing(*bare, *ringed), 400) << "the rings show in the picture";
  ringed->savePng(std::string(NS_BINARY_DIR) + "/photo_capture_ringed.png");
}

}  // namespace
}  // namespace albumtest
