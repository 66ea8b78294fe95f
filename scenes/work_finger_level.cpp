#include "scenes/work_finger_level.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/album/c_photo.h"
#include "game/album/c_photo_button.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/styling/c_arrow_change.h"
#include "game/styling/c_frame_button_color.h"
#include "game/styling/c_frame_color.h"
#include "game/styling/c_lack_icon_work.h"
#include "game/styling/c_mat_button.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/styling/c_mg_finger.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/anim/anim_data.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/hand_model.h"
#include "scenes/ring_layout.h"
#include "scenes/items_panel.h"
#include "scenes/brush_panel.h"
#include "scenes/scene_parts.h"
#include "scenes/work_layout.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

using parts::area;
using parts::node;

// Depths: the backdrop and the mat lie behind the finger (z -1.2), the tools in front of it, the HUD
// (z -2) in front of them.
constexpr float kTableZ = 4.5f, kMatZ = 4.4f, kToolZ = -1.5f;

// Left (distances from the left screen edge): the tabs in two rows at the top, under them the lists
// with the colour strips of the white lists, or the palette. Right: the brush panel at the edge, the
// items panel between it and the finger, the photo tab's buttons at the edge. Everything is sized for
// 4:3, the narrowest screen, where the palette reaches over the side of the finger but not the nail.
constexpr float kTabLeft = 0.15f, kTabTop = 0.855f, kTabPitchX = 0.22f, kTabPitchY = 0.22f, kTabScale = 0.8f;
constexpr int kTabsPerRow = 4;
constexpr float kListX = 0.3f;
constexpr float kButton = 0.28f, kGap = 0.04f, kPitch = kButton + kGap, kPad = 0.07f, kWindowW = 0.42f;
constexpr float kWindowH = 3 * kPitch + 2 * kPad, kListY = 0.49f - kWindowH / 2;
constexpr Vec3 kStripPos{0.52f, -0.735f, kToolZ};
constexpr float kStripScale = 0.7f;
constexpr Vec3 kPaletteAt{0.52f, -0.06f, kToolZ};
constexpr float kPaletteScale = 0.75f;
// The items panel is drawn at 0.8 of its size so that its rotation slider clears the nail on 4:3.
constexpr Vec3 kItemsPanelPos{-0.53f, -0.02f, kToolZ};
constexpr float kItemsPanelScale = 0.8f;
constexpr float kPhotoX = 0.22f;

// Lists, by group - 1, with their gift-locked items at their ends: gifts 3 to 6 unlock the last items
// of the sticker, jewel and colour-pattern lists; the mat list locks the mat the choose-finger level
// locks (gift 2), so both mat lists always offer the same mats.
struct ListSpec {
  const char* name;
  const char* item;
  const char* icons;  // game/work/<icons><i>_icon, or a mat from game/styling
  int count;
  E_GroupPanel group;
  int giftDay;    // -1: no locked block
  int giftItems;
};
constexpr int kWhitePatterns = 8, kColorPatterns = 8;
const ListSpec kLists[6] = {
    {"WhitePatterns", "Pattern", "pattern_white_", kWhitePatterns, E_GroupPanel::whitePattern, -1, 0},
    {"ColorPatterns", "Pattern", "pattern_color_", kColorPatterns, E_GroupPanel::colorPattern, 6, 2},
    {"WhiteSticks", "Stick", "stick_white_", kWhiteSticks, E_GroupPanel::whiteStick, 3, 3},
    {"ColorSticks", "Stick", "stick_color_", kColorSticks, E_GroupPanel::colorStick, 4, 3},
    {"Jewels", "Jewel", "jewel_", kJewels, E_GroupPanel::jewelry, 5, 2},
    {"Mats", "Mat", nullptr, kMats, E_GroupPanel::photo, 2, 1},
};
const char* const kTabIcons[7] = {"tab_lack",      "tab_white_pattern", "tab_color_pattern", "tab_white_stick",
                                  "tab_color_stick", "tab_jewelry",       "tab_photo"};

SpritePtr work(const std::string& name) { return assets().sprite("game/work/" + name); }

SpriteRenderer* picture(World& w, Object* parent, const std::string& name, const std::string& sprite,
                        Vec3 pos = {0, 0, 0}) {
  return parts::picture(w, parent, name, "game/work/" + sprite, pos);
}

std::vector<SpritePtr> numbered(const std::string& prefix, int n, const std::string& suffix = "") {
  std::vector<SpritePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(work(prefix + std::to_string(i) + suffix));
  return out;
}

Object* sideHolder(World& w, Object* parent, const char* name, bool left) {
  Object* o = node(w, parent, name);
  o->add<parts::C_StickToBorder>()->m_left = left;
  return o;
}

// A picture scaled to a world width.
SpriteRenderer* sized(SpriteRenderer* r, float width) {
  if (r->sprite && r->sprite->size().x > 0) {
    float s = width / std::max(r->sprite->size().x, r->sprite->size().y);
    r->object().transform().setLocalScale({s, s, 1});
  }
  return r;
}

void clip(Object* o) {
  for (SpriteRenderer* r : o->getAllInChildren<SpriteRenderer>(true))
    r->maskInteraction = MaskInteraction::visibleInsideMask;
}

// A vertical decor list in the left column, as on the choose-finger level: its panel, the mask of its
// window, the content with mover and layout, and the chosen marker.
C_ScrollFingers* verticalList(World& w, Object* left, const char* name) {
  const struct {
    float h;
  } win{kWindowH};
  Object* o = node(w, left, name, {kListX, kListY, kToolZ});
  auto* list = o->add<C_ScrollFingers>();
  list->mt_trans = o;
  list->mc_collider = area(o, {kWindowW, win.h});
  auto* panel = parts::picture(w, o, "Panel", "game/styling/list_panel", {0, 0, 0.05f});
  panel->drawMode = DrawMode::sliced;
  panel->size = {kWindowW + 0.06f, win.h + 0.06f};
  auto* mask = o->add<SpriteMask>();
  mask->sprite = assets().sprite("game/ui/white");
  mask->size = {kWindowW + 0.04f, win.h};
  list->ms_mask = mask;
  Object* content = node(w, o, "Content", {0, 0, -0.1f});
  auto* muve = content->add<C_ScrollVerticalMuve>();
  muve->mt_trans = content;
  float first = win.h / 2 - kPad - kPitch / 2;
  muve->m_minMaxPos = {first, first};
  muve->m_span = (win.h - 2 * kPad) - kPitch;
  muve->m_distanceBorder = 0.3f;
  muve->m_speed = 12;
  auto* filter = content->add<C_ScrollSizeFilterVertical>();
  filter->m_offset = kGap;
  Object* marker = node(w, content, "Marker", {0, 0, -0.01f});
  parts::picture(w, marker, "Picture", "game/styling/marker");
  marker->transform().setLocalScale({kButton / 0.3f, kButton / 0.3f, 1});
  marker->setActive(false);
  filter->mt_choiseButton = marker;
  list->c_scrollMuve = muve;
  list->c_siseFilter = filter;
  list->m_mask = true;
  return list;
}

C_ScrollFingersButton* listButton(World& w, Object* content, const std::string& name, const SpritePtr& icon,
                                  C_MG_Finger* level, E_GroupPanel group) {
  Object* b = node(w, content, name);
  auto* btn = b->add<C_ScrollFingersButton>();
  btn->mc_collider = area(b, {kButton, kButton});
  btn->mc_collider->setEnabled(false);
  btn->c_mg = &level->object();
  btn->e_enum = group;
  Object* visual = node(w, b, "Icon", {0, 0, -0.01f});
  auto* plate = parts::picture(w, visual, "Plate", "game/styling/list_button");
  sized(plate, kButton);
  auto* pic = node(w, visual, "Picture", {0, 0, -0.005f})->add<SpriteRenderer>();
  pic->sprite = icon;
  sized(pic, 0.22f);
  btn->mt_trans = visual;
  return btn;
}

C_ScrollFingers* decorList(World& w, Object* left, C_MG_Finger* level, const ListSpec& spec) {
  C_ScrollFingers* list = verticalList(w, left, spec.name);
  Object* content = list->c_scrollMuve->mt_trans;
  if (spec.giftDay >= 0) {
    list->c_itemsBlock.resize(size_t(spec.giftDay + 1));
    for (size_t j = 0; j < list->c_itemsBlock.size(); ++j) list->c_itemsBlock[j].name = "gift " + std::to_string(j);
  }
  for (int i = 0; i < spec.count; ++i) {
    std::string n = std::to_string(i);
    SpritePtr icon = spec.icons ? work(spec.icons + n + "_icon") : assets().sprite("game/styling/mat_" + n + "_icon");
    auto* b = listButton(w, content, spec.item + n, icon, level, spec.group);
    if (spec.giftDay >= 0 && i >= spec.count - spec.giftItems)
      list->c_itemsBlock[size_t(spec.giftDay)].mg_blockShop.push_back(&b->object());
  }
  clip(content);
  list->object().setActive(false);
  return list;
}

// A colour strip under a white list: the strip it reads, its frame, the ring and a preview at its end.
// The pop-in scales the body; the strip is laid out at its own size inside it, one unit long.
C_FrameColorSmall* colourStrip(World& w, Object* left, const char* name, E_GroupPanel group, Color start) {
  Object* o = node(w, left, name, kStripPos);
  auto* strip = o->add<C_FrameColorSmall>();
  strip->e_enum = group;
  strip->m_startColorTarget = start;
  strip->mt_trans = node(w, o, "Body");
  Object* b = node(w, strip->mt_trans, "Strip");
  b->transform().setLocalScale({kStripScale, kStripScale, 1});
  picture(w, b, "Frame", "strip_frame", {0, 0, 0.02f});
  strip->ms_palette = picture(w, b, "Colours", "strip", {0, 0, 0.01f});
  strip->mc_collider = area(o, {1.1f * kStripScale, 0.3f * kStripScale});
  strip->mt_target = node(w, b, "Ring", {0, 0, -0.02f});
  picture(w, strip->mt_target, "Picture", "strip_ring");
  strip->ms_spriteRenderer = picture(w, b, "Preview", "preview", {-0.62f, 0, -0.01f});
  sized(strip->ms_spriteRenderer, 0.2f);
  o->setActive(false);
  return strip;
}

struct PaletteParts {
  C_FrameColor* frame;
  C_LackIconWork* icon;
};

// The palette on its frame: the colour field the ring reads, the six swatches under it, the marker of
// the chosen swatch; under the frame the preview of the picked colour and the lacquer bottle. The frame
// is laid out in its own units (scaled by kPaletteScale).
PaletteParts palette(World& w, Object* left) {
  Object* root = node(w, left, "Palette", kPaletteAt);
  auto* frame = root->add<C_FrameColor>();
  frame->mt_trans = node(w, root, "Body");  // what the pop-in scales
  Object* o = node(w, frame->mt_trans, "Board");
  o->transform().setLocalScale({kPaletteScale, kPaletteScale, 1});
  picture(w, o, "Frame", "palette_frame", {0, 0, 0.02f});
  frame->ms_palette = picture(w, o, "Colours", "palette", {kPalettePos.x, kPalettePos.y, 0.01f});
  Vec2 field = frame->ms_palette->sprite ? frame->ms_palette->sprite->size() : Vec2{1.1f, 0.8f};
  frame->mc_collider = area(root, field * kPaletteScale, kPalettePos * kPaletteScale);
  for (int i = 0; i < C_PlayerPrefs::kColorSlots; ++i) {
    Object* s = node(w, o, "Swatch" + std::to_string(i), {kSwatchPos[i].x, kSwatchPos[i].y, -0.01f});
    auto* b = s->add<C_FrameButtonColor>();
    area(s, {0.2f, 0.2f});
    b->c_frame = frame;
    b->m_id = i;
    b->mg_pbj[0] = &picture(w, s, "Empty", "swatch_empty")->object();
    b->ms_color = picture(w, s, "Full", "swatch_full");
    b->mg_pbj[1] = &b->ms_color->object();
    picture(w, &b->ms_color->object(), "Shine", "swatch_shine", {0, 0, -0.001f});
    frame->c_buttons.push_back(b);
  }
  frame->mt_targetButton = node(w, o, "Marker", {0, 0, -0.02f});
  picture(w, frame->mt_targetButton, "Picture", "swatch_marker");
  frame->mt_targetButton->setActive(false);
  frame->mt_target = node(w, o, "Ring", {kPalettePos.x, kPalettePos.y, -0.03f});
  picture(w, frame->mt_target, "Picture", "picker_ring");
  frame->mt_target->setActive(false);
  // Under the frame, on a plate of its own: the preview and the bottle, which hops until a colour is taken.
  auto* plate = parts::picture(w, o, "Plate", "game/styling/list_panel", {0, -0.82f, 0.02f});
  plate->drawMode = DrawMode::sliced;
  plate->size = {0.7f, 0.3f};
  frame->ms_spriteRenderer = picture(w, o, "Preview", "preview", {-0.15f, -0.82f, -0.01f});
  Object* holder = node(w, o, "Lack", {0.17f, -0.8f, -0.01f});
  Object* io = node(w, holder, "Icon");
  auto* icon = io->add<C_LackIconWork>();
  icon->mt_shadow = node(w, holder, "Shadow", {0, -0.1f, 0.005f});
  picture(w, icon->mt_shadow, "Picture", "lack_icon_shadow");
  picture(w, io, "Picture", "lack_icon");
  io->setActive(false);
  root->setActive(false);
  return {frame, icon};
}

C_ButtonPanel* tab(World& w, Object* left, C_MG_Finger* level, int group) {
  Vec3 pos{kTabLeft + kTabPitchX * float(group % kTabsPerRow), kTabTop - kTabPitchY * float(group / kTabsPerRow), kToolZ};
  Object* root = node(w, left, std::string("Tab_") + kTabIcons[group], pos);
  auto* t = root->add<C_ButtonPanel>();
  t->mc_collider = area(root, {0.27f * kTabScale, 0.27f * kTabScale});
  // The pop-in and the press scale the body; the tab is drawn smaller inside it.
  t->mt_trans = node(w, root, "Body");
  Object* o = node(w, t->mt_trans, "Tab");
  o->transform().setLocalScale({kTabScale, kTabScale, 1});
  t->i_mg = &level->object();
  t->e_enum = E_GroupPanel(group);
  t->ms_activ = assets().sprite("game/styling/tab_open");
  t->ms_diactiv = assets().sprite("game/styling/tab_closed");
  t->ms_bg = parts::picture(w, o, "Background", "game/styling/tab_closed");
  t->ms_bg->sprite = t->ms_diactiv;
  t->mt_icon = node(w, o, "Icon", {0, 0.005f, -0.01f});
  picture(w, t->mt_icon, "Picture", kTabIcons[group]);
  root->setActive(false);
  return t;
}

struct PhotoParts {
  C_PhotoButton* camera;
  C_MatButton* mat;
  C_ArrowChange* arrow;
};

PhotoParts photoButtons(World& w, Object* right, C_ScrollFingers* mats) {
  Object* cam = node(w, right, "Camera", {-kPhotoX, 0.2f, kToolZ});
  auto* camera = cam->add<C_PhotoButton>();
  camera->mc_collider = area(cam, {0.3f, 0.3f});
  camera->mt_trans = node(w, cam, "Icon");
  sized(parts::picture(w, camera->mt_trans, "Picture", "game/styling/camera"), 0.28f);
  cam->setActive(false);

  Object* mo = node(w, right, "MatButton", {-kPhotoX, -0.2f, kToolZ});
  auto* mat = mo->add<C_MatButton>();
  mat->mc_collider = area(mo, {0.3f, 0.3f});
  mat->mt_trans = node(w, mo, "Icon");
  Object* face = node(w, mat->mt_trans, "Face");
  sized(picture(w, face, "Picture", "mat_button"), 0.28f);
  mat->ma_anim = mat->mt_trans->add<Animator>();
  // "Work" rocks the face while the mat list is open, "Idle" puts it at rest.
  mat->ma_anim->setController(anim::library().controller("work_mat_button"));
  mat->c_scroll = mats;
  // The arrow circles the button: a new mat spins it up.
  Object* ao = node(w, mat->mt_trans, "Arrow", {0, 0, -0.01f});
  auto* arrow = ao->add<C_ArrowChange>();
  sized(picture(w, ao, "Picture", "arrow_change"), 0.34f);
  mo->setActive(false);
  return {camera, mat, arrow};
}

// Scene cues no level code gives: the lacquer bottle shows with the palette and hops until the first
// colour is taken there; the mat button's arrow spins up when another mat is chosen.
class C_WorkCues : public Component {
 public:
  C_FrameColor* c_frame = nullptr;
  C_LackIconWork* c_lack = nullptr;
  C_ArrowChange* c_arrow = nullptr;

 protected:
  void update() override {
    bool open = c_frame && c_frame->object().activeSelf();
    if (c_lack && open != c_lack->object().activeSelf()) {
      c_lack->f_Activ(open);
      if (open) {
        c_lack->f_Work(true);
        hopping_ = true;
        preview_ = previewColour();
      }
    }
    if (open && hopping_ && !(previewColour() == preview_)) {
      c_lack->f_Work(false);
      hopping_ = false;
    }
    C_CharacterController* model = C_CharacterController::_get;
    int mat = model ? model->m_idMat : -1;
    if (c_arrow && mat != mat_ && mat_ != -2) c_arrow->f_Clik();
    mat_ = mat;
  }

 private:
  Color previewColour() const {
    return c_frame && c_frame->ms_spriteRenderer ? c_frame->ms_spriteRenderer->color : Color{};
  }
  bool hopping_ = false;
  Color preview_;
  int mat_ = -2;
};

void fillPictures(C_CharacterController* m) {
  m->c_pattern[0].ms_sprite = numbered("pattern_white_", kWhitePatterns);
  m->c_pattern[1].ms_sprite = numbered("pattern_color_", kColorPatterns);
  m->c_pattern[2].ms_sprite = numbered("pattern_white0_shape_", kNailShapes);
  fillDecorPictures(m);
}

}  // namespace

C_MG_Finger* buildWorkFingerLevel(World& w, Object* levels, const HandModel& hand) {
  Object* root = node(w, levels, "workFinger");
  root->setActive(false);  // levels show only through the manager
  auto* level = root->add<C_MG_Finger>();
  level->c_finger = hand.finger;
  level->c_hand = hand.hand;
  hand.model->c_mg = level;
  fillPictures(hand.model);

  picture(w, root, "Table", "table", {0, -0.2f, kTableZ});
  // The chosen mat lies under the finger as it lies under the hand on the choose-finger level.
  Object* mat = node(w, root, "Mat", {0, -0.55f, kMatZ});
  auto* matRen = mat->add<SpriteRenderer>();
  hand.model->ms_mat.push_back(matRen);
  if (hand.model->ms_matSprite.empty())
    for (int i = 0; i < kMats; ++i)
      hand.model->ms_matSprite.push_back(assets().sprite("game/styling/mat_" + std::to_string(i)));

  Object* left = sideHolder(w, root, "Left", true);
  Object* right = sideHolder(w, root, "Right", false);
  for (int g = 0; g < 7; ++g) level->c_button[size_t(g)] = tab(w, left, level, g);
  PaletteParts pal = palette(w, left);
  level->c_frame = pal.frame;
  std::array<C_ScrollFingers*, 6> lists{};
  for (int j = 0; j < 6; ++j) level->c_scroll[size_t(j)] = lists[size_t(j)] = decorList(w, left, level, kLists[j]);
  lists[0]->c_colorPanel = colourStrip(w, left, "WhitePatternStrip", E_GroupPanel::whitePattern, Color::rgb(0xFF5C93));
  lists[2]->c_colorPanel = colourStrip(w, left, "WhiteStickStrip", E_GroupPanel::whiteStick, Color::rgb(0x9B5CF0));

  level->c_sizeBrush = buildBrushPanel(w, root);
  Object* items = node(w, right, "Items", kItemsPanelPos);
  items->transform().setLocalScale({kItemsPanelScale, kItemsPanelScale, 1});
  level->c_sizeRotateItems = buildItemsPanel(w, items, {0, 0, 0}, hand.model);

  PhotoParts photo = photoButtons(w, right, lists[5]);
  level->c_photoButton = {photo.camera, photo.mat};

  auto* cues = root->add<C_WorkCues>();
  cues->c_frame = pal.frame;
  cues->c_lack = pal.icon;
  cues->c_arrow = photo.arrow;

  // A photo component built before this level is wired here; one built later is wired by its builder.
  if (Object* game = levels->parent())
    for (C_Photo* p : game->getAllInChildren<C_Photo>(true)) wireWorkFingerPhoto(p, level);
  return level;
}

void wireWorkFingerPhoto(C_Photo* photo, C_MG_Finger* level) {
  if (!photo || !level) return;
  photo->mt_finger = level->c_finger ? level->c_finger->mt_trans : nullptr;
  // The finger's pivot is at its base, 1.38 below the screen centre at rest: posed this much lower, the
  // nail sits in the upper middle of the picture.
  photo->m_fingerPoseOffsetY = -0.5f;
  photo->mg_tableFinger = level->object().findChild("Table");
  photo->c_scrollFinger = level->c_scroll[size_t(int(E_GroupPanel::photo) - 1)];
}

}  // namespace scenes
