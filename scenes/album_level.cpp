#include "scenes/album_level.h"

#include <string>

#include "game/album/c_button_albom.h"
#include "game/album/c_mg_albom.h"
#include "game/album/c_photo.h"
#include "game/album/c_scroll_albom.h"
#include "game/album/c_scroll_buttom_frame_albom.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_mg_start.h"
#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/core/world.h"
#include "scenes/scene_parts.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

using parts::area;
using parts::node;

SpriteRenderer* picture(World& w, Object* parent, const std::string& name, const std::string& sprite,
                        Vec3 pos = {0, 0, 0}, float scale = 1) {
  SpriteRenderer* r = parts::picture(w, parent, name, "game/album/" + sprite, pos);
  r->object().transform().setLocalScale({scale, scale, 1});
  return r;
}

// A picture stretched over the whole screen at any shape from portrait to 21:9.
SpriteRenderer* fullScreen(World& w, Object* parent, const char* name, const char* sprite, float z) {
  SpriteRenderer* r = picture(w, parent, name, sprite, {0, 0, z});
  if (r->sprite) {
    Vec2 s = r->sprite->size();
    r->object().transform().setLocalScale({6.f / s.x, 2.4f / s.y, 1});
  }
  return r;
}

// The large view: the photo 0.66 of its captured size, in the chosen frame.
constexpr float kView = 0.66f, kViewY = 0.275f;
// The thumbnail strip: kept clear of a bottom banner (the lowest 8 % of the screen).
constexpr float kStripY = -0.6f, kThumbW = 0.5f, kThumbH = 0.46f, kThumbGap = 0.08f;
constexpr float kThumbPitch = kThumbW + kThumbGap;
constexpr float kButtonX = 0.97f, kButtonY = 0.3f, kButton = 0.28f;

C_ButtonAlbom* albumButton(World& w, Object* root, C_MG_Albom* level, E_ButtonAlbom e, const char* name,
                           const char* sprite, Vec2 pos) {
  Object* o = node(w, root, name, {pos.x, pos.y, -0.6f});
  auto* b = o->add<C_ButtonAlbom>();
  b->e_enumButton = e;
  b->c_mg = level;
  b->mc_collider = area(o, {kButton * 1.15f, kButton * 1.15f});
  b->mt_trans = node(w, o, "Icon");
  picture(w, b->mt_trans, "Picture", sprite);
  o->setActive(false);
  level->c_button[size_t(e)] = b;
  return b;
}

void holdRing(World& w, C_ButtonAlbom* b) {
  // The ring shows only where the mask's alpha is above its cut-off, which falls while the button is held.
  SpriteRenderer* ring = picture(w, b->mt_trans, "Ring", "hold_ring", {0, 0, -0.01f});
  ring->maskInteraction = MaskInteraction::visibleInsideMask;
  auto* mask = node(w, b->mt_trans, "Mask")->add<SpriteMask>();
  mask->sprite = assets().sprite("game/album/hold_mask");
  mask->alphaCutoff = 1;
  b->ms_mask = mask;
}

C_ScrollButtomFrameAlbom* thumbnail(World& w, Object* content, C_MG_Albom* level, int i) {
  Object* o = node(w, content, "Thumb" + std::to_string(i));
  auto* t = o->add<C_ScrollButtomFrameAlbom>();
  t->c_mg = level;
  t->mc_collider = area(o, {kThumbW, kThumbH});
  t->mc_collider->setEnabled(false);
  t->mt_trans = node(w, o, "Visual");
  t->mt_trans->transform().setLocalScale({C_ScrollButtomFrameAlbom::kScale, C_ScrollButtomFrameAlbom::kScale, 1});
  t->ms_image = node(w, t->mt_trans, "Image")->add<SpriteRenderer>();
  t->ms_frame = node(w, t->mt_trans, "Frame", {0, 0, -0.01f})->add<SpriteRenderer>();
  t->mt_shadow = node(w, o, "Shadow", {0, -0.01f, 0.1f});
  picture(w, t->mt_shadow, "Picture", "thumb_shadow", {0, -0.012f, 0});
  return t;
}

C_ScrollAlbom* strip(World& w, Object* root, C_MG_Albom* level) {
  Object* o = node(w, root, "Thumbs", {0, kStripY, -0.5f});
  auto* list = o->add<C_ScrollAlbom>();
  list->mt_trans = o;
  // The whole strip takes the touches, whatever the screen's width and wherever the list stands.
  list->mc_collider = area(o, {12, kThumbH + 0.12f});
  list->m_offsetBorder = 0.45f;
  // One, two or three thumbnails stand centred.
  list->m_pos = {0, -kThumbPitch / 2, -kThumbPitch};
  Object* content = node(w, o, "Content", {0, 0, -0.1f});
  auto* muve = content->add<C_ScrollHorizontalMuve>();
  muve->mt_trans = content;
  muve->m_minMaxPos = {0, 0};
  muve->m_distanceBorder = 0.3f;
  muve->m_speed = 12;
  auto* filter = content->add<C_ScrollSizeFilterHorizontal>();
  filter->m_offset = kThumbGap;
  list->c_scrollMuve = muve;
  list->c_siseFilter = filter;
  for (int i = 0; i < kAlbomSlots; ++i) level->c_scrollButton.push_back(thumbnail(w, content, level, i));
  return list;
}

}  // namespace

C_MG_Albom* buildAlbomLevel(World& w, Object* levels) {
  Object* root = node(w, levels, "albom");
  root->setActive(false);  // levels show only through the manager
  auto* level = root->add<C_MG_Albom>();
  for (int i = 0; i < 4; ++i) level->ms_frame.push_back(assets().sprite("game/album/frame_" + std::to_string(i)));

  picture(w, root, "Wall", "wall", {0, 0, 15});
  Object* panel = node(w, root, "Panel", {0, kStripY, 0.5f});
  SpriteRenderer* pr = picture(w, panel, "Picture", "panel");
  pr->drawMode = DrawMode::sliced;
  pr->size = {8, kThumbH + 0.16f};
  panel->setActive(false);
  level->mg_panel = panel;

  Object* view = node(w, root, "View", {0, kViewY, -0.5f});
  level->c_frame = view->add<A_ActivObj>();
  level->ms_image = node(w, view, "Image")->add<SpriteRenderer>();
  level->ms_image->object().transform().setLocalScale({kView, kView, 1});
  level->ms_frameWork = node(w, view, "Frame", {0, 0, -0.01f})->add<SpriteRenderer>();
  level->ms_frameWork->object().transform().setLocalScale({kView, kView, 1});
  view->setActive(false);

  albumButton(w, root, level, E_ButtonAlbom::frame, "FrameButton", "button_frame", {kButtonX, kButtonY});
  albumButton(w, root, level, E_ButtonAlbom::share, "ShareButton", "button_share", {kButtonX, kButtonY - 0.4f});
  holdRing(w, albumButton(w, root, level, E_ButtonAlbom::delite, "DeliteButton", "button_delite",
                          {-kButtonX, kButtonY}));
  level->c_scroll = strip(w, root, level);

  C_MG_Start::seams().albomCheckImage = [] { return C_MG_Albom::_get && C_MG_Albom::_get->f_CheckImage(); };
  return level;
}

C_Photo* buildPhoto(World& w, Object* game, C_UI* ui, C_MG_Albom* albom) {
  // In front of the levels, the hand and their lists; behind the HUD's keep and discard buttons.
  Object* root = node(w, game, "Photo", {0, 0, -1.8f});
  auto* photo = root->add<C_Photo>();
  photo->c_albom = albom;
  // Around the posed hand: 1.3 x 1.15 units, so the picture is about 1.6 x 1.43 units at scale 1.
  Object* capture = node(w, root, "Capture", {0, 0.12f, 0});
  photo->mc_collider = area(capture, {1.3f, 1.15f});
  photo->mc_collider->setEnabled(false);  // only its place and size are used
  photo->ms_bg = fullScreen(w, root, "Dim", "dim", 0);
  Object* frame = node(w, root, "Frame", {0, 0.12f, -0.1f});
  photo->mg_frame = frame;
  photo->mt_frame = node(w, frame, "Pose");
  photo->ms_image = node(w, photo->mt_frame, "Image")->add<SpriteRenderer>();
  photo->ms_image->object().transform().setLocalScale({0.8f, 0.8f, 1});
  photo->ms_frame = picture(w, photo->mt_frame, "Picture", "photo_frame", {0, 0, -0.01f}, 0.8f);
  photo->ms_light = fullScreen(w, root, "Flash", "flash", -0.2f);
  photo->c_buttonSave = ui->c_button[size_t(E_Button::save)];
  photo->c_buttonDelite = ui->c_button[size_t(E_Button::delite)];
  root->setActive(false);
  return photo;
}

}  // namespace scenes
