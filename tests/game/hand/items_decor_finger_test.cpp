// Stickers and jewels on the enlarged finger's nail: placing, carrying, dropping and removing, the
// clipping to the nail's shape, and the decor kept for the hand when the finger is done.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/care/c_target.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_size_rotate_items.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "scenes/hand_model.h"
#include "scenes/items_panel.h"
#include "tests/support/headless_screen.h"
#include "tests/support/hand_model_fixture.h"

using namespace salon;

namespace {

// A picture of w x h units in one colour (100 px per unit, pivot in the middle).
eng::SpritePtr bar(eng::Color32 c, float w, float h) {
  // Sizes become whole pixels at 100 per unit: 1.0 by 0.1 units gives a texture of 100 by 10. The
  // cast cuts fractions off, so a size below 0.01 would leave no pixels.
  auto t = eng::Texture::create(int(w * 100), int(h * 100));
  t->fill(c);
  return eng::Sprite::make(t, 100);
}

// Works on the enlarged finger with the real items, nail and knob panel, driving the touch methods
// directly instead of going through screen input. Each decor list has its own bar colour, white,
// red or blue, so a pixel also tells which list an item came from.
class DecorItemsTest : public salon::testing::HandModelFixture {
 protected:
  void SetUp() override {
    HandModelFixture::SetUp();
    panel = scenes::buildItemsPanel(w, game, {0.8f, 0.25f, -1.5f}, m);
    // Wide bars, so that a sticker reaches past the nail's outline on both sides.
    const eng::Color32 colours[3] = {{255, 255, 255, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    for (int d = 0; d < 3; ++d)
      for (int i = 0; i < 3; ++i) m->c_items[size_t(d)].ms_sprite.push_back(bar(colours[d], 1.0f, 0.1f));
    m->f_Init();
    // With false the finger goes straight to its place instead of sliding in, so the world points
    // worked out from the nail do not move during a test.
    built.finger->f_Activ(false);
    m->f_SetWorkFinger();
    w.frame(0.02f);
  }
  C_Nail* nail() { return built.finger->c_nail; }
  // World point of a nail-local point.
  eng::Vec2 onNail(eng::Vec2 local) { return nail()->object().transform().transformPoint({local.x, local.y, 0}).xy(); }
  // Three units along the nail's own y axis is far beyond a nail less than half a unit wide, so
  // the point misses the drop area.
  eng::Vec2 offNail() { return onNail({0, 3}); }
  C_ItemsDecorFinger* place(E_GroupPanel group, int id) {
    // The group is chosen only when it changes, so several items can be placed in a row without
    // going through the group switch again.
    if (m->e_groupPanel != group) m->f_ActivItemsCollider(group);
    m->f_SetItems(id);
    // The item just placed is the selected one of its list, and decorList maps the group to that
    // list. If nothing was placed, this is not a new item.
    return m->c_items[size_t(C_CharacterController::decorList(group))].c_usedItems;
  }
  // A whole touch: press on the item where it lies, one move to the target, release there. An item
  // released off the nail is destroyed, so the pointer must not be used after such a carry once a
  // frame has run.
  void carry(C_ItemsDecorFinger* item, eng::Vec2 to) {
    item->f_Down(item->trans().position().xy());
    item->f_Drag(to);
    item->f_Up(to);
  }
  std::vector<C_ItemsDecorFinger*>& items(int d) { return m->c_items[size_t(d)].c_items; }

  C_SizeRotateItems* panel = nullptr;
};

TEST_F(DecorItemsTest, EachNewItemLiesNearerThanTheLastAndADropPutsItBackAtTheAuthoredDepth) {
  for (E_GroupPanel g : {E_GroupPanel::whiteStick, E_GroupPanel::colorStick, E_GroupPanel::jewelry}) {
    SCOPED_TRACE(int(g));
    int d = C_CharacterController::decorList(g);
    std::vector<C_ItemsDecorFinger*> placed;
    for (int i = 0; i < 3; ++i) placed.push_back(place(g, i));
    const float first = m->c_items[size_t(d)].m_zPosItems;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(placed[size_t(i)]->object().parent(), &nail()->object());
      // Each item lies 0.00001 nearer than the one before: with the list's depth at z, the three
      // get z - 0.00001, z - 0.00002 and z - 0.00003. The tolerance is a hundredth of that step,
      // so two items sharing a depth would fail.
      EXPECT_NEAR(placed[size_t(i)]->trans().localPosition().z, first - 0.00001f * float(i + 1), 1e-7f);
      EXPECT_EQ(placed[size_t(i)]->ms_sr->sprite, m->c_items[size_t(d)].ms_sprite[size_t(i)]);
    }
    eng::Vec3 start = placed[1]->m_startPos;
    // Items are all placed at the same x and y, so only the depth keeps a new one in front of
    // those it covers.
    EXPECT_EQ(placed[0]->trans().localPosition().xy(), start.xy());
    carry(placed[1], onNail({0.05f, 0.3f}));
    eng::Vec3 p = placed[1]->trans().localPosition();
    EXPECT_NEAR(p.x, 0.05f, 1e-4f);
    EXPECT_NEAR(p.y, 0.3f, 1e-4f);
    // The carry lifts the item to another depth. Coming back to exactly start.z keeps its place in
    // the stack, between the first and the third item.
    EXPECT_FLOAT_EQ(p.z, start.z);
    EXPECT_EQ(items(d).size(), 3u);
  }
}

TEST_F(DecorItemsTest, ACarriedItemIsWholeAtDepthMinusFiveAndSeeThroughAwayFromTheNail) {
  struct Case {
    E_GroupPanel group;
    // The masking expected while the item lies on the nail. Stickers are clipped to the nail's
    // shape, jewels are not, and both go without a mask while carried.
    eng::MaskInteraction lying;  // on the nail
  } cases[] = {{E_GroupPanel::whiteStick, eng::MaskInteraction::visibleInsideMask},
               {E_GroupPanel::colorStick, eng::MaskInteraction::visibleInsideMask},
               {E_GroupPanel::jewelry, eng::MaskInteraction::none}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.group));
    C_ItemsDecorFinger* item = place(c.group, 0);
    EXPECT_EQ(item->ms_sr->maskInteraction, c.lying);
    item->f_Down(item->trans().position().xy());
    // Pressing swaps the touch areas: the nail's drop area goes on and the item's own goes off.
    // Releasing swaps them back, as checked at the end of the loop.
    EXPECT_TRUE(nail()->c_drop->mc_collider->enabled());
    EXPECT_FALSE(item->mc_collider->enabled());
    EXPECT_EQ(item->ms_sr->maskInteraction, eng::MaskInteraction::none);
    item->f_Drag(offNail());
    // This is the world depth, not the nail-local one, so a carried item lies at -5 whatever the
    // nail's own depth and scale.
    EXPECT_FLOAT_EQ(item->trans().position().z, -5);
    EXPECT_FLOAT_EQ(item->ms_sr->color.a, 0.6f);
    item->f_Drag(onNail({-0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(item->trans().position().z, -5);
    // Back over the nail the item is opaque again, but it stays unclipped and lifted until it is
    // released.
    EXPECT_FLOAT_EQ(item->ms_sr->color.a, 1);
    EXPECT_EQ(item->ms_sr->maskInteraction, eng::MaskInteraction::none);
    item->f_Up(onNail({-0.1f, 0.2f}));
    EXPECT_EQ(item->ms_sr->maskInteraction, c.lying);
    EXPECT_TRUE(item->mc_collider->enabled());
    EXPECT_FALSE(nail()->c_drop->mc_collider->enabled());
  }
}

TEST_F(DecorItemsTest, AnItemDroppedOffTheNailIsDestroyedAndNotStored) {
  m->m_idFinger = 2;
  for (E_GroupPanel g : {E_GroupPanel::whiteStick, E_GroupPanel::jewelry}) {
    SCOPED_TRACE(int(g));
    int d = C_CharacterController::decorList(g);
    C_ItemsDecorFinger* kept = place(g, 0);
    C_ItemsDecorFinger* dropped = place(g, 1);
    // The object's address is taken while the item still exists. After the frame below it is only
    // compared with other addresses and never followed.
    eng::Object* gone = &dropped->object();
    carry(dropped, offNail());
    EXPECT_EQ(std::count(items(d).begin(), items(d).end(), dropped), 0);
    EXPECT_EQ(m->c_items[size_t(d)].c_usedItems, nullptr);
    // The object is switched off at once, so it vanishes in the same frame, but it leaves the
    // nail's children only when the next frame runs.
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_FALSE(nail()->c_drop->mc_collider->enabled());
    w.frame(0.02f);
    size_t left = 0;
    for (size_t i = 0; i < nail()->object().transform().childCount(); ++i)
      left += &nail()->object().transform().child(i)->object() == &kept->object();
    EXPECT_EQ(left, 1u);
    for (size_t i = 0; i < nail()->object().transform().childCount(); ++i)
      EXPECT_NE(&nail()->object().transform().child(i)->object(), gone);
  }
  // Both groups are stored by this one call. Each list has one entry left, and the sticker's
  // picture is number 0, the kept one, not number 1, which was thrown away.
  m->f_Done();
  EXPECT_EQ(m->f_GetItemsDecor(2, 0).size(), 1u);
  EXPECT_EQ(m->f_GetItemsDecor(2, 2).size(), 1u);
  EXPECT_EQ(m->f_GetItemsDecor(2, 0)[0].ms_sprite, m->c_items[0].ms_sprite[0]);
}

TEST_F(DecorItemsTest, AnItemDroppedOnOthersOfItsGroupStaysOnTheNail) {
  // The other items' touch areas lie nearer the camera than the nail's drop area.
  for (E_GroupPanel g : {E_GroupPanel::jewelry, E_GroupPanel::colorStick}) {
    SCOPED_TRACE(int(g));
    int d = C_CharacterController::decorList(g);
    C_ItemsDecorFinger* under = place(g, 0);
    C_ItemsDecorFinger* other = place(g, 1);
    // New items start on the same spot, so the second is moved away to leave the first alone at
    // the point where the third is dropped.
    carry(other, onNail({0.1f, 0.4f}));
    C_ItemsDecorFinger* top = place(g, 2);
    eng::Vec2 at = under->trans().position().xy();
    top->f_Down(top->trans().position().xy());
    top->f_Drag(at);
    // Full opacity means that the point counts as over the nail, although another item's touch
    // area lies there too.
    EXPECT_FLOAT_EQ(top->ms_sr->color.a, 1);
    top->f_Up(at);
    EXPECT_EQ(items(d).size(), 3u);
    EXPECT_TRUE(top->object().activeSelf());
    for (C_ItemsDecorFinger* i : items(d)) EXPECT_TRUE(i->mc_collider->enabled());
  }
}

TEST_F(DecorItemsTest, TheKnobsWorkOnTheItemLastTouched) {
  C_ItemsDecorFinger* first = place(E_GroupPanel::colorStick, 0);
  C_ItemsDecorFinger* second = place(E_GroupPanel::colorStick, 1);
  // The second item was placed last and is therefore selected. Carrying the first selects it,
  // which is why the knobs below change the first and leave the second at scale 1.
  carry(first, onNail({0, 0.2f}));
  EXPECT_TRUE(panel->object().activeSelf());
  C_ButtonSizeFrameItems* size = panel->c_button[0];
  C_ButtonSizeFrameItems* turn = panel->c_button[1];
  // Five units is far more than the knob can travel, so it stops at its end. Upwards that is local
  // x 0.4 and scale 1.6; for the other knob, a pull to the left ends at local x -0.4 and 180
  // degrees.
  size->f_Drag((size->transform().position() + eng::Vec3{0, 5, 0}).xy());
  turn->f_Drag((turn->transform().position() + eng::Vec3{-5, 0, 0}).xy());
  EXPECT_FLOAT_EQ(first->scale(), 1.6f);
  EXPECT_FLOAT_EQ(first->rotation(), 180);
  EXPECT_FLOAT_EQ(second->scale(), 1);
  EXPECT_EQ(m->f_GetTransformInfo(), (std::pair<float, float>{1.6f, 180}));
  // Touching the other item moves the knobs to its values.
  carry(second, onNail({0, 0.3f}));
  // The second item still has scale 1 and rotation 0, and both knobs show these neutral values at
  // local x 0.
  EXPECT_NEAR(size->transform().localPosition().x, 0, 1e-5f);
  EXPECT_NEAR(turn->transform().localPosition().x, 0, 1e-5f);
  carry(first, onNail({0, 0.2f}));
  EXPECT_FLOAT_EQ(size->transform().localPosition().x, 0.4f);
  EXPECT_FLOAT_EQ(turn->transform().localPosition().x, -0.4f);
}

TEST_F(DecorItemsTest, TheFingersDecorIsKeptWhenTheFingerIsDoneAndShownOnTheHand) {
  m->m_idFinger = 3;
  m->f_SetWhiteStickColor(eng::Color::rgb(0x66CC33));
  C_ItemsDecorFinger* white = place(E_GroupPanel::whiteStick, 2);
  carry(white, onNail({0.05f, 0.35f}));
  // Pulling the size knob down past its end gives the smallest scale, 0.5, which the sticker on
  // the hand must show later.
  panel->c_button[0]->f_Drag((panel->c_button[0]->transform().position() + eng::Vec3{0, -5, 0}).xy());
  C_ItemsDecorFinger* jewel = place(E_GroupPanel::jewelry, 1);
  m->f_Done();

  // Another finger's visit starts with an empty nail and leaves finger 3's decor alone.
  m->m_idFinger = 1;
  m->f_SetWorkFinger();
  w.frame(0.02f);
  EXPECT_TRUE(items(0).empty() && items(2).empty());
  // The hand's nails are rebuilt from the store only here, so the checks below read what f_Done
  // kept and not the items of the finger's view.
  m->f_SetNailForm();
  auto* hand = static_cast<C_NailHand*>(m->c_nailHand[3]);
  ASSERT_EQ(hand->l_whiteStick.size(), 1u);
  ASSERT_EQ(hand->l_jewelryStick.size(), 1u);
  EXPECT_TRUE(hand->l_colorStick.empty());
  EXPECT_TRUE(static_cast<C_NailHand*>(m->c_nailHand[1])->l_whiteStick.empty());
  eng::Object* s = hand->l_whiteStick[0];
  EXPECT_EQ(s->parent(), &hand->object());
  EXPECT_NEAR(s->transform().localPosition().x, 0.05f, 1e-4f);
  EXPECT_NEAR(s->transform().localPosition().y, 0.35f, 1e-4f);
  EXPECT_FLOAT_EQ(s->transform().localScale().x, 0.5f);
  auto* r = s->get<eng::SpriteRenderer>();
  EXPECT_EQ(r->sprite, m->c_items[0].ms_sprite[2]);
  EXPECT_EQ(r->color, eng::Color::rgb(0x66CC33));
  EXPECT_EQ(r->maskInteraction, eng::MaskInteraction::visibleInsideMask);
  auto* j = hand->l_jewelryStick[0]->get<eng::SpriteRenderer>();
  EXPECT_EQ(j->maskInteraction, eng::MaskInteraction::none);
  // The jewel's depth is smaller, so it is drawn in front of the sticker when they overlap on the
  // hand.
  EXPECT_LT(hand->l_jewelryStick[0]->transform().localPosition().z, s->transform().localPosition().z);
  (void)jewel;
}

TEST_F(DecorItemsTest, AnItemStillCarriedWhenTheFingerIsDoneIsDroppedWhereItIs) {
  struct Case {
    const char* name;
    bool overNail;
  } cases[] = {{"over the nail: kept as lying there", true}, {"off the nail: thrown away", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts every case from an empty nail, so the item kept by the first case is not counted in
    // the second.
    m->f_SetWorkFinger();
    C_ItemsDecorFinger* item = place(E_GroupPanel::colorStick, 0);
    item->f_Down(item->trans().position().xy());
    item->f_Drag(c.overNail ? onNail({0.05f, 0.3f}) : offNail());  // and the touch is forgotten: no f_Up
    m->f_Done();
    auto stored = m->f_GetItemsDecor(m->m_idFinger, 1);
    ASSERT_EQ(stored.size(), c.overNail ? 1u : 0u);
    if (!c.overNail) continue;
    // The stored depth must be the one given at placing. Storing the carried item as it was would
    // keep the lifted depth, and possibly the see-through colour as well.
    EXPECT_FLOAT_EQ(stored[0].m_pos.z, item->m_startPos.z);
    EXPECT_NEAR(stored[0].m_pos.y, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(stored[0].mc_color.a, 1);
    EXPECT_EQ(item->ms_sr->maskInteraction, eng::MaskInteraction::visibleInsideMask);
  }
}

TEST_F(DecorItemsTest, APressForAMissingPicturePlacesNothing) {
  m->c_items[1].ms_sprite[1] = nullptr;  // its picture failed to load
  m->f_ActivItemsCollider(E_GroupPanel::colorStick);
  // Counted after the group is chosen and before the press, so a half-built item left on the nail
  // would show even if it never got into the list.
  size_t children = nail()->object().transform().childCount();
  m->f_SetItems(1);
  w.frame(0.02f);
  EXPECT_TRUE(items(1).empty());
  EXPECT_EQ(nail()->object().transform().childCount(), children);
  m->f_Done();
  EXPECT_TRUE(m->f_GetItemsDecor(m->m_idFinger, 1).empty());
}

// Renders the enlarged finger alone at 400 x 400 and reads pixels at nail-local points.
class DecorRenderTest : public DecorItemsTest {
 protected:
  void SetUp() override {
    DecorItemsTest::SetUp();
    // The logical screen size must equal the size of the headless screen, because the camera's
    // screen points are used directly as pixel positions.
    eng::app::setScreenSize(400, 400);
    ASSERT_TRUE(screen.open()) << screen.error;
    eng::Object* cam = w.create("Camera", game);
    // At depth -10 the camera is still behind a carried item at -5, so the item stays in view
    // while lifted.
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->add<eng::Camera>();
    camera->background = eng::Color::rgb(0x000000);
  }
  std::shared_ptr<eng::Texture> shot(const char* name) {
    // A frame runs first, so that objects destroyed or changed by the test are up to date before
    // drawing.
    w.frame(0.02f);
    screen.display.renderer()->renderAll(w);
    auto s = screen.display.readScreen();
    if (s) s->savePng(std::string(NS_BINARY_DIR) + "/decor_" + name + ".png");
    return s;
  }
  eng::Color32 pixel(const std::shared_ptr<eng::Texture>& s, eng::Vec2 local) {
    eng::Vec2 p = camera->worldToScreen({onNail(local).x, onNail(local).y, 0});
    // Screen points count y from the bottom and texture rows from the top, so the row is flipped:
    // at a height of 400, y 10 is read from row 389.
    return s->getPixel(int(p.x), s->height() - 1 - int(p.y));
  }
  static bool same(eng::Color32 a, eng::Color32 b) {
    // Two steps of difference per channel are allowed for rounding in the renderer, and alpha is
    // not compared.
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  }

  testsupport::HeadlessScreen screen{400, 400};
  eng::Camera* camera = nullptr;
};

TEST_F(DecorRenderTest, AStickerOnTheNailIsCutAtItsOutlineAJewelAndACarriedStickerAreNot) {
  // The bar is 1.0 wide and reaches 0.5 to each side, while the nail ends at about 0.225. At 0.4 a
  // pixel shows the bar if it is whole and the background if it is cut. The two heights keep
  // sticker and jewel from covering each other.
  const float low = 0.2f, high = 0.42f, outside = 0.4f;  // the nail is 0.45 wide: 0.4 is past its side
  auto before = shot("none");
  ASSERT_TRUE(before);
  C_ItemsDecorFinger* sticker = place(E_GroupPanel::colorStick, 0);
  carry(sticker, onNail({0, low}));
  C_ItemsDecorFinger* jewel = place(E_GroupPanel::jewelry, 0);
  carry(jewel, onNail({0, high}));
  auto lying = shot("lying");
  ASSERT_TRUE(lying);
  EXPECT_GT(pixel(lying, {0, low}).r, 200);
  // The nail's base is light and has a high red value too, so low green is what tells the red
  // sticker from the bare nail.
  EXPECT_LT(pixel(lying, {0, low}).g, 60);
  for (float x : {outside, -outside}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(same(pixel(lying, {x, low}), pixel(before, {x, low})));  // outside the nail: untouched
    EXPECT_GT(pixel(lying, {x, high}).b, 200);                          // the jewel reaches over
  }
  EXPECT_GT(pixel(lying, {0, high}).b, 200);

  sticker->f_Down(onNail({0, low}));
  sticker->f_Drag(onNail({0, low}));
  auto carried = shot("carried");
  ASSERT_TRUE(carried);
  EXPECT_GT(pixel(carried, {outside, low}).r, 200);
  EXPECT_GT(pixel(carried, {-outside, low}).r, 200);
  sticker->f_Up(onNail({0, low}));
  auto dropped = shot("dropped");
  // Comparing with the picture taken before any decor shows that the clipping came back on
  // release.
  EXPECT_TRUE(same(pixel(dropped, {outside, low}), pixel(before, {outside, low})));
}

}  // namespace
