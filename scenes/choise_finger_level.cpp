#include "scenes/choise_finger_level.h"

#include <string>
#include <vector>

#include "game/album/c_photo.h"
#include "game/album/c_photo_button.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/styling/c_items_decor_rings.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/hand_model.h"
#include "scenes/ring_layout.h"
#include "scenes/scene_parts.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

// List window: buttons of 0.28 with a gap of 0.04, four to a window, with room above the first for
// a chosen button's lift.
constexpr float kButton = 0.28f, kGap = 0.04f, kPitch = kButton + kGap, kPad = 0.07f;
constexpr float kWindowW = 0.42f, kWindowH = 4 * kPitch + 2 * kPad, kListY = -0.06f, kListX = 0.3f;
constexpr float kListZ = -1.5f, kTabX = 0.2f;
constexpr float kTableZ = 4.5f;  // on the salon table (z 5), where the care level's towel lies

using parts::area;
using parts::node;

SpriteRenderer* picture(World& w, Object* parent, const std::string& name, const std::string& sprite,
                        Vec3 pos = {0, 0, 0}) {
  return parts::picture(w, parent, name, "game/styling/" + sprite, pos);
}

std::vector<SpritePtr> numbered(const std::string& prefix, int n, const std::string& suffix = "") {
  std::vector<SpritePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(assets().sprite("game/" + prefix + std::to_string(i) + suffix));
  return out;
}

Object* sideHolder(World& w, Object* parent, const char* name, bool left, float offset) {
  Object* o = node(w, parent, name);
  auto* s = o->add<parts::C_StickToBorder>();
  s->m_left = left;
  s->m_offset = left ? offset : -offset;
  return o;
}

struct ListParts {
  Object* list;
  Object* content;
};

// A vertical list window on the left: the panel behind, the mask, the content with its mover and
// layout and the chosen marker. Every picture of the content is clipped by the window.
template <class List>
ListParts verticalList(World& w, Object* parent, const char* name, float offsetBorder) {
  Object* o = node(w, parent, name, {0, kListY, kListZ});
  auto* list = o->add<List>();
  list->mt_trans = o;
  list->mc_collider = area(o, {kWindowW, kWindowH});
  list->m_offsetBorder = offsetBorder;
  auto* panel = picture(w, o, "Panel", "list_panel", {0, 0, 0.05f});
  panel->drawMode = DrawMode::sliced;
  panel->size = {kWindowW + 0.06f, kWindowH + 0.06f};
  auto* mask = o->add<SpriteMask>();
  mask->sprite = assets().sprite("game/ui/white");
  if (mask->sprite) {
    Vec2 s = mask->sprite->size();
    mask->size = {kWindowW + 0.04f, kWindowH};
    (void)s;
  }
  list->ms_mask = mask;
  Object* content = node(w, o, "Content", {0, 0, -0.1f});
  auto* muve = content->add<C_ScrollVerticalMuve>();
  muve->mt_trans = content;
  float first = kWindowH / 2 - kPad - kPitch / 2;
  muve->m_minMaxPos = {first, first};
  muve->m_span = 3 * kPitch;
  muve->m_distanceBorder = 0.3f;
  muve->m_speed = 12;
  auto* filter = content->add<C_ScrollSizeFilterVertical>();
  filter->m_offset = kGap;
  Object* marker = node(w, content, "Marker", {0, 0, -0.01f});
  auto* mr = picture(w, marker, "Picture", "marker", {0, 0, 0});
  mr->maskInteraction = MaskInteraction::visibleInsideMask;
  (void)mr;
  marker->transform().setLocalScale({kButton / 0.3f, kButton / 0.3f, 1});
  marker->setActive(false);
  filter->mt_choiseButton = marker;
  list->c_scrollMuve = muve;
  list->c_siseFilter = filter;
  return {o, content};
}

void clip(Object* o) {
  for (SpriteRenderer* r : o->getAllInChildren<SpriteRenderer>(true))
    r->maskInteraction = MaskInteraction::visibleInsideMask;
}

// A list button: its touch area, the plate and icon it lifts, and the shadow under it.
template <class Button>
Button* listButton(World& w, Object* content, const std::string& name, const SpritePtr& icon, float iconWidth) {
  Object* b = node(w, content, name);
  auto* btn = b->add<Button>();
  btn->mc_collider = area(b, {kButton, kButton});
  btn->mc_collider->setEnabled(false);
  Object* visual = node(w, b, "Icon", {0, 0, -0.01f});
  Object* plate = node(w, visual, "Plate");
  auto* pr = plate->add<SpriteRenderer>();
  pr->sprite = assets().sprite("game/styling/list_button");
  if (pr->sprite) plate->transform().setLocalScale({kButton / pr->sprite->size().x, kButton / pr->sprite->size().x, 1});
  Object* pic = node(w, visual, "Picture", {0, 0, -0.005f});
  auto* ir = pic->add<SpriteRenderer>();
  ir->sprite = icon;
  if (icon && icon->size().x > 0) {
    float s = iconWidth / std::max(icon->size().x, icon->size().y);
    pic->transform().setLocalScale({s, s, 1});
  }
  btn->mt_trans = visual;
  return btn;
}

void addShadow(World& w, C_ScrollButtonLift* btn) {
  Object* s = node(w, &btn->object(), "Shadow", {0, -kButton * 0.42f, 0.005f});
  auto* r = s->add<SpriteRenderer>();
  r->sprite = assets().sprite("game/ui/shadow");
  if (r->sprite) {
    // At scale 1 the shadow is as wide as the button; the lift look scales it from there.
    Object* pic = node(w, s, "Picture");
    auto* pr = pic->add<SpriteRenderer>();
    pr->sprite = r->sprite;
    float k = kButton / r->sprite->size().x * 1.6f;
    pic->transform().setLocalScale({k, k, 1});
    r->setEnabled(false);
  }
  btn->mt_shadow = s;
  s->transform().setLocalScale({0, 0, 1});
}

C_Scroll* shapeList(World& w, Object* parent, C_MG_ChoiseFinger* level) {
  ListParts p = verticalList<C_Scroll>(w, parent, "Shapes", kListX);
  for (int s = 0; s < kNailShapes; ++s) {
    SpritePtr icon = assets().sprite("game/nails/nail_" + std::to_string(s) + "_icon");
    auto* b = listButton<C_ScrollButtonNail>(w, p.content, "Shape" + std::to_string(s), icon, 0.2f);
    b->c_mg = level;
    addShadow(w, b);
    b->mt_trans->transform().setLocalScale({0, 0, 1});  // popped in by the list
  }
  clip(p.content);
  p.list->setActive(false);
  return p.list->get<C_Scroll>();
}

// Decor a gift unlocks: the last `items` buttons of a list, for gift day `day`.
struct GiftDecor {
  int day;
  int items;
};

// A ring, bracelet or mat list; `gifts` are its gift-locked items in day order, at the end of the list.
// A list's block j always belongs to gift day j, so the list carries an empty block for every earlier day
// whose decor is in another list.
C_ScrollFingers* decorList(World& w, Object* left, C_MG_ChoiseFinger* level, const char* name, const char* item,
                           const std::string& icons, int count, E_GroupPanel group, std::vector<GiftDecor> gifts) {
  ListParts p = verticalList<C_ScrollFingers>(w, left, name, 0);
  auto* list = p.list->get<C_ScrollFingers>();
  list->transform().setLocalPosition({0, kListY, kListZ});
  if (!gifts.empty()) list->c_itemsBlock.resize(size_t(gifts.back().day + 1));
  for (size_t j = 0; j < list->c_itemsBlock.size(); ++j) list->c_itemsBlock[j].name = "gift " + std::to_string(j);
  int locked = 0;
  for (const GiftDecor& g : gifts) locked += g.items;
  auto gift = gifts.begin();
  int inGift = 0;
  for (int i = 0; i < count; ++i) {
    auto* b = listButton<C_ScrollFingersButton>(w, p.content, item + std::to_string(i),
                                                assets().sprite("game/styling/" + icons + std::to_string(i) + "_icon"), 0.22f);
    b->c_mg = &level->object();
    b->e_enum = group;
    if (i < count - locked) continue;
    list->c_itemsBlock[size_t(gift->day)].mg_blockShop.push_back(&b->object());
    if (++inGift == gift->items) {
      ++gift;
      inGift = 0;
    }
  }
  list->m_mask = true;
  clip(p.content);
  p.list->setActive(false);
  return list;
}

C_ButtonPanel* tab(World& w, Object* right, C_MG_ChoiseFinger* level, E_GroupPanel group, const char* icon, float y) {
  Object* o = node(w, right, std::string("Tab_") + icon, {0, y, kListZ});
  auto* t = o->add<C_ButtonPanel>();
  t->mc_collider = area(o, {0.27f, 0.27f});
  t->i_mg = &level->object();
  t->e_enum = group;
  t->ms_activ = assets().sprite("game/styling/tab_open");
  t->ms_diactiv = assets().sprite("game/styling/tab_closed");
  t->ms_bg = picture(w, o, "Background", "tab_closed");
  t->ms_bg->sprite = t->ms_diactiv;
  t->mt_icon = node(w, o, "Icon", {0, 0.005f, -0.01f});
  picture(w, t->mt_icon, "Picture", icon);
  o->setActive(false);
  return t;
}

void handDecor(World& w, const HandModel& hand) {
  C_CharacterController* m = hand.model;
  Object* h = hand.hand->mt_trans;
  std::vector<C_TargetRings*> slots;
  for (int i = 0; i < 5; ++i) {
    const RingPlace& rp = kRingSlots[i];
    Object* o = node(w, h, "RingSlot" + std::to_string(i), {rp.pos.x, rp.pos.y, -0.02f});
    o->transform().setLocalEuler({0, 0, rp.rotation});
    o->transform().setLocalScale({rp.scale, rp.scale, 1});
    auto* slot = o->add<C_TargetRings>();
    slot->mc_collider = area(o, {0.3f, 0.22f});
    slot->mc_collider->setEnabled(false);
    slot->ms_sr = o->add<SpriteRenderer>();
    slot->ms_sr->color = {1, 1, 1, 0};
    slots.push_back(slot);
  }
  S_ItemsInfo& rings = m->c_items[3];
  rings.ms_sprite = numbered("styling/ring_", kRings);
  for (int i = 0; i < 5; ++i) {
    Object* o = node(w, h, "Ring" + std::to_string(i), {0, 0, 0});
    auto* r = o->add<C_ItemsDecorRings>();
    r->mt_trans = o;
    r->ms_sr = o->add<SpriteRenderer>();
    r->ms_sr->sortOffset = -0.005f;  // over the slot's ghost
    r->mc_collider = area(o, {0.3f, 0.2f});
    r->c_targets = slots;
    r->mt_workParent = h;
    o->setActive(false);
    rings.c_items.push_back(r);
  }
  Object* wrist = node(w, h, "Wrist", {kBrasletPos.x, kBrasletPos.y, -0.02f});
  auto* wristTarget = wrist->add<C_Target>();
  wristTarget->mc_collider = area(wrist, {1.2f, 0.55f});
  wristTarget->mc_collider->setEnabled(false);
  Object* bo = node(w, h, "Braslet");
  auto* b = bo->add<C_ItemsDecorBraslet>();
  b->mt_trans = bo;
  b->ms_sr = bo->add<SpriteRenderer>();
  b->mc_collider = area(bo, {0.9f, 0.24f});
  b->c_target = wristTarget;
  b->m_startPos = {kBrasletPos.x, kBrasletPos.y, -0.03f};
  bo->setActive(false);
  m->c_items[4].ms_sprite = numbered("styling/braslet_", kBraslets);
  m->c_items[4].c_items.push_back(b);
}

}  // namespace

void dressChoiseFingerLevel(World& w, C_MG_ChoiseFinger* level, const HandModel& hand) {
  Object* root = &level->object();
  level->c_hand = hand.hand;
  // Under the hand, on the salon table, lies the chosen mat; it moves with the hand. It takes the place
  // of the care level's towel.
  if (Object* towel = root->findChild("Towel")) towel->setActive(false);
  Object* table = node(w, root, "HandTable", {0, C_MG_ChoiseFinger::kRestFirst, kTableZ});
  level->mt_table = table;
  Object* matObj = node(w, table, "Mat", {0, -0.45f, 0});
  hand.model->ms_mat = {matObj->add<SpriteRenderer>()};
  hand.model->ms_matSprite = numbered("styling/mat_", kMats);

  Object* left = sideHolder(w, root, "Left", true, 0);
  Object* right = sideHolder(w, root, "Right", false, kTabX);
  // The shape list places itself from the screen edge each time the level opens.
  level->c_nailScroll = shapeList(w, root, level);
  // The first gift unlocks the last two rings, the second the last bracelet, the third the last mat.
  level->c_scroll[0] = decorList(w, left, level, "Rings", "Ring", "ring_", kRings, E_GroupPanel::rings, {{0, 2}});
  level->c_scroll[1] = decorList(w, left, level, "Braslets", "Braslet", "braslet_", kBraslets, E_GroupPanel::braslet,
                                 {{1, 1}});
  level->c_scroll[2] = decorList(w, left, level, "Mats", "Mat", "mat_", kMats, E_GroupPanel::photoHand, {{2, 1}});
  // Lists under the left holder keep their x from the screen edge; decor lists are placed by it.
  for (C_Scroll* s : level->c_scroll) s->transform().setLocalPosition({kListX, kListY, kListZ});
  level->c_button[0] = tab(w, right, level, E_GroupPanel::rings, "tab_rings", 0.42f);
  level->c_button[1] = tab(w, right, level, E_GroupPanel::braslet, "tab_braslet", 0.12f);
  level->c_button[2] = tab(w, right, level, E_GroupPanel::photoHand, "tab_mat", -0.18f);
  Object* cam = node(w, right, "Camera", {0.03f, -0.5f, kListZ});
  auto* camButton = cam->add<C_PhotoButton>();
  camButton->mc_collider = area(cam, {0.27f, 0.27f});
  picture(w, cam, "Picture", "camera");
  cam->setActive(false);
  level->c_photoButton.push_back(camButton);
  // The camera stands on it while the mat tab is open.
  SpriteRenderer* photoTable =
      parts::picture(w, right, "PhotoTable", "game/album/photo_table", {0.03f, -0.61f, kListZ + 0.05f});
  photoTable->object().transform().setLocalScale({0.82f, 0.82f, 1});

  handDecor(w, hand);
}

void connectChoiseFingerPhoto(C_MG_ChoiseFinger* level, const HandModel& hand, C_Photo* photo) {
  if (!photo) return;
  photo->mt_hand = hand.hand ? hand.hand->mt_trans : nullptr;
  photo->c_scrollHand = level->c_scroll[2];
  photo->mg_tableHand = level->object().findChild("Right/PhotoTable");
}

}  // namespace scenes
