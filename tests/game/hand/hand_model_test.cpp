// The hand model on the game's own hand objects: shapes, patterns, decor of the work nail, rings and
// bracelets, and what it hands to the painter.
#include <gtest/gtest.h>

#include "game/hand/c_character_controller.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/render/assets.h"
#include "scenes/hand_model.h"
#include "tests/game/hand/painter_double.h"
#include "tests/support/hand_model_fixture.h"

using namespace salon;
using salon::testing::PainterDouble;

namespace {

// Each call builds a new texture and sprite, so comparing pointers tells which table entry reached
// a renderer or the painter, although the pictures all look alike.
eng::SpritePtr made(int w = 8, int h = 8) { return eng::Sprite::make(eng::Texture::create(w, h), 100); }

// Runs the model against a recording painter, so a test can read back which calls and pictures the
// model handed over. SetUp fills the picture tables first and calls f_Init last, then runs one
// frame so the tests start from a settled scene.
class HandModelTest : public salon::testing::HandModelFixture {
 protected:
  void SetUp() override {
    HandModelFixture::SetUp();
    m->c_draw = &painter;
    // Decor and pattern pictures are authored with the styling levels; these stand for them.
    for (auto& list : m->c_items)
      for (int i = 0; i < 4; ++i) list.ms_sprite.push_back(made());
    for (int g = 0; g < 2; ++g)
      for (int i = 0; i < 4; ++i) m->c_pattern[size_t(g)].ms_sprite.push_back(made());
    // Table 2 needs one picture per nail shape because it is indexed by shape, while tables 0 and
    // 1 are indexed by pattern id and make do with four.
    for (int s = 0; s < scenes::kNailShapes; ++s) m->c_pattern[2].ms_sprite.push_back(made());
    m->f_Init();
    w.frame(0.02f);
  }
  void TearDown() override {
    // The model holds a plain pointer to a member of this fixture. It is cleared first, so nothing
    // the base teardown does through the model can reach the painter.
    m->c_draw = nullptr;
    HandModelFixture::TearDown();
  }
  // The cast is unchecked: it relies on the scene filling c_nailHand with C_NailHand objects, and
  // f must be 0 to 4.
  C_NailHand* nail(int f) { return static_cast<C_NailHand*>(m->c_nailHand[size_t(f)]); }
  // Ring or bracelet slots on the hand, hidden until something is put on them.
  void addSlots(int list, int n) {
    for (int i = 0; i < n; ++i) {
      eng::Object* o = w.create("Slot" + std::to_string(i), game);
      auto* item = o->add<C_ItemsDecorFinger>();
      item->ms_sr = o->add<eng::SpriteRenderer>();
      item->m_braslet = true;
      // Each slot gets its own x and a depth of -0.2. The bracelet test reads that depth back to
      // show that putting something on leaves it alone.
      item->m_startPos = {float(i), 0, -0.2f};
      m->c_items[size_t(list)].c_items.push_back(item);
    }
    // Has to follow the loop, because it works on the slots already in the list and switches their
    // objects off.
    m->f_InitDecorHand();
  }
  // Places stickers on the work nail as the decor list would, then stores the finger.
  void placeAndStore(int finger, E_GroupPanel group, int count) {
    // f_Done files the decor under m_idFinger, so the finger is set before anything is placed. The
    // picture ids run from 0 to count - 1, and with four pictures in each list count may be at
    // most 4.
    m->m_idFinger = finger;
    m->f_ActivItemsCollider(group);
    for (int i = 0; i < count; ++i) m->f_SetItems(i);
    m->f_Done();
  }

  PainterDouble painter;
};

TEST_F(HandModelTest, ChoosingTheShapeAlreadyChosenReturnsFalseAndChangesNoPicture) {
  ASSERT_TRUE(m->ms_bgNail[3] && m->ms_bgNail[0]);
  // If shapes 3 and 0 shared a picture, the comparisons below would pass even when the shape had
  // not been switched.
  ASSERT_NE(m->ms_bgNail[3], m->ms_bgNail[0]);
  EXPECT_FALSE(m->f_SetNailForm(0));  // shape 0 after start-up
  EXPECT_TRUE(m->f_SetNailForm(3));
  for (int f = 0; f < 5; ++f) {
    EXPECT_EQ(nail(f)->ms_bgNail->sprite, m->ms_bgNail[3]) << f;
    EXPECT_EQ(nail(f)->ms_bleskNail->sprite, m->ms_bleskNail[3]) << f;
    EXPECT_EQ(nail(f)->ms_colorNail->sprite, m->f_GetNail(3, f)) << f;
    EXPECT_EQ(nail(f)->ms_mask->sprite, m->ms_bgNail[3]) << f;
  }
  // A foreign picture is planted on one nail. Had the repeated choice of shape 3 assigned the
  // pictures again, the marker would be overwritten, so its survival proves that the call returned
  // early.
  auto marker = made();
  nail(2)->ms_bgNail->sprite = marker;
  EXPECT_FALSE(m->f_SetNailForm(3));
  EXPECT_EQ(nail(2)->ms_bgNail->sprite, marker);
  EXPECT_EQ(m->m_idForm, 3);
}

TEST_F(HandModelTest, EveryColourLayerIsABlankTextureOfItsOwnAtTheBaseSize) {
  std::vector<eng::Texture*> seen;
  for (int s = 0; s < scenes::kNailShapes; ++s) {
    ASSERT_TRUE(m->ms_bgNail[size_t(s)]) << s;
    EXPECT_EQ(m->ms_bgNail[size_t(s)]->pixelsPerUnit, 640.f) << s;  // whatever the screen: the layers line up
    for (int f = 0; f < 5; ++f) {
      eng::SpritePtr layer = m->f_GetNail(s, f);
      ASSERT_TRUE(layer && layer->texture);
      EXPECT_EQ(layer->rect.w, m->ms_bgNail[size_t(s)]->rect.w) << s;
      EXPECT_EQ(layer->rect.h, m->ms_bgNail[size_t(s)]->rect.h) << s;
      EXPECT_EQ(layer->pixelsPerUnit, 640.f);
      EXPECT_EQ(layer->pivot, (eng::Vec2{0.5f, 0}));
      EXPECT_EQ(layer->texture->getPixel(layer->rect.w / 2, layer->rect.h / 2).a, 0);
      // Two layers sharing a texture would make paint on one finger or shape show up on another.
      // Every texture met so far is kept in seen, and a new one must not be among them.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), layer->texture.get()), 0) << s << "," << f;
      seen.push_back(layer->texture.get());
      // The material table and the layer sprite must refer to the same texture, otherwise paint
      // put into one would not appear in the other.
      EXPECT_EQ(m->c_material[size_t(s)].f_GetMaterial(f), layer->texture);
    }
  }
}

TEST_F(HandModelTest, PatternPictureDependsOnGroupIdAndShape) {
  struct Case {
    E_GroupPanel group;
    int shape, pattern;
    int table, index;  // c_pattern[table].ms_sprite[index]; table -1: nothing handed over
    // The colour flag the painter should receive along with the picture. It is true just for the
    // colorPattern rows; lack reads the same table 1 but passes false.
    bool color;
  };
  // Several cases share shape 4, so a mix-up of shape and pattern id shows.
  const Case cases[] = {
      {E_GroupPanel::whitePattern, 0, 0, 2, 0, false}, {E_GroupPanel::whitePattern, 4, 0, 2, 4, false},
      {E_GroupPanel::whitePattern, 4, 2, 0, 2, false}, {E_GroupPanel::colorPattern, 4, 0, 1, 0, true},
      {E_GroupPanel::colorPattern, 4, 3, 1, 3, true},  {E_GroupPanel::lack, 4, 1, 1, 1, false},
      {E_GroupPanel::whitePattern, 8, 0, 2, 8, false}, {E_GroupPanel::whitePattern, 4, -1, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << int(c.group) << " shape " << c.shape << " pattern " << c.pattern);
    m->f_SetNailForm(c.shape);
    m->f_ActivItemsCollider(c.group);
    // Emptied after the shape and group are chosen, so that whatever those calls told the painter
    // is not counted. The row with pattern -1 expects no call at all.
    painter.calls.clear();
    painter.patterns.clear();
    m->f_SetPattern(c.pattern);
    if (c.table < 0) {
      EXPECT_TRUE(painter.calls.empty());
      continue;
    }
    ASSERT_EQ(painter.patterns.size(), 1u);
    EXPECT_EQ(painter.patterns[0], m->c_pattern[size_t(c.table)].ms_sprite[size_t(c.index)]);
    EXPECT_EQ(painter.lastPatternColor, c.color);
    EXPECT_FALSE(painter.vata);  // the cotton pad is put away for a pattern
  }
}

TEST_F(HandModelTest, EnteringAFingerWithStickersStartsWithoutThemAndKeepsItsPaint) {
  m->f_SetNailForm(2);
  placeAndStore(1, E_GroupPanel::whiteStick, 2);
  ASSERT_EQ(m->f_GetItemsDecor(1, 0).size(), 2u);
  eng::SpritePtr layer = m->f_GetNail(2, 1);
  // The paint is written straight into the layer's texture, because the painter double draws
  // nothing. Finding the same pixel after the re-entry shows that the layer was neither blanked
  // nor replaced.
  layer->texture->setPixel(3, 3, {200, 10, 10, 255});  // paint from the earlier visit

  m->m_idFinger = 1;
  m->f_SetWorkFinger();
  // Destroyed stickers leave the child list only once a frame has run, so the children are counted
  // after it.
  w.frame(0.02f);
  EXPECT_TRUE(m->c_items[0].c_items.empty());
  EXPECT_TRUE(m->f_GetItemsDecor(1, 0).empty());
  EXPECT_EQ(m->mt_nail->transform().childCount(), 5u);  // layers, mask and drop area; the stickers are gone
  EXPECT_EQ(layer->texture->getPixel(3, 3), (eng::Color32{200, 10, 10, 255}));
  EXPECT_EQ(painter.workSprite, layer);
  EXPECT_EQ(painter.workMaterial, layer->texture);
  // Only the last three calls are compared, so those from the earlier store do not matter. Their
  // order does: colour and diameter are set after the work finger.
  std::vector<std::string> tail(painter.calls.end() - 3, painter.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"SetWorkFinger", "SetColor()", "SetDiametr(0.5,0,0)"}));
}

TEST_F(HandModelTest, StoredDecorKeepsEachItemsPlaceScaleRotationAndColour) {
  m->m_idFinger = 3;
  m->f_ActivItemsCollider(E_GroupPanel::whiteStick);
  // No sticker exists yet, so the colour is remembered and goes to the first one placed.
  m->f_SetWhiteStickColor(eng::Color::rgb(0x3366FF));
  m->f_SetItems(1);
  C_ItemsDecorFinger* first = m->c_items[0].c_usedItems;
  // Only x and y are changed. The depth given at placing is kept, because the two stickers' depths
  // are compared at the end.
  first->trans().setLocalPosition({0.1f, 0.2f, first->trans().localPosition().z});
  m->f_SetScale(1.5f);
  m->f_SetRotate(30);
  // A newly placed item becomes the selected one. The scale and rotation set above therefore
  // belong to the first sticker alone, and the second is stored with scale 1.
  m->f_SetItems(2);
  m->f_ActivItemsCollider(E_GroupPanel::jewelry);
  m->f_SetItems(0);
  m->f_Done();

  auto white = m->f_GetItemsDecor(3, 0);
  ASSERT_EQ(white.size(), 2u);
  EXPECT_EQ(white[0].ms_sprite, m->c_items[0].ms_sprite[1]);
  EXPECT_FLOAT_EQ(white[0].m_pos.x, 0.1f);
  EXPECT_FLOAT_EQ(white[0].m_pos.y, 0.2f);
  EXPECT_FLOAT_EQ(white[0].m_scale, 1.5f);
  EXPECT_FLOAT_EQ(white[0].m_rotation, 30);
  EXPECT_EQ(white[0].mc_color, eng::Color::rgb(0x3366FF));
  EXPECT_LT(white[1].m_pos.z, white[0].m_pos.z);  // each new item lies nearer the viewer
  EXPECT_FLOAT_EQ(white[1].m_scale, 1);
  EXPECT_EQ(m->f_GetItemsDecor(3, 1).size(), 0u);
  EXPECT_EQ(m->f_GetItemsDecor(3, 2).size(), 1u);
  EXPECT_EQ(painter.calls.back(), "Done(0,3)");
}

TEST_F(HandModelTest, WithNoSelectedItemScaleRotateAndStickerColourChangeNoItem) {
  m->f_ActivItemsCollider(E_GroupPanel::whiteStick);
  m->f_SetItems(0);
  C_ItemsDecorFinger* item = m->c_items[0].c_usedItems;
  // Passing null deselects. The item stays on the nail but is no longer the target of the three
  // setters below.
  m->f_SetClikItems(nullptr);
  m->f_SetScale(2);
  m->f_SetRotate(45);
  m->f_SetWhiteStickColor(eng::Color::rgb(0xFF0000));
  EXPECT_FLOAT_EQ(item->scale(), 1);
  EXPECT_FLOAT_EQ(item->rotation(), 0);
  EXPECT_EQ(item->ms_sr->color, eng::Color::rgb(0xFFFFFF));
  EXPECT_EQ(m->f_GetTransformInfo(), (std::pair<float, float>{1, 0}));
  // The two queries answer differently when nothing is selected: the general one gives the neutral
  // scale 1 and rotation 0, the one for a single list gives 0 and 0.
  EXPECT_EQ(m->f_GetTransformInfoItems(0), (std::pair<float, float>{0, 0}));
  m->f_SetItems(1);  // the colour was kept for the next sticker
  EXPECT_EQ(m->c_items[0].c_usedItems->ms_sr->color, eng::Color::rgb(0xFF0000));
  m->f_SetItems(-1);  // no sticker: nothing is placed
  EXPECT_EQ(m->c_items[0].c_items.size(), 2u);
}

TEST_F(HandModelTest, ARingWhenEverySlotIsTakenChangesNothing) {
  addSlots(3, 2);
  auto& rings = m->c_items[3];
  m->f_ChoiseDecorHand(E_GroupPanel::rings, 0);
  m->f_ChoiseDecorHand(E_GroupPanel::rings, 1);
  ASSERT_TRUE(rings.c_items[0]->object().activeSelf() && rings.c_items[1]->object().activeSelf());
  m->f_ChoiseDecorHand(E_GroupPanel::rings, 2);
  EXPECT_EQ(rings.c_items[0]->ms_sr->sprite, rings.ms_sprite[0]);
  EXPECT_EQ(rings.c_items[1]->ms_sr->sprite, rings.ms_sprite[1]);
  // The id still follows the choice although no slot was free for ring 2, so m_id is the last
  // choice made and not a sign that the ring is shown. Choosing -1 is recorded in the same way and
  // takes no ring off.
  EXPECT_EQ(rings.m_id, 2);
  m->f_ChoiseDecorHand(E_GroupPanel::rings, -1);
  EXPECT_EQ(rings.m_id, -1);
  EXPECT_EQ(rings.c_items[1]->ms_sr->sprite, rings.ms_sprite[1]);
  m->f_InitDecorHand();  // a new visit takes every ring off
  EXPECT_FALSE(rings.c_items[0]->object().activeSelf());
  EXPECT_FALSE(rings.c_items[1]->object().activeSelf());
}

TEST_F(HandModelTest, ANewBraceletReplacesTheOneShown) {
  addSlots(4, 1);
  auto& bracelet = m->c_items[4];
  m->f_ChoiseDecorHand(E_GroupPanel::braslet, 2);
  // With a single slot already in use, a second bracelet overwrites the picture, whereas a second
  // ring would need a free slot.
  m->f_ChoiseDecorHand(E_GroupPanel::braslet, 1);
  C_ItemsDecorFinger* slot = bracelet.c_items[0];
  EXPECT_TRUE(slot->object().activeSelf());
  EXPECT_EQ(slot->ms_sr->sprite, bracelet.ms_sprite[1]);
  EXPECT_FLOAT_EQ(slot->scale(), 0.98f);
  EXPECT_FLOAT_EQ(slot->trans().localPosition().z, -0.2f);  // the slot keeps its depth
  m->f_ChoiseDecorHand(E_GroupPanel::jewelry, 3);            // not a hand group: nothing
  EXPECT_EQ(slot->ms_sr->sprite, bracelet.ms_sprite[1]);
}

TEST_F(HandModelTest, ClearingTheHandBlanksEveryLayerAndTakesAllDecorOff) {
  addSlots(3, 1);
  placeAndStore(0, E_GroupPanel::colorStick, 2);
  m->f_ChoiseDecorHand(E_GroupPanel::rings, 0);
  // Called without a shape, it rebuilds the hand's nails from the stored decor. Without this step
  // nail 0 would carry no stickers and clearing would have nothing to remove.
  m->f_SetNailForm();
  EXPECT_EQ(nail(0)->l_colorStick.size(), 2u);

  painter.cleared.clear();
  m->f_Clear();
  w.frame(0.02f);
  EXPECT_EQ(painter.cleared.size(), size_t(scenes::kNailShapes * 5));
  // The layers are cleared shape by shape and, within a shape, finger by finger. Entry 7 is
  // therefore 1 * 5 + 2, which is shape 1, finger 2.
  EXPECT_EQ(painter.cleared[7], m->f_GetNail(1, 2));
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(m->f_GetItemsDecor(f, 1).empty());
  EXPECT_TRUE(nail(0)->l_colorStick.empty());
  for (size_t i = 0; i < nail(0)->object().transform().childCount(); ++i)
    EXPECT_NE(nail(0)->object().transform().child(i)->object().name(), "Decor");
  EXPECT_FALSE(m->c_items[3].c_items[0]->object().activeSelf());
}

TEST_F(HandModelTest, MatIsSavedAndANegativeIdChangesNothing) {
  for (int i = 0; i < 3; ++i) m->ms_matSprite.push_back(made());
  eng::Object* matObj = w.create("Mat", game);
  m->ms_mat.push_back(matObj->add<eng::SpriteRenderer>());
  m->f_SetMat(2);
  EXPECT_EQ(m->ms_mat[0]->sprite, m->ms_matSprite[2]);
  m->f_SetMat(-1);
  EXPECT_EQ(m->m_idMat, 2);
  // The fallback is 0, so reading 2 proves that the mat was written to the settings and that -1
  // did not overwrite it.
  EXPECT_EQ(eng::settings().getInt("Mat", 0), 2);
  EXPECT_EQ(m->ms_mat[0]->sprite, m->ms_matSprite[2]);
}

TEST_F(HandModelTest, IdsOutsideTheTablesAreRefusedWithoutAChange) {
  m->m_idCharacter = 7;
  EXPECT_EQ(m->f_GetHand(), nullptr);
  // kNailShapes is one past the last valid shape, the nearest id that must be refused.
  EXPECT_FALSE(m->f_SetNailForm(scenes::kNailShapes));
  EXPECT_EQ(m->m_idForm, 0);
  m->f_ActivItemsCollider(E_GroupPanel::whitePattern);
  m->m_idForm = 0;
  painter.patterns.clear();
  m->f_SetPattern(99);
  EXPECT_TRUE(painter.patterns.empty());
  m->f_ActivItemsCollider(E_GroupPanel::jewelry);
  m->f_SetItems(99);
  EXPECT_TRUE(m->c_items[2].c_items.empty());
}

}  // namespace
