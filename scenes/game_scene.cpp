/*
 * Assembles the whole game scene in code and prepares the pictures it needs. prepareGame is called
 * repeatedly until it returns true; buildGame then creates the object tree under one inactive
 * root, wires it through raw pointers and activates the root as its last step. The order of
 * building follows the dependencies: the HUD comes before the levels that take its buttons, the
 * levels before the hand and photo code that connects to them. The manager ends up holding
 * pointers to the levels, HUD, fader, help, effects, saved progress and sound, through which the
 * parts reach each other.
 */
#include "scenes/game_scene.h"

#include <cstdio>
#include <string>

#include "game/album/c_mg_albom.h"
#include "game/album/c_photo.h"
#include "game/flow/c_button.h"
#include "game/flow/c_fader.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_help.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/care/c_clear_window.h"
#include "game/care/c_mg_clear_hand.h"
#include "game/flow/minimal_levels.h"
#include "game/gifts/c_gift_button_timer.h"
#include "game/hand/c_button_arrow.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_mg_start.h"
#include "game/styling/c_mg_finger.h"
#include "platform/anim/particles.h"
#include "platform/audio/audio.h"
#include "platform/audio/music_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "scenes/album_level.h"
#include "scenes/choise_finger_level.h"
#include "scenes/clear_hand_level.h"
#include "scenes/gift_windows.h"
#include "scenes/hand_model.h"
#include "scenes/start_level.h"
#include "scenes/work_finger_level.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

constexpr float kButtonSize = 0.25f;
const Color kText = Color::rgb(0x5A3D6B);

// A sprite scaled to a world width (its height follows the picture's aspect).
SpriteRenderer* addSprite(Object* o, const std::string& name, float width, float z = 0) {
  auto* r = o->add<SpriteRenderer>();
  r->sprite = assets().sprite(name);
  // A missing picture or one of zero width leaves the scale alone, which also avoids dividing by
  // zero. Otherwise one factor serves both axes: a picture 2 units wide asked to be 0.25 wide gets
  // 0.125.
  if (r->sprite && r->sprite->size().x > 0) {
    float s = width / r->sprite->size().x;
    o->transform().setLocalScale({s, s, 1});
  }
  // Only z is replaced, so a position set before this call keeps its x and y.
  Vec3 p = o->transform().localPosition();
  o->transform().setLocalPosition({p.x, p.y, z});
  return r;
}

TextMesh* addText(World& w, Object* parent, const std::string& name, const std::string& text, Vec3 pos, int size) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  auto* t = o->add<TextMesh>();
  t->setText(text);
  t->fontSize = size;
  t->color = kText;
  return t;
}

// Makes a hidden HUD button out of two objects: the outer one carries the collider and the button
// component, the child carries the picture. The scale that fits the picture is set on the child
// alone, so the collider's size stays in the anchor's units. Button may be a subclass of C_Button
// that needs extra wiring by the caller. The object and its picture are both named by
// buttonName(id), so a new id needs a picture of that name under game/hud.
template <class Button = C_Button>
Button* addButton(World& w, Object* anchor, E_Button id, Vec2 offset) {
  Object* b = w.create(buttonName(id), anchor);
  b->setActive(false);  // buttons pop in when a level asks for them
  b->transform().setLocalPosition({offset.x, offset.y, -2});
  Object* icon = w.create("Icon", b);
  addSprite(icon, std::string("game/hud/") + buttonName(id), kButtonSize);
  auto* col = b->add<BoxCollider2D>();
  // The touch area is a tenth larger than the icon: 0.25 * 1.1 = 0.275 units a side.
  col->size = {kButtonSize * 1.1f, kButtonSize * 1.1f};
  auto* button = b->add<Button>();
  button->e_enum = id;
  button->mt_trans = icon;
  button->mc_collider = col;
  return button;
}

ParticleSystem* addEffect(World& w, Object* parent, const std::string& name, const std::string& sprite) {
  Object* o = w.create(name, parent);
  auto* p = o->add<ParticleSystem>();
  p->sprite = assets().sprite(sprite);
  // Simulated in world space, so particles already emitted do not follow an emitter that moves, as
  // the finger trail does.
  p->space = SimulationSpace::world;
  return p;
}

// A stand-in level: a title and a tappable placeholder that asks for the next level.
template <class Level>
Level* addLevel(World& w, Object* levels, const char* name, const char* title, int music,
                std::vector<E_Button> buttons, const char* target, E_Levels next, Color color) {
  Object* root = w.create(name, levels);
  root->setActive(false);  // levels show only through the manager
  auto* level = root->add<Level>();
  level->m_music = music;
  level->m_buttons = std::move(buttons);
  addText(w, root, "Title", title, {0, 0.62f, -1}, 22);
  if (target) {
    Object* t = w.create(target, root);
    t->transform().setLocalPosition({0, -0.1f, -1});
    auto* r = t->add<SpriteRenderer>();
    r->sprite = assets().sprite("showcase/panel");
    r->drawMode = DrawMode::sliced;
    r->size = {0.8f, 0.7f};
    r->color = color;
    auto* col = t->add<BoxCollider2D>();
    col->size = r->size;
    auto* tap = t->add<C_TapAction>();
    tap->m_action = [next] { C_GameManenger::f_ChoiseLevel(next); };
    addText(w, t, "Label", target, {0, 0, -0.1f}, 16);
    addText(w, root, "Hint", std::string("Tap: ") + target, {0, -0.72f, -1}, 12);
  }
  return level;
}

// fmt must hold exactly one int conversion: "click/click_%02d" with 3 gives "click/click_03". A
// name longer than 63 characters would be cut off by the buffer.
AudioClipPtr sound(const char* fmt, int id) {
  char name[64];
  std::snprintf(name, sizeof name, fmt, id);
  return audio().clip(name);
}

// Main-thread time a frame may spend uploading prepared pictures.
constexpr double kUploadBudget = 0.004;

}  // namespace

// The static is built on the first call and lives to the end of the program, so callers may keep
// the reference.
const std::vector<std::string>& gamePictures() {
  static const std::vector<std::string> pictures{"game", "anim", "showcase/panel"};
  return pictures;
}

// Each call does a slice of the work and returns false while some is left. Uploading gets up to
// 0.004 s a call, which keeps frames short, and the blank layers are begun only once every upload
// is done.
bool prepareGame() {
  assets().preload(gamePictures());
  if (!assets().uploadPreloaded(kUploadBudget)) return false;
  BlankLayers::prepare();
  return BlankLayers::ready();
}

void buildGame(World& w) {
  // Built under an inactive root so every component is wired before it wakes.
  Object* game = w.create("Game");
  game->setActive(false);

  Object* camObj = w.create("Camera", game);
  camObj->transform().setLocalPosition({0, 0, -10});
  auto* camera = camObj->add<Camera>();
  // With a half-height of 1 the view runs from y -1 to 1, and the offsets below are in these
  // units. The camera sits at z -10, so smaller z values are nearer to the viewer.
  camera->orthoSize = 1;
  camera->depth = 0;
  // A mask of the single bit for layer 0: objects on the service layer are not drawn by this
  // camera.
  camera->layerMask = 1u << kGameLayer;
  camera->background = Color::rgb(0xFDE7F0);

  Object* salon = w.create("Salon", game);
  addSprite(salon, "game/salon/backdrop", 4.8f, 20);

  // HUD: top row under the screen's top edge, bottom buttons clear of a bottom banner (8 % of the height).
  Object* uiObj = w.create("UI", game);
  auto* ui = uiObj->add<C_UI>();
  ui->mc_camera = camera;
  ui->mt_leftAnchor = w.create("LeftAnchor", uiObj);
  ui->mt_rightAnchor = w.create("RightAnchor", uiObj);
  Object* center = w.create("Center", uiObj);
  Object* L = ui->mt_leftAnchor;
  Object* R = ui->mt_rightAnchor;
  // Distances inwards from the side anchors, negated for the right one. The top row reaches 0.84 +
  // 0.125 = 0.965, just under the edge at 1. The bottom buttons end at -0.62 - 0.125 = -0.745,
  // above a banner that covers -1 to -0.84.
  const float top = 0.84f, col1 = 0.17f, col2 = 0.46f;
  ui->c_button[size_t(E_Button::quit)] = addButton(w, L, E_Button::quit, {col1, top});
  ui->c_button[size_t(E_Button::settings)] = addButton(w, L, E_Button::settings, {col2, top});
  // The arrows are kept in variables of their own type because the start level is handed them
  // further down.
  auto* arrowLeft = addButton<C_ButtonArrow>(w, L, E_Button::arrowLeft, {col1, -0.05f});
  auto* arrowRight = addButton<C_ButtonArrow>(w, R, E_Button::arrowRight, {-col1, -0.05f});
  for (C_ButtonArrow* a : {arrowLeft, arrowRight}) {
    // The arrow to move is the icon child, not the button object, so the collider is not part of
    // what moves.
    a->mt_arrow = a->mt_trans;
    a->m_wiggleOnShow = true;  // the arrows beckon while the start screen waits
  }
  ui->c_button[size_t(E_Button::arrowLeft)] = arrowLeft;
  ui->c_button[size_t(E_Button::arrowRight)] = arrowRight;
  // These three buttons share one place, so a level should ask for no more than one of them at a
  // time; two would lie on top of each other.
  ui->c_button[size_t(E_Button::albom)] = addButton(w, R, E_Button::albom, {-col1, top});
  ui->c_button[size_t(E_Button::backStart)] = addButton(w, R, E_Button::backStart, {-col1, top});
  ui->c_button[size_t(E_Button::backHand)] = addButton(w, R, E_Button::backHand, {-col1, top});
  auto* giftButton = addButton<C_GiftButtonTimer>(w, R, E_Button::gift, {-col2, top});
  ui->c_button[size_t(E_Button::gift)] = giftButton;
  ui->c_button[size_t(E_Button::nextChoiseNail)] = addNextChoiseNailButton(w, R, {-col1, -0.62f});
  ui->c_button[size_t(E_Button::delite)] = addButton(w, center, E_Button::delite, {-0.2f, -0.62f});
  ui->c_button[size_t(E_Button::save)] = addButton(w, center, E_Button::save, {0.2f, -0.62f});

  Object* touchObj = w.create("Touch", game);
  touchObj->add<C_TouchController>();

  // Levels, in E_Levels order.
  Object* levels = w.create("Levels", game);
  auto* manager = w.create("GameManenger", game)->add<C_GameManenger>();
  // The index in a_levels must equal the E_Levels value: the script host compares a_levels[i] with
  // the level in use and names it as E_Levels(i). Slots 0 to 4 are filled out of order below
  // because the builders depend on one another.
  C_MG_Start* start = buildStartLevel(w, levels, arrowLeft, arrowRight);
  start->c_giftButton = ui->c_button[size_t(E_Button::gift)];
  manager->a_levels[0] = start;
  C_MG_ClearHand* clearHand = buildClearHandLevel(w, levels);
  C_MG_ChoiseFinger* choiseFinger = buildChoiseFingerLevel(w, levels);
  manager->a_levels[1] = clearHand;
  manager->a_levels[2] = choiseFinger;
  C_MG_Albom* albom = buildAlbomLevel(w, levels);
  manager->a_levels[4] = albom;
  manager->c_ui = ui;
  // The hand model is shared: the cleaning and finger choosing levels are connected to it after
  // they exist, while the work finger level takes it when it is built. Hence this place between
  // them.
  HandModel handModel = buildHandModel(w, game);
  manager->c_characterController = handModel.model;
  connectHand(clearHand, choiseFinger, handModel.hand);
  dressChoiseFingerLevel(w, choiseFinger, handModel);
  C_MG_Finger* workFinger = buildWorkFingerLevel(w, levels, handModel);
  manager->a_levels[3] = workFinger;
  // The photo needs the HUD and the album, and is then connected to both finger levels, so it
  // comes after all of them.
  C_Photo* photo = buildPhoto(w, game, ui, albom);
  connectChoiseFingerPhoto(choiseFinger, handModel, photo);
  wireWorkFingerPhoto(photo, workFinger);
  manager->c_photo = photo;
  // The lambda keeps a plain pointer, so the photo object has to live as long as the manager may
  // call it.
  manager->initPhoto = [photo] { photo->f_Init(); };
  buildGifts(w, game, manager, &start->object(), giftButton);

  // Fader cover: in front of everything the game camera shows.
  Object* faderObj = w.create("Fader", game);
  auto* fader = faderObj->add<C_Fader>();
  Object* cover = w.create("Cover", faderObj);
  cover->setActive(false);
  auto* coverRen = cover->add<SpriteRenderer>();
  coverRen->sprite = assets().sprite("game/ui/white");
  if (coverRen->sprite) {
    Vec2 s = coverRen->sprite->size();
    // Dividing by the picture's own size makes the cover 6 by 2.4 units whatever picture is used.
    // The view is 2 units high, which leaves 0.2 to spare above and below, and the width is enough
    // for screens up to 3:1.
    cover->transform().setLocalScale({6.f / s.x, 2.4f / s.y, 1});
  }
  cover->transform().setLocalPosition({0, 0, -50});
  // Starts fully transparent, so activating the cover does not flash before the fader sets a
  // colour.
  coverRen->color = {0, 0, 0, 0};
  fader->m_spRen = coverRen;
  fader->ac_color = Curve{{0.f, 0.f}, {1.f, 1.f}};
  manager->c_fader = fader;

  // Help arrows: the help object sits at the origin so world y equals local y.
  Object* helpObj = w.create("Help", game);
  helpObj->transform().setLocalPosition({0, 0, -4});
  auto* help = helpObj->add<C_Help>();
  // A fixed set of six hidden arrows, made once and reused, rather than created when help is
  // needed.
  for (int i = 0; i < 6; ++i) {
    Object* a = w.create("Arrow" + std::to_string(i), helpObj);
    addSprite(a, "game/ui/helpArrow", 0.16f, 0);
    a->setActive(false);
    help->mt_arrow.push_back(a);
  }
  manager->c_help = help;

  // Effects.
  Object* fx = w.create("Effects", game);
  fx->transform().setLocalPosition({0, 0, -6});
  auto* particle = fx->add<C_Particle>();
  auto* burst = addEffect(w, fx, "ClickBurst", "game/fx/sparkle");
  burst->looping = false;
  burst->duration = 0.6f;
  // No steady emission: the particles come from the burst entry alone. The same holds for the win
  // and finger bursts.
  burst->emission.rateOverTime = 0;
  burst->emission.bursts = {Burst{0, 14, 1, 0.1f}};
  burst->startLifetime = {0.35f, 0.6f};
  burst->startSpeed = {0.6f, 1.2f};
  burst->startSize = {0.04f, 0.08f};
  burst->startColors = {Color::rgb(0xFF5C93), Color::rgb(0xFFB21E), Color::rgb(0x9B5CF0), Color::rgb(0x21C4A8)};
  burst->colorOverLifetime.keys = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
  // The object hides when the effect stops rather than going away, because the pointer stored
  // below is used again for the next click.
  burst->stopAction = StopAction::hide;
  particle->mg_particleClik = &burst->object();
  // Two mirrored fountains of confetti. Side 0 stands at x -1.2 and leans right by 0.35, side 1 at
  // 1.2 and leans left. Both start at y -1.05, just below the view. A piece flying straight up at
  // 2.6 against a gravity of 2.2 rises 2.6 * 2.6 / 4.4, about 1.5 units, to y 0.49 before it
  // falls.
  for (int side = 0; side < 2; ++side) {
    auto* win = addEffect(w, fx, side ? "Win1" : "Win0", "game/fx/confetti");
    win->object().transform().setLocalPosition({side ? 1.2f : -1.2f, -1.05f, 0});
    win->looping = false;
    win->duration = 1.2f;
    win->emission.rateOverTime = 0;
    win->emission.bursts = {Burst{0, 40, 2, 0.25f}};
    win->startLifetime = {1.2f, 1.8f};
    win->startSpeed = {1.6f, 2.6f};
    win->startSize = {0.05f, 0.09f};
    win->startRotation = {0, 360};
    win->angularVelocity = {-180, 180};
    win->gravity = {0, -2.2f, 0};
    win->shape.direction = {side ? -0.35f : 0.35f, 1};
    win->shape.spread = 25;
    win->startColors = {Color::rgb(0xFF5C93), Color::rgb(0xFFB21E), Color::rgb(0x9B5CF0), Color::rgb(0x21C4A8),
                        Color::rgb(0x3F8CFF)};
    win->stopAction = StopAction::hide;
    (side ? particle->mg_particleWin_1 : particle->mg_particleWin_0) = &win->object();
  }
  manager->c_particle = particle;

  // Both finger effects hang under one object, so moving that object carries the burst and the
  // trail emitter together.
  Object* finger = w.create("FingerFx", fx);
  auto* muve = finger->add<C_ParticleMuve>();
  const std::vector<Color> sparkleColours = {Color::rgb(0xFF5C93), Color::rgb(0x9B5CF0), Color::rgb(0xFFB21E),
                                             Color::rgb(0x3F8CFF)};
  auto* fingerBurst = addEffect(w, finger, "Burst", "game/fx/sparkle");
  fingerBurst->looping = false;
  fingerBurst->duration = 0.1f;
  fingerBurst->emission.rateOverTime = 0;
  fingerBurst->emission.bursts = {Burst{0, 12, 1, 0.1f}};
  fingerBurst->startLifetime = {0.2f, 0.35f};
  fingerBurst->startSpeed = {0.6f, 1.1f};
  fingerBurst->startSize = {0.05f, 0.09f};
  fingerBurst->startRotation = {0, 90};
  fingerBurst->startColors = sparkleColours;
  fingerBurst->colorOverLifetime.keys = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
  fingerBurst->sizeOverLifetime = Curve{{0.f, 1.f}, {1.f, 0.4f}};
  fingerBurst->stopAction = StopAction::hide;
  auto* trail = addEffect(w, finger, "Trail", "game/fx/sparkle");
  // Unlike the bursts, the trail emits steadily: 60 a second, each living 0.35 to 0.55 s, keeps
  // about 21 to 33 sparkles alive.
  trail->emission.rateOverTime = 60;
  trail->startLifetime = {0.35f, 0.55f};
  trail->startSpeed = {0.02f, 0.12f};
  trail->startSize = {0.06f, 0.1f};
  trail->startRotation = {0, 90};
  trail->startColors = sparkleColours;
  trail->colorOverLifetime.keys = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
  trail->sizeOverLifetime = Curve{{0.f, 1.f}, {1.f, 0.3f}};
  muve->mg_clik = &fingerBurst->object();
  muve->mg_muve = &trail->object();
  manager->c_particleMuve = muve;

  // Saved progress and sound.
  manager->c_playerPrefs = w.create("PlayerPrefs", game)->add<C_PlayerPrefs>();
  Object* soundObj = w.create("Sound", game);
  auto* snd = soundObj->add<C_Sound>();
  // Captures by reference, so the helper is fit for use inside this function only.
  auto source = [&](const char* name) { return w.create(name, soundObj)->add<AudioSource>(); };
  snd->ma_bg = w.create("Music", soundObj)->add<MusicSource>();
  snd->ma_bg->loop = true;
  snd->ma_bg->setVolume(0.55f);
  snd->ma_clik = source("Click");
  snd->ma_clik_2 = source("Click2");
  snd->ma_character = source("Voice");
  snd->ma_loop = source("Loop");
  snd->ma_loop->loop = true;
  // In these banks the position in the vector is the number in the file name. Each result is
  // pushed whatever the lookup returned, so one absent clip does not shift those after it.
  for (int i = 0; i < 4; ++i) snd->ma_bgClip.push_back(audio().musicTrack("music/track_" + std::to_string(i)));
  for (int i = 0; i < 19; ++i) snd->ma_clikClip.push_back(sound("click/click_%02d", i));
  for (int i = 0; i < 5; ++i) snd->ma_loopClip.push_back(sound("loop/loop_%d", i));
  // sets and labels run in parallel: entry s of one belongs to entry s of the other. A new
  // language needs an entry in both, a larger loop bound and all 14 voice files.
  static const char* sets[] = {"en", "ru", "uk", "es", "de"};
  static const char* labels[] = {"English", "Russian", "Ukrainian", "Spanish", "German"};
  for (int s = 0; s < 5; ++s) {
    S_CharacterSound set;
    set.ms_launge = labels[s];
    // The conversion stays in the string for sound() to fill in: "voice/en/voice_%02d" with 7
    // gives "voice/en/voice_07".
    std::string fmt = std::string("voice/") + sets[s] + "/voice_%02d";
    for (int i = 0; i < 14; ++i) set.ma_characterClip.push_back(sound(fmt.c_str(), i));
    snd->s_sound.push_back(std::move(set));
  }
  manager->c_sound = snd;

  // Has to stay last: this wakes the components, and they may rely on every pointer set above.
  game->setActive(true);
}

}  // namespace scenes
