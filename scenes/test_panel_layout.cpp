/*
 * Registers a builder for the service test panel and installs the ways to open it. The builder
 * creates the title, status texts, close button and a grid with one button per operation, storing
 * each part in the layout component's fields. It sets no positions. Opening goes through the
 * layout's own Toggle and Open calls, either from a key press or from a callback at the end of a
 * frame.
 */
#include "scenes/test_panel_layout.h"

#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/core/tarn_center.h"
#include "service/testpanel/layout_test_panel.h"

namespace scenes {
namespace {

using namespace eng;
namespace UI = Tarn::SDK::UI;

constexpr Color kText = Color::rgb(0x5A3D6B);
constexpr Color kPanel = Color::rgb(0xFFF7FB);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClose = Color::rgb(0xFF5C93);

// One accent per row: banner, banner and screen, interstitial, reward, dialogs, pages, switches,
// data, configuration.
constexpr Color kRowColors[UI::kTestPanelRows] = {
    Color::rgb(0x3F8CFF), Color::rgb(0x3F8CFF), Color::rgb(0x9B5CF0), Color::rgb(0x9B5CF0), Color::rgb(0xFF5C93),
    Color::rgb(0x17A58C), Color::rgb(0xEE8A00), Color::rgb(0x2E9BC0), Color::rgb(0x7A5C8F)};

TextMesh* text(World& w, Object* parent, const char* name, Color color, const char* initial) {
  Object* o = w.create(name, parent);
  auto* t = o->add<TextMesh>();
  t->characterSize = 0.2f;
  t->color = color;
  t->setText(initial);
  return t;
}

// The plate and the collider sit on the button's own object; a caption, where wanted, is added by
// the caller as a child.
UI::ButtonTestPanel* button(World& w, Object* parent, const char* name, int index, Color plate) {
  Object* o = w.create(name, parent);
  auto* b = o->add<UI::ButtonTestPanel>();
  b->m_index = index;
  b->mh_spRenPlate = o->add<SpriteRenderer>();
  b->mh_spRenPlate->color = plate;
  b->mh_box = o->add<BoxCollider2D>();
  return b;
}

Object* buildTestPanel(World& w, Object* parent) {
  Object* root = w.create(UI::LayoutTestPanel::kPath, parent);
  auto* l = root->add<UI::LayoutTestPanel>();
  Object* bg = w.create("Panel", root);
  l->mh_spRenBg = bg->add<SpriteRenderer>();
  l->mh_spRenBg->color = kPanel;
  l->mh_textTitle = text(w, root, "Title", kText, "Service test panel");
  l->mh_textFps = text(w, root, "Fps", kText, "-- fps");
  l->mh_textResult = text(w, root, "Result", kText, "Each press logs its call and the result it got.");
  // Index -1 keeps the close button apart from the operations, which count from 0.
  l->mh_butClose = button(w, root, "Close", -1, kClose);
  Object* grid = w.create("Grid", root);
  const auto& ops = UI::TestPanelOperations();
  for (int i = 0; i < UI::kTestPanelButtons; ++i) {
    // The button's index is also its operation's index. Integer division gives the row that picks
    // the accent: with 4 columns, buttons 4 to 7 would all take colour 1. The rows times the
    // columns must therefore cover every button, or the colour lookup runs past the table.
    UI::ButtonTestPanel* b = button(w, grid, ops[size_t(i)].key, i, kRowColors[i / UI::kTestPanelColumns]);
    b->mh_text = text(w, &b->object(), "Text", kWhite, ops[size_t(i)].label);
    l->mm_buttons[size_t(i)] = b;
  }
  return root;
}

}  // namespace

void registerTestPanel(World& w) {
  w.registerTemplate(std::string(UI::ALayout::kLayoutsPath) + UI::LayoutTestPanel::kPath, buildTestPanel);
}

void installTestPanel(World& w, bool open) {
  static int keyConnection = 0;
  // The kept connection id stops a later call from adding a second handler, which would toggle the
  // panel twice per press and leave it as it was. This relies on connect returning a non-zero id.
  if (!keyConnection)
    keyConnection = input().onKeyDown.connect([](const std::string& key) {
      if (key == "F9") UI::LayoutTestPanel::Toggle();
    });
  if (!open) return;
  // Once the service object exists (the preloader makes it in the first frame); it survives the
  // scene loads, and so does the panel under its camera.
  auto pending = std::make_shared<bool>(true);
  // The callback stays in the list after its work is done; the shared flag, common to all copies
  // of the lambda, turns it into a no-op.
  w.onFrameEnd.push_back([pending] {
    if (!*pending || !Tarn::SDK::TarnCenter::This()) return;
    *pending = false;
    // The flag is already cleared here, so there is one attempt only: if Open refuses, no later
    // frame tries again.
    UI::LayoutTestPanel::Open();
  });
}

}  // namespace scenes
