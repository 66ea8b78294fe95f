// The painter in the whole game scene, rendered: a finger paints the enlarged nail through the touch
// path, the picture is stored in a real data folder, and the hand's nail shows it on the
// choose-finger level, at three screen shapes. Screenshots go to build/draw_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_draw.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/styling/c_size_brush.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/touch_replay.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "scenes/brush_panel.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"
#include "tests/support/headless_screen.h"

using namespace eng;
using namespace salon;

namespace {

// Screen pixel of a point across a renderer's quad ((0,0) bottom left, (1,1) top right).
Vec2 onScreen(const SpriteRenderer& r, Vec2 across) {
  Vec3 c[4];
  r.worldCorners(c);
  Vec3 p = c[0] + (c[1] - c[0]) * across.x + (c[3] - c[0]) * across.y;
  return C_UI::f_GetCamera()->worldToScreen(p);
}

bool bluish(Color32 c) { return c.b > 150 && c.r < 120 && c.g < 150; }

std::string str(Color32 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

void paintAndShow(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  SCOPED_TRACE(size);
  testsupport::HeadlessScreen screen(width, height);
  ASSERT_TRUE(screen.open()) << screen.error;
  assets().setScreenScale(0);
  openSettings("");
  input().reset();
  char tmpl[] = "/tmp/draw_scene_XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const std::string dir = tmpl;
  salon::testing::ServiceDouble svc;
  svc.created = true;
  World w;
  w.setFixedDt(1 / 30.f);
  w.onInput = [&] { input().beginFrame(w.time().frame()); };
  scenes::buildGame(w);
  screen.display.attach(w);
  auto render = w.onRender;
  w.onRender = {};
  auto run = [&](float s) {
    for (int i = 0; i < int(s * 30); ++i) w.frame(1 / 30.f);
  };
  std::shared_ptr<Texture> frame;
  auto shot = [&](const std::string& name) {
    w.onRender = render;
    w.frame(1 / 30.f);
    w.onRender = {};
    frame = screen.display.readScreen();
    return frame->savePng(std::string(NS_BINARY_DIR) + "/draw_" + name + "_" + size + ".png");
  };
  auto pixel = [&](Vec2 p) { return frame->getPixel(int(p.x), frame->height() - 1 - int(p.y)); };
  run(0.5f);
  C_CharacterController* model = C_CharacterController::_get;
  ASSERT_TRUE(model);
  auto* draw = dynamic_cast<C_Draw*>(model->c_draw);
  ASSERT_TRUE(draw);
  draw->useFolder(DataFiles(dir));

  // A new client's hand: every nail of every shape gets its blank file.
  C_MG_ChoiseFinger::_get->m_step = 0;
  C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
  run(4);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.path().filename().string().rfind("Color_", 0) == 0;
  EXPECT_EQ(files, 9 * 5);

  // The work level as it will run: the finger up, the painter on this finger's layer, lacquer tab.
  C_GameManenger::f_ChoiseLevel(E_Levels::workFinger);
  run(3);
  Object* work = w.find("Game/Levels/workFinger");
  ASSERT_TRUE(work);
  C_SizeBrush* panel = scenes::buildBrushPanel(w, work);
  model->m_idFinger = 2;
  auto* finger = w.find("Game/Finger")->get<C_Finger>();
  finger->f_Activ(false);
  model->f_SetWorkFinger();
  model->f_ActivItemsCollider(E_GroupPanel::lack);
  model->f_SetColor();
  model->f_SetColor({0.15f, 0.35f, 0.95f, 1});
  panel->f_Activ(true);
  run(1);
  EXPECT_FLOAT_EQ(panel->transform().position().x, C_UI::f_GetBorder(false) - 0.08f);

  // A finger drags across the nail; one that starts beside it paints nothing.
  SpriteRenderer* drawing = draw->drawRenderer();
  ASSERT_TRUE(drawing);
  auto drag = [&](Vec2 from, Vec2 to, int finger) {
    Vec2 a = onScreen(*drawing, from), b = onScreen(*drawing, to);
    std::ostringstream lines;
    uint64_t f = w.time().frame() + 1;
    lines << f << " " << finger << " began " << a.x << " " << a.y << "\n";
    for (int i = 1; i <= 6; ++i)
      lines << f + i << " " << finger << " moved " << a.x + (b.x - a.x) * i / 6 << " " << a.y + (b.y - a.y) * i / 6
            << "\n";
    lines << f + 7 << " " << finger << " ended " << b.x << " " << b.y << "\n";
    std::string err;
    auto replay = TouchReplay::parse(lines.str(), "paint", err);
    ASSERT_TRUE(replay) << err;
    input().setReplay(std::make_shared<TouchReplay>(*replay));
    run(0.5f);
  };
  drag({0.25f, 0.5f}, {0.75f, 0.5f}, 0);
  drag({1.6f, 0.5f}, {0.5f, 0.9f}, 1);
  const auto& result = draw->paintMananger.result();
  const Color32 middle = result->getPixel(result->width() / 2, result->height() / 2);
  EXPECT_TRUE(bluish(middle)) << str(middle);
  EXPECT_EQ(result->getPixel(result->width() / 2, int(0.9f * result->height())).a, 0);
  // In a tab that does not paint the painted nail stays shown, and touches paint nothing.
  model->f_ActivItemsCollider(E_GroupPanel::whiteStick);
  model->f_SetColor({1, 0, 0, 1});
  drag({0.25f, 0.5f}, {0.75f, 0.5f}, 0);
  EXPECT_EQ(result->getPixel(result->width() / 2, result->height() / 2), middle);
  EXPECT_TRUE(drawing->object().activeInHierarchy());
  // A colour pattern stamped over the top of the nail shows the pattern's own colours there.
  model->c_pattern[1].ms_sprite = {assets().sprite("game/work/pattern_color_3")};
  model->f_ActivItemsCollider(E_GroupPanel::colorPattern);
  model->f_SetPattern(0);
  drag({0.2f, 0.85f}, {0.8f, 0.85f}, 0);
  EXPECT_EQ(result->getPixel(result->width() / 2, result->height() / 2), middle);
  int patterned = 0;
  for (int x = 0; x < result->width(); x += 4) patterned += result->getPixel(x, int(0.85f * result->height())).a > 0;
  EXPECT_GT(patterned, result->width() / 4 / 3);
  ASSERT_TRUE(shot("work"));
  Color32 shown = pixel(onScreen(*drawing, {0.5f, 0.5f}));
  EXPECT_TRUE(bluish(shown)) << str(shown);

  // Leaving the work level stores the picture; the hand shows it in the choose-finger level.
  model->f_Done();
  finger->f_Init();
  panel->f_Activ(false);
  C_MG_ChoiseFinger::_get->m_step = 1;
  C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
  run(4);
  ASSERT_TRUE(shot("hand"));
  EXPECT_TRUE(C_PlayerPrefs::f_GetUsedFinger(2));
  for (int n = 0; n < 5; ++n) {
    Color32 c = pixel(onScreen(*model->c_nailHand[size_t(n)]->ms_colorNail, {0.5f, 0.5f}));
    EXPECT_EQ(bluish(c), n == 2) << "nail " << n << " " << str(c);
  }

  // The next client's hand is blank again.
  C_MG_ChoiseFinger::_get->m_step = 0;
  C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
  run(4);
  ASSERT_TRUE(shot("next_client"));
  Color32 c = pixel(onScreen(*model->c_nailHand[2]->ms_colorNail, {0.5f, 0.5f}));
  EXPECT_FALSE(bluish(c)) << str(c);
  std::filesystem::remove_all(dir);
}

TEST(DrawScene, ANailPaintedByTouchIsStoredAndShowsOnTheHandAfterwards) {
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) paintAndShow(w, h);
}

}  // namespace
