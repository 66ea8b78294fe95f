// The photo store and the album level on real files: the slot ring, keeping and discarding, deleting
// by holding, damaged files, the frame design across a restart, the thumbnail list's placing and the
// photo's pose of the finger.
#include "tests/game/album/album_fixture.h"

#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/render/sprite_renderer.h"

using namespace salon;

namespace albumtest {
namespace {

class AlbumTest : public AlbumFixture {};

// Photo k goes to slot k % n, so with n slots the photos fill 1, 2, up to n - 1, then 0, and photo
// n + 1 lands on slot 1 again.
TEST_F(AlbumTest, TheRingWrapsAfterTheLastSlotAndTheSlotAfterTheLastWrittenHoldsTheOldest) {
  const int n = albom->slots();
  ASSERT_GE(n, 4);
  // The first photo ever goes to slot 1 (the saved index starts at 0).
  for (int k = 1; k <= n + 1; ++k) ASSERT_TRUE(albom->f_Save(png(uint8_t(k))));
  EXPECT_EQ(photoFiles(), n);
  // (n + 1) % n = 1, the slot written last, not the one to be written next.
  EXPECT_EQ(eng::settings().getInt("LastIndex"), 1);
  EXPECT_EQ(bytes(1), png(uint8_t(n + 1))) << "the newest replaced the oldest";
  EXPECT_EQ(bytes(2), png(2)) << "the slot after the last written holds the oldest photo";
  EXPECT_EQ(bytes(0), png(uint8_t(n)));
  // The index is read again at the next start: the ring goes on where it stopped.
  start();
  // start() has built a new album on the same folder. Had the index been lost, this photo would
  // have gone to slot 1 again.
  ASSERT_TRUE(albom->f_Save(png(200)));
  EXPECT_EQ(bytes(2), png(200));
}

TEST_F(AlbumTest, KeepingStoresTheCaptureAndDiscardingLeavesEveryFileAndReopensTheMatTab) {
  C_MG_ChoiseFinger::_get->m_step = 1;
  open(E_Levels::choiseFinger, 2.5f);
  C_MG_ChoiseFinger::_get->f_ChoiseGroup(E_GroupPanel::photoHand);
  run(1.5f);
  // Takes a photo and answers it with keep or discard. An ASSERT inside the lambda leaves just the
  // lambda, so the checks after each call still run.
  auto takeAndAnswer = [&](bool keep) {
    photo->f_Screen();
    EXPECT_FALSE(unlocked()) << "touch is off while the photo pops up";
    run(2);
    ASSERT_TRUE(unlocked()) << "the keep and discard buttons wait for a press";
    C_UI::f_Clik(keep ? E_Button::save : E_Button::delite);
    run(2.5f);
  };
  takeAndAnswer(true);
  ASSERT_TRUE(has(1));
  // Decoding the file shows that a whole picture of the capture's size was stored, not merely that
  // some file appeared.
  auto kept = eng::Texture::decode(bytes(1), {}, nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width(), photo->mt_screen->width());
  EXPECT_EQ(kept->height(), photo->mt_screen->height());
  std::string before = bytes(1);
  // The write time would give away a rewrite with the same bytes, which comparing the contents
  // alone would miss.
  auto stamp = std::filesystem::last_write_time(slotFile(1));

  takeAndAnswer(false);
  EXPECT_EQ(photoFiles(), 1);
  EXPECT_EQ(bytes(1), before);
  EXPECT_EQ(std::filesystem::last_write_time(slotFile(1)), stamp);
  EXPECT_EQ(eng::settings().getInt("LastIndex"), 1);
  // The same tab of the same level is open again and takes touches.
  EXPECT_FALSE(photo->object().activeSelf());
  EXPECT_TRUE(C_MG_ChoiseFinger::_get->c_scroll[2]->object().activeSelf());
  EXPECT_TRUE(C_MG_ChoiseFinger::_get->c_photoButton[0]->object().activeSelf());
  EXPECT_TRUE(C_UI::_get->c_button[size_t(E_Button::backStart)]->object().activeSelf());
  EXPECT_TRUE(unlocked());
  EXPECT_FLOAT_EQ(photo->mt_hand->transform().localScale().x, 1)
      << "the hand is back at its size";
}

TEST_F(AlbumTest, HoldingDeleteForASecondDeletesTheChosenPhotoAndTheNextGoesToTheSlotAfterIt) {
  for (int k = 1; k <= 3; ++k) albom->f_Save(png(uint8_t(k)));  // slots 1, 2, 3
  open(E_Levels::albom);
  // Entering the album chooses the lowest filled slot, so the delete button acts on slot 1 in what
  // follows.
  ASSERT_EQ(albom->m_choiseImage, 1);
  C_ButtonAlbom* del = albom->c_button[size_t(E_ButtonAlbom::delite)];
  ASSERT_TRUE(del->object().activeSelf() && del->ms_mask);
  eng::Vec2 at = del->transform().position().xy();

  // Released early: the ring empties and the photo stays.
  del->f_Down(at);
  // 30 frames of 0.02 s make 0.6 s, past the middle of the hold but short of the second that
  // deletes.
  for (int i = 0; i < 30; ++i) {
    w->frame(0.02f);
    del->f_Drag(at);
  }
  // The cutoff falls from 1 as the ring fills, so below 0.5 more than half of the ring shows.
  // Letting go puts it back to 1.
  EXPECT_LT(del->ms_mask->alphaCutoff, 0.5f);
  del->f_Up(at);
  EXPECT_FLOAT_EQ(del->ms_mask->alphaCutoff, 1);
  EXPECT_TRUE(has(1));

  del->f_Down(at);
  int frames = 0;
  // The limit of 100 frames, or 2 s, ends the loop if the photo is not deleted, and the check
  // after it then fails instead of the test hanging.
  while (has(1) && frames < 100) {
    w->frame(0.02f);
    del->f_Drag(at);
    ++frames;
  }
  EXPECT_FALSE(has(1));
  // 50 frames of 0.02 s are one second. The count also shows that the early release left nothing
  // over: a hold carried on from 0.6 s would end after about 20 frames.
  EXPECT_NEAR(frames, 50, 2) << "the ring fills in about a second";
  EXPECT_TRUE(has(2) && has(3));
  run(1.5f);
  EXPECT_EQ(shownThumbnails(), 2);
  EXPECT_FALSE(albom->c_frame->object().activeSelf());
  EXPECT_TRUE(unlocked());

  // The ring goes on from the deleted slot and not from slot 3, which was written last. The new
  // photo therefore replaces the one in slot 2, while slot 1 stays empty.
  ASSERT_TRUE(albom->f_Save(png(99)));
  EXPECT_EQ(bytes(2), png(99)) << "deleted slot 1: the next photo goes to slot 2";
  EXPECT_FALSE(has(1));
}

TEST_F(AlbumTest, AMissingEmptyOrDamagedFileShowsAsAnEmptySlotLoggedOnce) {
  std::string good = png(7);
  struct Case {
    int slot;
    const char* what;
    std::string bytes;
    // True when a file is written and one error line is expected. A missing file is an ordinary
    // empty slot and logs nothing.
    bool damaged;
  };
  const Case cases[] = {
      {1, "empty", "", true},
      {2, "not a picture", "hello, not a png", true},
      {3, "truncated", good.substr(0, good.size() / 2), true},
      {4, "missing", {}, false},
  };
  write(0, good);
  for (const Case& c : cases)
    if (c.damaged) write(c.slot, c.bytes);
  EXPECT_TRUE(albom->f_Load(0));
  // The second pass loads the same slots again, to show that an error already reported is not
  // repeated.
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) EXPECT_FALSE(albom->f_Load(c.slot)) << c.what;
  EXPECT_EQ(errors.size(), 3u) << "one line per damaged slot, whatever the number of loads";
  open(E_Levels::albom);
  // Slot 0 holds the one good picture, so it alone has a thumbnail and is the one chosen.
  EXPECT_EQ(shownThumbnails(), 1);
  EXPECT_EQ(albom->m_choiseImage, 0);
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(AlbumTest, TheFrameButtonCyclesEveryDesignWrapsAndTheChoiceSurvivesARestart) {
  albom->f_Save(png(1));
  open(E_Levels::albom);
  const int designs = int(albom->ms_frame.size());
  ASSERT_GE(designs, 4);
  // One press more than there are designs covers the wrap: with 4 designs the choice runs 1, 2, 3,
  // 0, 1. It ends on 1, which a restart cannot confuse with the default 0.
  for (int k = 1; k <= designs + 1; ++k) {
    albom->f_ClikButton(E_ButtonAlbom::frame);
    int want = k % designs;
    EXPECT_EQ(albom->m_choiseFrame, want);
    EXPECT_EQ(eng::settings().getInt("FrameIndex"), want);
    EXPECT_EQ(albom->ms_frameWork->sprite, albom->ms_frame[size_t(want)]);
    // Thumbnails of empty slots must follow the choice too, since a photo may appear in them
    // later.
    for (C_ScrollButtomFrameAlbom* t : albom->c_scrollButton)
      EXPECT_EQ(t->ms_frame->sprite, albom->ms_frame[size_t(want)]);
  }
  start();
  EXPECT_EQ(albom->m_choiseFrame, 1);
  EXPECT_EQ(albom->ms_frameWork->sprite, albom->ms_frame[1]);
  // No photo was saved in slot 5, so this thumbnail shows that the restart also sets the frames of
  // empty slots.
  EXPECT_EQ(albom->c_scrollButton[5]->ms_frame->sprite, albom->ms_frame[1]);
}

TEST_F(AlbumTest, UpToThreeThumbnailsStandCentredWithoutDraggingAndFourOrMoreDrag) {
  C_ScrollAlbom* list = albom->c_scroll;
  eng::Transform& content = list->c_scrollMuve->mt_trans->transform();
  for (int count = 1; count <= 5; ++count) {
    SCOPED_TRACE(count);
    for (int i = 0; i < count; ++i) write(i + 2, png(uint8_t(i)));
    open(E_Levels::albom, 1.5f);
    EXPECT_EQ(shownThumbnails(), count);
    EXPECT_EQ(list->m_work, count >= 4);
    // m_pos holds one place for each short count: one photo uses entry 0 and three use entry 2.
    if (count <= 3) EXPECT_FLOAT_EQ(list->transform().localPosition().x, list->m_pos[size_t(count - 1)]);
    float x0 = content.position().x;
    eng::Vec2 p = list->transform().position().xy();
    list->f_Down(p);
    // Ten steps of 0.08 pull the list 0.8 units to the left, well beyond the 0.1 that counts as
    // movement below.
    for (int k = 1; k <= 10; ++k) {
      list->f_Drag({p.x - 0.08f * k, p.y});
      w->frame(0.02f);
    }
    // Comparing the two truths checks both directions: a list of four or more must have moved, and
    // a shorter one must have stayed.
    EXPECT_EQ(content.position().x < x0 - 0.1f, count >= 4) << "moved by " << content.position().x - x0;
    list->f_Up({p.x - 0.8f, p.y});
    // Leaving the album makes the next round enter it afresh, and emptying the folder removes this
    // round's photos, so that the number of files is again the count under test.
    open(E_Levels::start, 0.2f);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
}

TEST_F(AlbumTest, EnteringTheAlbumChoosesTheLowestSlotWithAPhoto) {
  // The higher slot is written first, so choosing 3 cannot come from the order in which the files
  // were made.
  write(5, png(5));
  write(3, png(3));
  open(E_Levels::albom);
  EXPECT_EQ(albom->m_choiseImage, 3);
  EXPECT_TRUE(albom->c_scrollButton[3]->m_work);
  EXPECT_FALSE(albom->c_scrollButton[5]->m_work);
  EXPECT_TRUE(albom->c_frame->object().activeSelf());
  EXPECT_TRUE(albom->mg_panel->activeSelf());
  EXPECT_TRUE(albom->c_button[size_t(E_ButtonAlbom::frame)]->object().activeSelf());
  EXPECT_FALSE(albom->c_button[size_t(E_ButtonAlbom::share)]->object().activeSelf());
  // A second visit chooses it again and shows it large.
  open(E_Levels::start);
  open(E_Levels::albom);
  EXPECT_EQ(albom->m_choiseImage, 3);
  EXPECT_TRUE(albom->c_frame->object().activeSelf());
}

TEST_F(AlbumTest, TheStartLevelOffersTheAlbumOnlyOnceAPhotoExists) {
  open(E_Levels::start, 2);
  EXPECT_FALSE(C_UI::_get->c_button[size_t(E_Button::albom)]->object().activeSelf());
  albom->f_Save(png(1));
  // The detour makes the start level open anew now that a photo exists, as its button is set for
  // the visit.
  open(E_Levels::clearHand);
  open(E_Levels::start, 2);
  EXPECT_TRUE(C_UI::_get->c_button[size_t(E_Button::albom)]->object().activeSelf());
}

TEST_F(AlbumTest, ThePhotoPosesTheFingerOfShapesOneAndEightSmallerAndHigher) {
  eng::Object* finger = w->create("TestFinger");
  finger->transform().setLocalScale({0.9f, 0.9f, 1});
  finger->transform().setLocalPosition({0.1f, -0.7f, -1});
  photo->mt_finger = finger;
  // The same finger goes through all nine shapes, so a pose that was not fully undone would show
  // up in the next round.
  for (int shape = 0; shape < 9; ++shape) {
    SCOPED_TRACE(shape);
    C_CharacterController::_get->m_idForm = shape;
    bool small = shape == 1 || shape == 8;
    photo->f_SetHandScale(true);
    EXPECT_FLOAT_EQ(finger->transform().localScale().x, small ? 0.55f : 0.7f);
    // The scene lowers every pose by the same authored offset for its finger's pivot.
    EXPECT_FLOAT_EQ(finger->transform().localPosition().y, (small ? -0.45f : -0.55f) + photo->m_fingerPoseOffsetY);
    EXPECT_FLOAT_EQ(photo->mt_hand->transform().localScale().x, 0.65f);
    EXPECT_FLOAT_EQ(photo->mt_hand->transform().localPosition().y, -0.4f);
    // The finger returns to the size and height it had before the pose, here 0.9 and -0.7 as set
    // above, and the hand to -0.84.
    photo->f_SetHandScale(false);
    EXPECT_FLOAT_EQ(finger->transform().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(finger->transform().localPosition().y, -0.7f);
    EXPECT_FLOAT_EQ(photo->mt_hand->transform().localPosition().y, -0.84f);
  }
}

}  // namespace
}  // namespace albumtest
