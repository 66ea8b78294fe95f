/*
 * Builds the daily gift calendar, the gift-opening scene and the HUD countdown in code, then
 * connects them to the start-up and UI hooks. Small helpers create sprites, texts, dimmers and
 * close buttons; the larger builders assemble them and store the parts in the fields of the game
 * components, which run the behaviour. buildGifts comes last: it sets the clock offset, creates
 * the controller, gives it both windows and installs the hooks. Those hooks look up the controller
 * through C_GiftController::_get when called, while initGift holds the pointer made here. The day
 * index 0 to 6 links tiles, pictures, names and items.
 */
#include "scenes/gift_windows.h"

#include <functional>
#include <string>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/gifts/c_button_gift.h"
#include "game/gifts/c_get_gift.h"
#include "game/gifts/c_gift_button_timer.h"
#include "game/gifts/c_gift_controller.h"
#include "game/gifts/c_gift_window.h"
#include "game/gifts/gift_schedule.h"
#include "game/hand/c_mg_start.h"
#include "platform/anim/particles.h"
#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

const Color kText = Color::rgb(0x5A3D6B);
// Indexed by the zero-based day. The same string is used as the tile's name, the tile's first
// label and the group name of the opening scene's pictures.
const char* const kDayNames[kGiftDays] = {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"};
// What flies out of each day's box.
const char* const kDayItems[kGiftDays][3] = {
    {"heart", "ring", "star"},       {"flower", "gem", "bow"},       {"butterfly", "polish", "heart"},
    {"star", "bracelet", "flower"},  {"bow", "gem", "butterfly"},    {"ring", "polish", "star"},
    {"heart", "bracelet", "gem"}};

// Pictures named through this helper are relative to game/gifts/; the dimmer and the particles use
// other folders and ask assets() directly.
SpritePtr pic(const std::string& name) { return assets().sprite("game/gifts/" + name); }

// A sprite at its authored world size (100 px per unit), or scaled by `scale`.
SpriteRenderer* sprite(World& w, Object* parent, const char* name, const std::string& pictureName, Vec3 pos,
                       float scale = 1) {
  // Only x and y take the scale. Depth stays at 1, so the small z offsets that order the layers
  // are not stretched.
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalScale({scale, scale, 1});
  auto* r = o->add<SpriteRenderer>();
  r->sprite = pic(pictureName);
  return r;
}

TextMesh* text(World& w, Object* parent, const char* name, const std::string& s, Vec3 pos, int size, Color c = kText) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  auto* t = o->add<TextMesh>();
  t->setText(s);
  t->fontSize = size;
  t->color = c;
  return t;
}

// Takes every tap on the dimmed screen, so nothing behind a window answers while it is open.
class C_TapBlock : public Component, public I_Touch {
 public:
  I_Touch* f_Down(Vec2) override { return nullptr; }
  void f_Drag(Vec2) override {}
  void f_Up(Vec2) override {}
};

// Starts fully transparent, so the screen isn't darkened until the owner raises the alpha through
// the returned renderer. The collider is one unit square like the picture and grows with the
// object's scale to 6 by 2.4, so the touch area matches what is drawn.
SpriteRenderer* dimmer(World& w, Object* parent) {
  Object* o = w.create("Back", parent);
  auto* r = o->add<SpriteRenderer>();
  r->sprite = assets().sprite("game/ui/white");
  r->color = {0, 0, 0, 0};
  // Wider than 21:9 and taller than the screen; the white picture is one unit square.
  o->transform().setLocalScale({6, 2.4f, 1});
  auto* col = o->add<BoxCollider2D>();
  col->size = {1, 1};
  o->add<C_TapBlock>();
  return r;
}

// Size is in the parent's units. The picture is unscaled at 0.26, so a size of 0.32 scales the
// icon by about 1.23. The touch area is 1.3 times the size, 0.338 for a 0.26 button, and sits on
// the unscaled outer object, so scaling the icon doesn't change it.
C_ButtonGift* closeButton(World& w, Object* parent, Vec3 pos, float size) {
  Object* o = w.create("Close", parent);
  o->transform().setLocalPosition(pos);
  Object* icon = w.create("Icon", o);
  icon->transform().setLocalScale({size / 0.26f, size / 0.26f, 1});
  icon->add<SpriteRenderer>()->sprite = pic("close");
  auto* col = o->add<BoxCollider2D>();
  col->size = {size * 1.3f, size * 1.3f};
  auto* b = o->add<C_ButtonGift>();
  b->e_enum = E_Gift::close;
  b->mt_trans = icon;
  b->mc_collider = col;
  return b;
}

// Builds one calendar tile for a zero-based day; day 6 gets the wide version with its own
// pictures. The collider sits on the outer object and everything visible under Visual, which is
// the part handed over as mt_trans, so moving or scaling the visual leaves the touch area in
// place.
C_BonusWindow* dayTile(World& w, Object* panel, int day, Vec2 pos) {
  bool wide = day == kGiftDays - 1;
  const std::string t = wide ? "tile7" : "tile";
  const float width = wide ? 1.10f : 0.52f, height = 0.66f;
  Object* o = w.create(std::string("Day_") + std::to_string(day + 1), panel);
  o->transform().setLocalPosition({pos.x, pos.y, -0.05f});
  Object* visual = w.create("Visual", o);
  auto* tile = o->add<C_BonusWindow>();
  // The day is cast straight to the enum, so the values 0 to 6 of E_Gift have to keep meaning the
  // seven days in order.
  tile->e_enum = E_Gift(day);
  tile->mt_trans = visual;
  auto* col = o->add<BoxCollider2D>();
  col->size = {width, height};
  tile->mc_collider = col;
  tile->ms_name = kDayNames[day];
  // Both tile pictures are kept for switching at run time; the Tile renderer below starts with the
  // second one.
  tile->ms_sprite = {pic(t + "_0"), pic(t + "_1")};

  // Glow behind the tile while its gift can be collected: a halo, turning rays, a light band on it.
  Object* light = w.create("Light", visual);
  // Larger z lies further back here: the glow sits at 0.02 behind the tile, its halo another 0.01
  // behind the rays. Grouping both under Light lets one object switch them together.
  light->transform().setLocalPosition({0, 0, 0.02f});
  sprite(w, light, "Halo", "glow", {0, 0, 0.01f}, wide ? 1.5f : 0.85f);
  SpriteRenderer* rays = sprite(w, light, "Rays", "rays", {0, 0.05f, 0}, wide ? 1.1f : 0.75f);
  rays->object().add<C_ShineGift>()->m_speed = 18;
  tile->mg_light = light;
  tile->ms_sr = sprite(w, visual, "Tile", t + "_1", {0, 0, 0});
  // The light band is drawn only where this mask covers it, so its picture can pass the tile's
  // edge without showing outside the rounded shape.
  Object* maskObj = w.create("Mask", visual);
  auto* mask = maskObj->add<SpriteMask>();
  mask->sprite = pic(t + "_mask");
  tile->ms_mask = mask;
  SpriteRenderer* band = sprite(w, visual, "Band", t + "_shine", {0, 0, -0.01f});
  band->maskInteraction = MaskInteraction::visibleInsideMask;

  // The day's small box, breathing; a held picture so the breathing scale stays its own.
  Object* holder = w.create("Gift", visual);
  holder->transform().setLocalPosition({0, wide ? 0.09f : 0.07f, -0.02f});
  tile->c_gifts.push_back(holder->add<C_GiftsWait>());
  sprite(w, holder, "Picture", "mini_" + std::to_string(day), {0, 0, 0}, wide ? 0.46f : 0.42f);

  // Placed 0.09 in from the tile's top right corner: (0.17, 0.24) on a narrow tile and (0.46,
  // 0.24) on the wide one.
  Object* check = &sprite(w, visual, "Check", "check", {width * 0.5f - 0.09f, height * 0.5f - 0.09f, -0.04f}, 0.85f)->object();
  tile->mt_check = check;

  // Wait and Done are separate children, and the label is a sibling of both, so hiding either of
  // them leaves the text on show.
  Object* progressObj = w.create("Progress", visual);
  progressObj->transform().setLocalPosition({0, 0, -0.03f});
  auto* progress = progressObj->add<C_ProgressGift>();
  Object* done = &sprite(w, progressObj, "Done", "label_plate", {0, -0.235f, 0.005f})->object();
  progress->mg_done = done;
  Object* wait = w.create("Wait", progressObj);
  wait->transform().setLocalPosition({0, -0.135f, 0});
  sprite(w, wait, "Track", "bar_back", {0, 0, 0.005f});
  auto* barMask = w.create("BarMask", wait)->add<SpriteMask>();
  barMask->sprite = pic("bar_mask");
  // The bar starts 0.2 to the left and is visible only inside BarMask. Moving its object, kept as
  // mt_progress, along x changes how much of it shows, with no need to stretch the picture.
  SpriteRenderer* bar = sprite(w, wait, "Bar", "bar", {-0.2f, 0, 0});
  bar->maskInteraction = MaskInteraction::visibleInsideMask;
  progress->mg_progress = wait;
  progress->mt_progress = &bar->object();
  progress->ms_mask = barMask;
  progress->mt_text = text(w, progressObj, "Text", kDayNames[day], {0, -0.235f, -0.005f}, 10);
  tile->c_progress = progress;
  return tile;
}

// The window sits at z -8, in front of the start level, and the opening scene at -9 lies in front
// of it. The dimmer is a child of the window rather than of the panel, so moving or scaling the
// panel doesn't disturb the dark background.
C_GiftWindow* buildWindow(World& w, Object* root) {
  Object* o = w.create("Window", root);
  o->transform().setLocalPosition({0, 0, -8});
  auto* window = o->add<C_GiftWindow>();
  window->ms_back = dimmer(w, o);
  Object* panel = w.create("Panel", o);
  panel->transform().setLocalPosition({0, -0.03f, -0.1f});
  window->mt_window = panel;
  sprite(w, panel, "Picture", "panel", {0, 0, 0});
  sprite(w, panel, "Ribbon", "ribbon", {0, 0.88f, -0.01f}, 1.25f);
  text(w, panel, "Title", "Daily gifts", {0, 0.895f, -0.02f}, 15, Color::rgb(0xFFFFFF));
  // Columns are 0.58 apart. The wide last tile is centred at 0.58, midway between the columns at
  // 0.29 and 0.87; with its width of 1.10 it runs from 0.03 to 1.13, exactly the outer edges of
  // the two tiles above.
  const Vec2 places[kGiftDays] = {{-0.87f, 0.27f}, {-0.29f, 0.27f}, {0.29f, 0.27f}, {0.87f, 0.27f},
                                  {-0.87f, -0.47f}, {-0.29f, -0.47f}, {0.58f, -0.47f}};
  // Tiles are added in day order, so c_bonus[d] is day d. The close button follows them at index
  // 7; putting anything before the tiles would shift that match.
  for (int d = 0; d < kGiftDays; ++d) window->c_bonus.push_back(dayTile(w, panel, d, places[d]));
  window->c_bonus.push_back(closeButton(w, panel, {1.16f, 0.84f, -0.05f}, 0.26f));
  return window;
}

// Emits one burst and nothing more: the steady rate is zero and looping is off. Speeds run from 60
// percent of the given value up to it, so 2.4 gives 1.44 to 2.4. World space lets flying particles
// keep their path when the parent moves.
ParticleSystem* burst(World& w, Object* parent, const char* name, const char* picture, int count, float speed) {
  Object* o = w.create(name, parent);
  auto* p = o->add<ParticleSystem>();
  p->sprite = assets().sprite(picture);
  p->space = SimulationSpace::world;
  p->looping = false;
  p->duration = 1.2f;
  p->emission.rateOverTime = 0;
  p->emission.bursts = {Burst{0, count, 1, 0.1f}};
  p->startLifetime = {0.8f, 1.4f};
  p->startSpeed = {speed * 0.6f, speed};
  p->startSize = {0.05f, 0.1f};
  p->startRotation = {0, 360};
  p->angularVelocity = {-200, 200};
  p->gravity = {0, -1.8f, 0};
  p->shape.direction = {0, 1};
  p->shape.spread = 60;
  p->startColors = {Color::rgb(0xFF5C93), Color::rgb(0xFFB21E), Color::rgb(0x9B5CF0), Color::rgb(0x21C4A8),
                    Color::rgb(0x3F8CFF)};
  p->colorOverLifetime.keys = {{0.f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
  p->stopAction = StopAction::hide;
  return p;
}

// Assembles the scene where a box opens and three pictures come out. The box, its effects and the
// pictures share the scaled stage; the dimmer, the shine and the close button stay outside it and
// keep their own sizes.
C_GetGift* buildGetGift(World& w, Object* root) {
  Object* o = w.create("GetGift", root);
  o->transform().setLocalPosition({0, 0, -9});
  auto* get = o->add<C_GetGift>();
  get->ms_bg = dimmer(w, o);
  SpriteRenderer* shine = sprite(w, o, "Shine", "shine", {0, 0.4f, -0.05f}, 0.85f);
  shine->object().add<C_ShineGift>()->m_speed = 22;

  // The stage is scaled up as a whole; the box's own motions are in its local units.
  Object* stage = w.create("Stage", o);
  stage->transform().setLocalPosition({0, -0.08f, -0.1f});
  stage->transform().setLocalScale({1.25f, 1.25f, 1});
  Object* pictures = w.create("Pictures", stage);
  pictures->transform().setLocalPosition({0, 0.6f, 0.02f});
  // Each entry packs x, y and a rotation in degrees, not a 3D point. The outer pictures rest lower
  // and tilt 12 degrees in opposite directions.
  const Vec3 rest[3] = {{-0.62f, -0.18f, 12}, {0, -0.02f, 0}, {0.62f, -0.18f, -12}};
  for (int i = 0; i < 3; ++i) {
    Object* p = w.create("Picture" + std::to_string(i), pictures);
    auto* m = p->add<C_ImageGiftMuve>();
    m->mt_trans = p;
    m->m_posDone = {rest[i].x, rest[i].y};
    m->m_rotate = rest[i].z;
    // The heart is just a starting picture; the items for each day are stored in c_info below.
    m->ms_sr = sprite(w, p, "Picture", "item_heart", {0, 0, 0}, 1.15f);
    get->c_image.push_back(m);
  }

  Object* boxObj = w.create("Box", stage);
  boxObj->transform().setLocalPosition({0, 0, -0.05f});
  auto* box = boxObj->add<C_GiftBox>();
  get->c_box = box;
  // The lid is a child of the body and follows its motion, while the collider stays on the outer
  // Box object. Neither renderer gets a sprite here, since the pictures differ by day and are
  // listed in c_info.
  Object* body = w.create("Body", boxObj);
  box->mt_trans = body;
  box->ms_bottom = body->add<SpriteRenderer>();
  Object* lid = w.create("Lid", body);
  box->mt_transTop = lid;
  box->ms_top = lid->add<SpriteRenderer>();
  auto* col = boxObj->add<BoxCollider2D>();
  col->size = {0.75f, 0.85f};
  col->offset = {0, -0.05f};
  box->mc_collider = col;
  Object* fx = w.create("Effects", stage);
  fx->transform().setLocalPosition({0, 0.1f, -0.3f});
  box->mg_particle = {&burst(w, fx, "Confetti", "game/fx/confetti", 46, 2.4f)->object(),
                      &burst(w, fx, "Sparkles", "game/fx/sparkle", 26, 1.4f)->object()};

  // Filled in day order, so c_info[d] holds day d's lid, box and three items, the items in the
  // same order as kDayItems.
  for (int d = 0; d < kGiftDays; ++d) {
    S_GiftSpriteInfo info;
    info.ms_nameGroup = kDayNames[d];
    info.ms_boxTop = pic("lid_" + std::to_string(d));
    info.ms_boxBottom = pic("box_" + std::to_string(d));
    for (const char* item : kDayItems[d]) info.ms_imageSprite.push_back(pic(std::string("item_") + item));
    get->c_info.push_back(std::move(info));
  }
  get->c_button = closeButton(w, o, {1.05f, 0.78f, -0.4f}, 0.32f);
  return get;
}

// Adds a plate and a text under the HUD button's icon and hands them to the button. Without an
// icon they hang from the button object itself.
void buildCountdown(World& w, C_GiftButtonTimer* button) {
  // The countdown hangs under the icon, so it pops in and out with it; icon units are its picture's.
  Object* icon = button->mt_trans;
  // The icon's scale at this moment is divided out, so the plate and text keep their normal size.
  // With a scale of 0.5 the offset becomes -0.4 and the local scale 2, which gives -0.2 and 1 on
  // screen units of the icon's parent. Zero or negative scales are replaced by 1 to avoid dividing
  // by zero.
  float s = icon ? icon->transform().localScale().x : 1;
  if (s <= 0) s = 1;
  Object* o = w.create("Countdown", icon ? icon : &button->object());
  o->transform().setLocalPosition({0, -0.2f / s, -0.01f});
  o->transform().setLocalScale({1 / s, 1 / s, 1});
  sprite(w, o, "Plate", "timer_plate", {0, 0, 0.005f}, 1.0f);
  button->mt_text = text(w, o, "Text", "00:00:00", {0, 0, -0.005f}, 10);
  button->mg_progress = o;
}

}  // namespace

C_GiftController* buildGifts(World& w, Object* game, C_GameManenger* manager, Object* startLevel,
                             C_GiftButtonTimer* button) {
  // An offset of zero counts as not set. This runs before the controller is created, so the moved
  // clock is already in place for it.
  if (int64_t offset = config().getInt("gifts.clock_offset", 0)) {
    C_GiftController::setClockOffset(offset);
    logInfo("gifts: the clock is moved by %lld s", (long long)offset);
  }
  auto* gift = w.create("Gifts", game)->add<C_GiftController>();
  gift->m_openAtStart = config().getBool("gifts.open_at_start", true);
  // The windows belong to the start level: a level change hides them with it.
  Object* windows = w.create("Gifts", startLevel ? startLevel : game);
  gift->c_window = buildWindow(w, windows);
  gift->c_getGift = buildGetGift(w, windows);
  // The button is optional; the windows and hooks work without it, and just the countdown is left
  // out.
  if (button) buildCountdown(w, button);

  manager->c_gift = gift;
  // Nothing is initialised here; f_Init runs when the manager calls this. The lambda holds a plain
  // pointer, so the controller must still exist at that time.
  manager->initGift = [gift] { gift->f_Init(); };
  auto& seams = C_MG_Start::seams();
  // The calendar opens by itself only if the configuration allows it and both kept() and
  // f_CheckDone() agree. The checks stop at the first false, so f_CheckDone() isn't called when
  // opening at start is off.
  seams.giftCheckDone = [] {
    C_GiftController* g = C_GiftController::_get;
    return g && g->m_openAtStart && g->kept() && g->f_CheckDone();
  };
  seams.giftActivWindow = [](bool a) {
    if (C_GiftController::_get) C_GiftController::_get->f_ActivWindow(a);
  };
  seams.giftInitWindow = [] {
    if (C_GiftController::_get) C_GiftController::_get->f_InitWindow();
  };
  // True for ids 1 to 6 whose gift isn't done. Id 0, the first day, gives false, and so does 7 or
  // more.
  seams.giftButtonDue = [] {
    if (!C_GiftController::_get) return false;
    S_GiftsInfoBlock g = C_GiftController::_get->f_GetGift();
    return g.m_id >= 1 && g.m_id < kGiftDays && !g.m_giftsDone;
  };
  // Without a controller the caller gets a default-constructed block, so it needs no null check of
  // its own.
  giftSchedule() = [] { return C_GiftController::_get ? C_GiftController::_get->f_GetGift() : S_GiftsInfoBlock{}; };
  C_UI::hooks().giftWindow = [] {
    // With nothing left to open the calendar stays shut; the press must not leave input locked.
    if (C_GiftController::_get && C_GiftController::_get->f_CheckDone())
      C_GiftController::_get->f_ActivWindow(true);
    else
      C_TouchController::f_DoneTouch(true);
  };
  return gift;
}

}  // namespace scenes
