// The nail painter and the brush panel on the game's own hand objects: tools, colours, spray, the
// cotton pad, patterns, the stored pictures in a real data folder, and the panel's slider and toggles.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/flow/c_player_prefs.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_draw.h"
#include "game/styling/c_size_brush.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "scenes/brush_panel.h"
#include "scenes/hand_model.h"

using namespace salon;
using eng::Color;
using eng::Color32;
using eng::PaintTool;
using eng::Vec2;

namespace {

// Every pixel gets the same colour, so a test can sample a stamped pattern anywhere without caring
// how it was placed or scaled.
eng::SpritePtr pattern(Color32 c, int w = 16, int h = 16) {
  auto t = eng::Texture::create(w, h);
  t->fill(c);
  return eng::Sprite::make(t, 100);
}

// Each channel is compared separately, alpha included: with the default tolerance a difference of
// 2 in all four passes and 3 in a single one fails.
bool near(Color32 a, Color32 b, int tol = 2) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
         std::abs(a.a - b.a) <= tol;
}

std::string str(Color32 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

// Each test gets its own world, hand model, brush panel and empty picture folder. Strokes go
// straight into the paint manager with the controller's current settings, while tools and colours
// are chosen through the character controller or the panel. Results are read back either from the
// layer being painted (painted) or from the folder through the painter (stored, storedAt).
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::openSettings("");
    // Installed before the hand model is built, so lines logged during set-up are caught too. The
    // lambda holds a pointer to this fixture, which is why TearDown has to replace the sink.
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      // rfind with position 0 is a starts-with test. Lines from other classes are dropped, so the
      // line and error counts in the tests concern the painter alone.
      if (s.rfind("C_Draw", 0) == 0) lines.push_back({l, s});
    });
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/draw_test_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    dir = tmpl;
    w.setFixedDt(0.02f);
    game = w.create("Game");
    built = scenes::buildHandModel(w, game);
    m = built.model;
    draw = built.draw;
    ASSERT_TRUE(draw && m->c_draw == draw);
    draw->useFolder(eng::DataFiles(dir));
    // Sets 0 and 1 get four pictures each, so ids 0 to 3 are valid. All look alike but each has
    // its own texture, which lets a test tell them apart by pointer.
    for (int g = 0; g < 2; ++g)
      for (int i = 0; i < 4; ++i) m->c_pattern[size_t(g)].ms_sprite.push_back(pattern({255, 255, 255, 255}));
    // The third set is indexed by nail shape rather than by a pattern id, hence one picture for
    // each shape.
    for (int s = 0; s < scenes::kNailShapes; ++s) m->c_pattern[2].ms_sprite.push_back(pattern({255, 255, 255, 255}));
    panel = scenes::buildBrushPanel(w, game);
    // Runs once the folder, the pattern sets and the panel are all in place.
    m->f_Init();
    w.frame(0.02f);
  }
  void TearDown() override {
    eng::setLogSink({});
    std::filesystem::remove_all(dir);
  }
  // Adding a half rounds to the nearest frame count, so an inexact quotient does not lose a frame:
  // 0.6 s gives 30 frames of 0.02 s.
  void run(float s) {
    for (int i = 0; i < int(s / 0.02f + 0.5f); ++i) w.frame(0.02f);
  }
  // The work level's start on a finger of the current shape.
  void work(int finger) {
    // f_SetWorkFinger takes no argument, so the finger index must be stored first.
    m->m_idFinger = finger;
    m->f_SetWorkFinger();
    m->f_ActivItemsCollider(E_GroupPanel::lack);
  }
  // One stroke with the controller's brush, as a finger on the drawing paints it.
  void stroke(Vec2 a, Vec2 b) {
    // The settings are handed over when the stroke begins, so the tool, colour and size must be
    // chosen before the call. With a equal to b the stroke stays on one spot.
    draw->paintMananger.beginStroke(a, draw->paintController->settings());
    draw->paintMananger.strokeTo(b);
    draw->paintMananger.endStroke();
  }
  // Both parts of uv must stay below 1: a value of 1 would give an index equal to the width or
  // height, one past the last pixel.
  Color32 painted(Vec2 uv) const {
    const auto& t = draw->paintMananger.result();
    return t->getPixel(int(uv.x * t->width()), int(uv.y * t->height()));
  }
  Color32 blank() const { return Color32::from(draw->m_startColor); }
  std::string file(int form, int finger) const { return dir + "/" + C_Draw::f_GetNameSprite(form, finger); }
  // A file that cannot be read gives an empty string, the same as an empty file, so a test that
  // needs real content has to check for that.
  std::string bytes(int form, int finger) const { return eng::readFile(file(form, finger)).value_or(""); }
  eng::SpritePtr stored(int form, int finger) { return draw->f_GetSprite(form, finger); }
  // Without a stored picture this returns an odd colour that no test expects, so the comparison
  // fails with a readable message and no null pointer is followed.
  Color32 storedAt(int form, int finger, Vec2 uv) {
    eng::SpritePtr s = stored(form, finger);
    if (!s) return {1, 2, 3, 4};
    return s->texture->getPixel(int(uv.x * s->texture->width()), int(uv.y * s->texture->height()));
  }
  // Counts from the start of the test or from the last lines.clear(). Info lines, such as the one
  // for a missing file, are not included.
  size_t errors() const {
    size_t n = 0;
    for (auto& l : lines) n += l.first == eng::LogLevel::error;
    return n;
  }

  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  std::string dir;
  eng::World w;
  eng::Object* game = nullptr;
  scenes::HandModel built;
  C_CharacterController* m = nullptr;
  C_Draw* draw = nullptr;
  C_SizeBrush* panel = nullptr;
};

constexpr Vec2 kMiddle{0.5f, 0.4f};
// In bytes this is 26, 77, 230, since 0.1, 0.3 and 0.9 times 255 are 25.5, 76.5 and 229.5; the
// painted checks below use those numbers.
constexpr Color kBlue{0.1f, 0.3f, 0.9f, 0.2f};  // the alpha of a palette colour is not used

TEST_F(DrawTest, SprayHalvesTheAlphaOfEveryColourAppliedAlsoOnAToolChangeAndOffRestoresIt) {
  work(1);
  eng::PaintController* c = draw->paintController;
  struct Step {
    const char* what;
    std::function<void()> act;
    PaintTool tool;
    float alpha;
  };
  // The rows run in order on one painter and build on each other: "colour under spray" only means
  // something because the row before switched spray on. Inserting or moving a row changes what the
  // later ones should expect.
  const Step steps[] = {
      {"work level start", [] {}, PaintTool::brush, 1},
      {"palette colour", [&] { m->f_SetColor(kBlue); }, PaintTool::brush, 1},
      {"spray on", [&] { m->f_SetDiametr(0.3f, true, false); }, PaintTool::brush, 0.5f},
      {"colour under spray", [&] { m->f_SetColor(kBlue); }, PaintTool::brush, 0.5f},
      {"cotton pad under spray", [&] { m->f_SetVata(true); }, PaintTool::eraser, 0.5f},
      {"brush again under spray", [&] { m->f_SetColor(); }, PaintTool::brush, 0.5f},
      {"spray off", [&] { m->f_SetDiametr(0.3f, false, false); }, PaintTool::brush, 1},
      {"colour without spray", [&] { m->f_SetColor(kBlue); }, PaintTool::brush, 1},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(c->tool(), s.tool) << s.what;
    EXPECT_FLOAT_EQ(c->brushColor().a, s.alpha) << s.what;
    // No palette colour has been taken in the first row, so its blue is 0. From then on the chosen
    // blue must survive the spray, the pad and the return to the brush. Wrapping the literal in
    // std::string compares the text and not the pointers.
    EXPECT_FLOAT_EQ(c->brushColor().b, s.what == std::string("work level start") ? 0.f : kBlue.b) << s.what;
  }
  EXPECT_FLOAT_EQ(c->brushSize(), 0.3f);
  // A half-transparent coat over the blank nail.
  m->f_SetDiametr(0.3f, true, false);
  // Half alpha is 127.5 of 255, stored as 128. Red, green and blue are expected at the paint's own
  // values, so the blank colour must not be mixed into them.
  stroke(kMiddle, kMiddle);
  Color32 p = painted(kMiddle);
  EXPECT_TRUE(near(p, {26, 77, 230, 128}, 3)) << str(p);
}

TEST_F(DrawTest, CottonPadSelectsTheEraserAndWipesPaintBackToTheBlankNail) {
  m->f_Clear();
  work(2);
  m->f_SetColor(kBlue);
  // Runs across the nail at the height of kMiddle, so the middle is covered; the pad later follows
  // the same path.
  stroke({0.2f, 0.4f}, {0.8f, 0.4f});
  ASSERT_TRUE(near(painted(kMiddle), {26, 77, 230, 255})) << str(painted(kMiddle));

  // f_SetVata flips the pad and returns its new state, so the first call gives true and the one
  // further down gives false.
  EXPECT_TRUE(panel->f_SetVata());  // the pad's button, pressed
  EXPECT_EQ(draw->paintController->tool(), PaintTool::eraser);
  stroke({0.2f, 0.4f}, {0.8f, 0.4f});
  EXPECT_EQ(painted(kMiddle), blank()) << str(painted(kMiddle));
  // Far above both strokes: neither painting nor wiping may change a pixel they do not reach.
  EXPECT_EQ(painted({0.5f, 0.95f}), blank());

  EXPECT_FALSE(panel->f_SetVata());
  EXPECT_EQ(draw->paintController->tool(), PaintTool::brush);
  // The colour was chosen before the pad, and putting the pad away must bring it back without a
  // new pick.
  EXPECT_FLOAT_EQ(draw->paintController->brushColor().b, kBlue.b);
}

TEST_F(DrawTest, PatternsComeFromTheGroupsSetAndAreTintedOrStampedWithOpaqueWhite) {
  // Has to come before the cases, because white pattern 0 is looked up by the current shape, here
  // index 4 of the third set.
  m->f_SetNailForm(4);
  work(0);
  m->f_SetWhitePatterColor({0.9f, 0.2f, 0.5f, 1});
  struct Case {
    E_GroupPanel group;
    int id;
    eng::SpritePtr expected;
    Color color;
  };
  const Color tint{0.9f, 0.2f, 0.5f, 1}, white{1, 1, 1, 1};
  // The group picks the set and the id picks the picture: white patterns come from set 0 and take
  // the tint, colour patterns come from set 1 and take opaque white so that their own colours are
  // kept. White id 0 is the exception and goes to set 2.
  const Case cases[] = {
      {E_GroupPanel::whitePattern, 0, m->c_pattern[2].ms_sprite[4], tint},  // white 0 is the shape's own
      {E_GroupPanel::whitePattern, 2, m->c_pattern[0].ms_sprite[2], tint},
      {E_GroupPanel::colorPattern, 0, m->c_pattern[1].ms_sprite[0], white},
      {E_GroupPanel::colorPattern, 3, m->c_pattern[1].ms_sprite[3], white},
  };
  for (const Case& k : cases) {
    m->f_ActivItemsCollider(k.group);
    // The pad is taken before each pattern, so the brush found afterwards shows that choosing a
    // pattern puts the eraser away.
    m->f_SetVata(true);
    m->f_SetPattern(k.id);
    eng::PaintController* c = draw->paintController;
    const std::string what = "group " + std::to_string(int(k.group)) + " id " + std::to_string(k.id);
    EXPECT_EQ(c->tool(), PaintTool::brush) << what;
    ASSERT_NE(c->patternSettings(), nullptr) << what;
    // Compared by pointer, since the pictures are all the same white and their pixels could not
    // show which one was taken.
    EXPECT_EQ(c->patternSettings()->texture, k.expected->texture) << what;
    EXPECT_TRUE(c->patternSettings()->usePattern) << what;
    EXPECT_EQ(c->brushColor(), k.color) << what;
  }
  // Back in the lacquer tab after a colour pattern: plain paint, white until a colour is taken.
  m->f_ActivItemsCollider(E_GroupPanel::lack);
  EXPECT_FALSE(draw->paintController->patternSettings()->usePattern);
  EXPECT_EQ(draw->paintController->brushColor(), white);
  stroke(kMiddle, kMiddle);
  EXPECT_EQ(painted(kMiddle), (Color32{255, 255, 255, 255}));
}

TEST_F(DrawTest, APatternStampPaintsThePatternsOwnColoursAndOneWithoutATextureKeepsTheLastOne) {
  m->c_pattern[1].ms_sprite[1] = pattern({20, 200, 60, 255});
  // A sprite that exists but has no texture, which is a different case from an id with no sprite.
  m->c_pattern[1].ms_sprite[2] = eng::Sprite::make(nullptr, 100);
  work(3);
  m->f_ActivItemsCollider(E_GroupPanel::colorPattern);
  m->f_SetPattern(1);
  m->f_ActivItemsCollider(E_GroupPanel::whitePattern);
  // A blue tint is taken in between, so the white checked below cannot simply be left over from
  // pattern 1.
  m->f_SetWhitePatterColor({0, 0, 1, 1});
  m->f_ActivItemsCollider(E_GroupPanel::colorPattern);
  m->f_SetPattern(2);  // no picture: the green stays, brush and white are still chosen
  eng::PaintController* c = draw->paintController;
  EXPECT_EQ(c->patternSettings()->texture, m->c_pattern[1].ms_sprite[1]->texture);
  EXPECT_EQ(c->brushColor(), (Color{1, 1, 1, 1}));
  stroke(kMiddle, kMiddle);
  EXPECT_EQ(painted(kMiddle), (Color32{20, 200, 60, 255}));
}

TEST_F(DrawTest, ChoosingAPatternPutsThePanelsCottonPadAwayAndStopsItsPulse) {
  panel->f_Activ(true);
  // Lets the panel finish opening before its button is pressed.
  run(0.6f);
  work(1);
  panel->c_vata->f_Down({0, 0});
  ASSERT_TRUE(panel->m_vata);
  ASSERT_TRUE(panel->c_vata->routineRunning("IEWork"));
  ASSERT_EQ(draw->paintController->tool(), PaintTool::eraser);
  m->f_ActivItemsCollider(E_GroupPanel::whitePattern);
  m->f_SetPattern(1);
  EXPECT_FALSE(panel->m_vata);
  EXPECT_FALSE(panel->c_vata->routineRunning("IEWork"));
  // The pulse changes the button's scale, so stopping it must also reset the scale, or the button
  // would stay at whatever size the pulse had reached.
  EXPECT_EQ(panel->c_vata->trans().localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(draw->paintController->tool(), PaintTool::brush);
  // A negative id must be ignored before it is used as an index; the texture of pattern 1 stays
  // selected.
  m->f_SetPattern(-1);  // nothing
  EXPECT_EQ(draw->paintController->patternSettings()->texture, m->c_pattern[0].ms_sprite[1]->texture);
}

TEST_F(DrawTest, ClearBlanksTheLayerStoresItAndMarksTheFingerUnworked) {
  eng::SpritePtr layer = m->f_GetNail(6, 4);
  layer->texture->fill({9, 9, 9, 255});
  // Marked as used first, so the false read after f_Clear must come from the call and not from a
  // default.
  C_PlayerPrefs::f_SetUsedFinger(4, true);
  draw->f_Clear(layer, 6, 4);
  EXPECT_FALSE(C_PlayerPrefs::f_GetUsedFinger(4));
  EXPECT_EQ(layer->texture->getPixel(5, 5), blank());
  eng::SpritePtr s = stored(6, 4);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture->width(), layer->texture->width());
  EXPECT_EQ(s->texture->height(), layer->texture->height());
  EXPECT_EQ(s->texture->getPixel(5, 5), blank());
  // The sprite built from the file must have the right scale and pivot as well as the right
  // pixels, or the picture would sit wrongly on the nail.
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 640);
  EXPECT_EQ(s->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(s->rect.w, layer->texture->width());
  EXPECT_EQ(errors(), 0u);
}

TEST_F(DrawTest, AFingerStyledTwiceStartsFromBlankAndItsFileIsOverwrittenOnLeaving) {
  m->f_Clear();
  m->f_SetNailForm(2);
  work(1);
  m->f_SetColor(kBlue);
  stroke({0.5f, 0.2f}, {0.5f, 0.6f});
  m->f_Done();
  EXPECT_TRUE(C_PlayerPrefs::f_GetUsedFinger(1));
  EXPECT_TRUE(near(storedAt(2, 1, kMiddle), {26, 77, 230, 255})) << str(storedAt(2, 1, kMiddle));
  // The hand's nail shows the stored picture.
  m->f_SetNailForm();
  // f_SetNailForm without an argument has just refreshed the hand's nails. The next line samples
  // the same place as kMiddle, half the width and 0.4 of the height.
  const auto& shown = m->c_nailHand[1]->ms_colorNail->sprite->texture;
  EXPECT_TRUE(near(shown->getPixel(shown->width() / 2, int(0.4f * shown->height())), {26, 77, 230, 255}));

  work(1);
  const auto& again = draw->paintMananger.result();
  // Samples every seventh pixel both ways, enough to find any trace of the first coat.
  for (int y = 0; y < again->height(); y += 7)
    for (int x = 0; x < again->width(); x += 7) ASSERT_EQ(again->getPixel(x, y), blank()) << x << "," << y;
  m->f_SetColor({1, 0.8f, 0, 1});
  // Kept away from the first stroke, so blue in the middle of the stored file would mean the old
  // picture had been merged in and not replaced.
  stroke({0.1f, 0.9f}, {0.3f, 0.9f});
  m->f_Done();
  EXPECT_EQ(storedAt(2, 1, kMiddle), blank());
  EXPECT_EQ(storedAt(2, 1, {0.2f, 0.9f}), (Color32{255, 204, 0, 255}));
  // The other fingers and shapes keep their blanks.
  EXPECT_EQ(storedAt(2, 0, kMiddle), blank());
  EXPECT_EQ(storedAt(0, 1, kMiddle), blank());
}

TEST_F(DrawTest, AMissingTruncatedOrDamagedFileReadsAsABlankNailWithOneLine) {
  m->f_Clear();
  const std::string good = bytes(0, 0);
  // Makes sure the cuts below really shorten the file. A PNG starts with an 8-byte signature and a
  // 25-byte IHDR chunk, so its first 33 bytes are a whole header without any image data.
  ASSERT_GT(good.size(), 60u);
  struct Case {
    const char* what;
    bool exists;
    std::string content;
    eng::LogLevel level;
  };
  // A missing file is an ordinary state and logs at info level; a file that exists but cannot be
  // decoded is an error.
  const Case cases[] = {
      {"missing", false, "", eng::LogLevel::info},
      {"empty", true, "", eng::LogLevel::error},
      {"truncated", true, good.substr(0, good.size() / 2), eng::LogLevel::error},
      {"header only", true, good.substr(0, 33), eng::LogLevel::error},
      {"not a picture", true, "Color_0_0 is not a PNG", eng::LogLevel::error},
  };
  for (const Case& k : cases) {
    std::filesystem::remove(file(0, 2));
    if (k.exists) {
      ASSERT_TRUE(eng::writeFileAtomic(file(0, 2), k.content));
    }
    draw->useFolder(eng::DataFiles(dir));  // forgets which files were reported
    lines.clear();
    EXPECT_EQ(stored(0, 2), nullptr) << k.what;
    // The second read fails as well but must stay silent, which is why exactly one line is
    // expected.
    EXPECT_EQ(stored(0, 2), nullptr) << k.what;
    ASSERT_EQ(lines.size(), 1u) << k.what;
    EXPECT_EQ(lines[0].first, k.level) << k.what << ": " << lines[0].second;
    EXPECT_NE(lines[0].second.find("Color_0_2"), std::string::npos) << lines[0].second;
    // The hand's nail shows its blank colour layer instead.
    m->f_SetNailForm();
    EXPECT_EQ(m->c_nailHand[2]->ms_colorNail->sprite, m->f_GetNail(0, 2)) << k.what;
    EXPECT_EQ(m->c_nailHand[2]->ms_colorNail->sprite->texture->getPixel(100, 100), blank()) << k.what;
  }
  // Written again, it reads again, and a later failure is reported again.
  m->f_Clear();
  EXPECT_NE(stored(0, 2), nullptr);
  // The folder is not set again here, so it is the successful read just above that lets this file
  // be reported once more.
  std::filesystem::remove(file(0, 2));
  lines.clear();
  EXPECT_EQ(stored(0, 2), nullptr);
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DrawTest, AFailedWriteOrNothingToEncodeLeavesTheOldFileIntact) {
  m->f_Clear();
  work(3);
  m->f_SetColor(kBlue);
  stroke(kMiddle, kMiddle);
  m->f_Done();
  const std::string before = bytes(0, 3);
  ASSERT_FALSE(before.empty());

  m->f_SetColor({1, 0, 0, 1});
  // Changes the layer after it was stored, so a save that got through would alter the file's
  // bytes.
  stroke({0.2f, 0.2f}, {0.8f, 0.8f});
  // A full disk: writes stop after a few bytes.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. It must be
  // ignored before the limit is lowered, so that the write fails with an error instead.
  auto prev = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be restored without
  // special rights.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only after the limit is back, because the limit holds for the
  // whole process, including any file the test runner writes.
  const bool saved = draw->f_Save(draw->paintMananger.result().get(), 0, 3);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, prev);
  EXPECT_FALSE(saved);
  EXPECT_EQ(bytes(0, 3), before);
  EXPECT_GE(errors(), 1u);

  // Nothing to encode: nothing written, no file appears.
  EXPECT_FALSE(draw->f_Save(nullptr, 0, 3));
  // Shape 9 has no file yet, so this covers the other half: a refused save must not create one.
  EXPECT_FALSE(draw->f_Save(nullptr, 9, 3));
  EXPECT_EQ(bytes(0, 3), before);
  EXPECT_FALSE(std::filesystem::exists(file(9, 3)));
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().rfind("Color_", 0), 0u) << e.path();  // no temporary left
}

TEST_F(DrawTest, DoneWithoutANailBeingPaintedStoresNothingAndSaysSo) {
  m->f_Clear();
  const std::string before = bytes(0, 2);
  draw->f_Done(0, 2);
  EXPECT_EQ(bytes(0, 2), before);
  EXPECT_EQ(errors(), 1u);
  // A nail that cannot be set up never gets the last nail's picture.
  work(1);
  m->f_SetColor(kBlue);
  stroke(kMiddle, kMiddle);
  draw->f_SetWorkFinger(nullptr, nullptr);
  draw->f_Done(0, 2);
  EXPECT_EQ(bytes(0, 2), before);
  // The count runs on from the 1 above: the null set-up and the f_Done after it add two more.
  EXPECT_EQ(errors(), 3u);
}

TEST_F(DrawTest, TheSizeReachesTheBrushOnlyWhenTheKnobIsReleased) {
  work(0);
  panel->f_Activ(true);
  run(0.6f);
  eng::Object* knob = panel->mt_trans;
  // The drag positions are in world units, so the moves below are measured from the knob's own
  // place.
  const float y0 = knob->transform().position().y;
  I_Touch* t = panel->f_Down({0, y0});
  ASSERT_EQ(t, panel);
  panel->f_Drag({0, y0 + 0.2f});
  const float size = panel->ac_work.evaluate(0.2f);
  EXPECT_FLOAT_EQ(panel->m_diametr, size);
  EXPECT_FLOAT_EQ(panel->mt_diametr->transform().localScale().x, size);
  // Still the starting size: dragging updates the panel's preview but not the painter.
  EXPECT_FLOAT_EQ(draw->paintController->brushSize(), 0.5f);
  panel->f_Drag({0, y0 - 0.1f});
  EXPECT_FLOAT_EQ(draw->paintController->brushSize(), 0.5f);
  panel->f_Up({0, y0 - 0.1f});
  // The size comes from where the finger was lifted, 0.1 below the start, and not from the highest
  // point of the drag.
  EXPECT_FLOAT_EQ(draw->paintController->brushSize(), panel->ac_work.evaluate(-0.1f));
  // Together with the next line this shows that both drag positions give sizes other than 0.5, so
  // the unchanged 0.5 above was a real result.
  EXPECT_LT(panel->ac_work.evaluate(-0.1f), 0.5f);
  EXPECT_GT(size, 0.5f);
}

TEST_F(DrawTest, TheKnobStopsAtItsEndsAndStaysOnTheSlider) {
  // Moved off the origin so that world and local heights differ; a knob that mixed them up would
  // be wrong by 0.3.
  panel->object().transform().setPosition({1, 0.3f, -1.5f});
  panel->f_Activ(true);
  run(0.6f);
  struct Case {
    float worldY, localY;
  };
  // The finger's world height less the panel's 0.3, held between -0.28 and 0.28: 0.8 gives 0.5 and
  // stops at 0.28, while 0.02 lands exactly on the lower end.
  const Case cases[] = {{0.3f + 0.1f, 0.1f}, {0.3f + 0.5f, 0.28f}, {0.3f - 0.9f, -0.28f}, {0.3f - 0.28f, -0.28f},
                        {5, 0.28f}};
  for (const Case& k : cases) {
    // The finger is also well off to the side, and the knob must ignore that and keep local x at
    // 0.
    panel->f_Drag({3, k.worldY});
    eng::Vec3 p = panel->mt_trans->transform().localPosition();
    EXPECT_NEAR(p.y, k.localY, 1e-5) << k.worldY;
    EXPECT_FLOAT_EQ(p.x, 0) << k.worldY;
    EXPECT_NEAR(panel->m_diametr, panel->ac_work.evaluate(k.localY), 1e-5) << k.worldY;
  }
  // The size curve is flat beyond the end of the travel, so 5 gives the same size as 0.28.
  EXPECT_NEAR(panel->ac_work.evaluate(0.28f), panel->ac_work.evaluate(5), 1e-6);
}

TEST_F(DrawTest, TogglesSwitchSprayAndThePadAndShowTheirState) {
  work(0);
  panel->f_Activ(true);
  run(0.6f);
  C_ButtonSizeBrushSpray* spray = panel->c_diametrButton;
  C_ButtonSizeBrush* pad = panel->c_vata;
  ASSERT_TRUE(spray->object().activeSelf() && pad->object().activeSelf());

  spray->f_Down({0, 0});
  EXPECT_TRUE(panel->m_spray);
  EXPECT_EQ(spray->ms_sr->sprite, spray->ms_sprite[1]);
  EXPECT_FLOAT_EQ(draw->paintController->brushColor().a, 0.5f);
  EXPECT_FALSE(spray->routineRunning("IEWork"));  // the spray toggle does not pulse

  pad->f_Down({0, 0});
  EXPECT_EQ(draw->paintController->tool(), PaintTool::eraser);
  run(0.25f);
  EXPECT_GT(pad->trans().localScale().x, 1.05f);  // pulsing
  pad->f_Down({0, 0});
  EXPECT_EQ(draw->paintController->tool(), PaintTool::brush);
  // Spray was on before the pad was taken, and putting the pad away must not lose it.
  EXPECT_FLOAT_EQ(draw->paintController->brushColor().a, 0.5f);
  run(0.25f);
  EXPECT_FLOAT_EQ(pad->trans().localScale().x, 1);

  spray->f_Down({0, 0});
  EXPECT_FALSE(panel->m_spray);
  EXPECT_EQ(spray->ms_sr->sprite, spray->ms_sprite[0]);
  EXPECT_FLOAT_EQ(draw->paintController->brushColor().a, 1);
}

TEST_F(DrawTest, OpeningThePanelPutsThePadAwayKeepsSprayAndHandsBothToThePainter) {
  panel->f_Activ(true);
  run(0.6f);
  // Both toggles are switched on so that closing and reopening can show which one is kept.
  panel->f_SetSpray();
  panel->f_SetVata();
  panel->f_Activ(false);
  EXPECT_FALSE(panel->object().activeSelf());
  EXPECT_FLOAT_EQ(panel->ms_bg->color.a, 0);
  EXPECT_FALSE(panel->m_vata);

  work(2);  // the work level starts the painter without spray
  ASSERT_FLOAT_EQ(draw->paintController->brushColor().a, 1);
  panel->f_Activ(true);
  // The panel takes no touches while it is still fading in; its collider comes on by the end of
  // the opening.
  EXPECT_FALSE(panel->mc_collider->enabled());
  run(0.6f);
  EXPECT_TRUE(panel->mc_collider->enabled());
  EXPECT_FLOAT_EQ(panel->ms_bg->color.a, 1);
  EXPECT_FLOAT_EQ(panel->mt_trans->transform().localScale().x, 1);
  EXPECT_TRUE(panel->m_spray);
  EXPECT_EQ(panel->c_diametrButton->ms_sr->sprite, panel->c_diametrButton->ms_sprite[1]);
  EXPECT_FALSE(panel->m_vata);
  // The work level had just set alpha to 1, so the half must come from the panel passing on its
  // remembered spray when it opened.
  EXPECT_FLOAT_EQ(draw->paintController->brushColor().a, 0.5f);
  EXPECT_EQ(draw->paintController->tool(), PaintTool::brush);
}

}  // namespace
