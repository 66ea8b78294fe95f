/*
 * Builds the object trees of the quit dialog, the rate dialog and the settings screen, and
 * connects their parts to the service layer's layout components. Small helpers make a placed node,
 * a picture, a text or a button; the three top builders combine them and fill the layouts' fields,
 * which is how later code reaches the objects. The settings screen is the largest: its tabs are
 * made before its frames, because frames are given the tab they belong to. registerServiceDialogs
 * puts the builders under their resource paths.
 */
#include "scenes/service_dialogs.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/settings/frame_legal.h"
#include "service/settings/frame_parent_control.h"
#include "service/settings/frame_settings_language.h"
#include "service/settings/frames.h"
#include "service/ui/button_dialog.h"
#include "service/ui/layout_app_quit.h"
#include "service/ui/layout_rate_app.h"
#include "service/ui/layout_settings.h"

namespace scenes {
namespace {

using namespace eng;
namespace UI = Tarn::SDK::UI;
using UI::EButtonSettings;

// The service layer's palette.
constexpr Color kText = Color::rgb(0x5A3D6B);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPanel = Color::rgb(0xFFF7FB);
constexpr Color kBackground = Color::rgb(0xF3E4FA);
constexpr Color kBand = Color::rgb(0xF7B8CF);
constexpr Color kLine = Color::rgb(0x9B5CF0);
constexpr Color kPink = Color::rgb(0xFF5C93);
constexpr Color kMint = Color::rgb(0x21C4A8);
constexpr Color kSky = Color::rgb(0x3F8CFF);
constexpr Color kPeach = Color::rgb(0xFFB21E);
constexpr Color kLilac = Color::rgb(0xD9B8EE);
constexpr Color kRowBg = Color::rgb(0xFFFFFF);

Object* node(World& w, Object* parent, const char* name, Vec3 pos = {0, 0, 0}) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  return o;
}

// The picture starts without a sprite and with zero size, so whoever holds the renderer has to
// give it both before it shows. Sliced drawing lets a plate be stretched to any size without
// distorting its corners.
SpriteRenderer* image(World& w, Object* parent, const char* name, Vec3 pos, Color color) {
  auto* r = node(w, parent, name, pos)->add<SpriteRenderer>();
  r->color = color;
  r->drawMode = DrawMode::sliced;
  r->size = {0, 0};
  return r;
}

// Texts: the font size in points times characterSize / 100 gives the line height in world units.
TextMesh* text(World& w, Object* parent, const char* name, Vec3 pos, int fontSize, float characterSize, Color color,
               TextAnchor anchor = TextAnchor::middleCenter) {
  auto* t = node(w, parent, name, pos)->add<TextMesh>();
  t->fontSize = fontSize;
  t->characterSize = characterSize;
  t->color = color;
  t->anchor = anchor;
  // Lines of a longer text line up on the side the text is anchored to; any anchor other than the
  // two middle side ones gives centred lines.
  t->alignment = anchor == TextAnchor::middleLeft ? TextAlignment::left
                 : anchor == TextAnchor::middleRight ? TextAlignment::right
                                                      : TextAlignment::center;
  return t;
}

template <class B>
B* dialogButton(Object* o, UI::EButton kind) {
  // The box lands on the same object as the button but is not returned. Callers that need it fetch
  // it from the object with get, which works only after this call.
  auto* b = o->add<B>();
  b->me_button = kind;
  o->add<BoxCollider2D>();
  return b;
}

// --- quit dialog ---

Object* buildAppQuit(World& w, Object* parent) {
  Object* root = w.create("LayoutAppQuit", parent);
  auto* l = root->add<UI::LayoutAppQuit>();
  Object* fon = node(w, root, "Fon");
  auto* fonRen = fon->add<SpriteRenderer>();
  fonRen->color = {0.09f, 0.05f, 0.12f, 0.6f};
  // Picture and box are handed over as a pair, so the dimming layer can also catch taps that miss
  // the panel.
  l->mh_fon = UI::YImageWithBox(fonRen, fon->add<BoxCollider2D>());
  l->mh_spRenBg = image(w, root, "Panel", {0, 0, -0.01f}, kPanel);
  // By the rule given at text(), 55 points at this size make a line about 0.069 high, 40 points
  // 0.05 and 37 points about 0.046.
  constexpr float cs = 0.125f;
  l->mh_textTitle1 = text(w, root, "Title1", {0, 0, -0.02f}, 55, cs, kText, TextAnchor::middleLeft);
  l->mh_textTitle2 = text(w, root, "Title2", {0, 0, -0.02f}, 40, cs, kText, TextAnchor::middleLeft);
  // The two plates are pictures only. The buttons and their boxes sit on the label objects made
  // below, so the box fields have to be filled from the labels, not from the plates.
  l->mh_spRenButAppQuit = image(w, root, "QuitPlate", {0, 0, -0.01f}, kPink);
  l->mh_spRenButContinue = image(w, root, "ContinuePlate", {0, 0, -0.01f}, kMint);
  l->mh_textButAppQuit = text(w, root, "Quit", {0, 0, -0.02f}, 37, cs, kWhite, TextAnchor::middleRight);
  dialogButton<UI::ButtonDialog>(&l->mh_textButAppQuit->object(), UI::EButton::_YES);
  l->mh_boxButAppQuit = l->mh_textButAppQuit->object().get<BoxCollider2D>();
  l->mh_textButContinue = text(w, root, "Continue", {0, 0, -0.02f}, 37, cs, kWhite, TextAnchor::middleRight);
  dialogButton<UI::ButtonDialog>(&l->mh_textButContinue->object(), UI::EButton::_LAITER);
  l->mh_boxButContinue = l->mh_textButContinue->object().get<BoxCollider2D>();
  return root;
}

// --- rate dialog ---

Object* buildRateApp(World& w, Object* parent) {
  Object* root = w.create("LayoutRateApp", parent);
  auto* l = root->add<UI::LayoutRateApp>();
  // Lies 0.01 behind the panel, so the panel is drawn over it.
  auto* fon = node(w, root, "Fon", {0, 0, 0.01f})->add<SpriteRenderer>();
  fon->color = {0.09f, 0.05f, 0.12f, 0.45f};
  // Taps beside the panel stop here and reach no overlay behind the dialog.
  fon->object().add<BoxCollider2D>();
  l->mh_spRenFon = fon;
  l->mh_spRenBG = image(w, root, "Panel", {0, 0, 0}, kPanel);
  // The whole panel answers _YES. The stars get no box of their own, so a tap on one falls to the
  // panel, while the title at -0.02 and the close button at -0.04 lie nearer and carry other
  // kinds.
  dialogButton<UI::ButtonDialog>(&l->mh_spRenBG->object(), UI::EButton::_YES);
  l->mh_boxBG = l->mh_spRenBG->object().get<BoxCollider2D>();
  l->mh_spRenTitle = image(w, root, "TitleBg", {0, 0, -0.02f}, kLilac);
  dialogButton<UI::ButtonDialog>(&l->mh_spRenTitle->object(), UI::EButton::_REDIRECT);
  l->mh_boxTitle = l->mh_spRenTitle->object().get<BoxCollider2D>();
  l->mh_textTitle = text(w, root, "Title", {0, 0, -0.03f}, 40, 0.2f, kText);
  l->mh_transObjStars = node(w, root, "Stars", {0, 0, -0.02f});
  // Names count from 1 but the list from 0: Star1 is entry 0 and Star5 is entry 4. The list keeps
  // the order in which the stars are made.
  for (int k = 1; k <= 5; ++k) {
    auto* star = node(w, l->mh_transObjStars, ("Star" + std::to_string(k)).c_str())->add<SpriteRenderer>();
    l->mhl_spRenStars.push_back(star);
  }
  auto* close = node(w, root, "Close", {0, 0, -0.04f})->add<SpriteRenderer>();
  close->color = kPink;
  dialogButton<UI::ButtonDialog>(&close->object(), UI::EButton::_CANCEL);
  l->mh_spRenClose = close;
  return root;
}

// --- settings screen ---

template <class B>
B* settingButton(Object* o, EButtonSettings id) {
  // Unlike dialogButton, this adds no box: a caller that wants the object pressed adds one itself,
  // often paired with the plate. mh_trans is the button's own object, so moving or scaling it
  // takes the children along.
  auto* b = o->add<B>();
  b->me_button = id;
  b->mh_trans = o;
  return b;
}

// A row: a plate that takes presses and a centred label.
UI::ButtonSetting* row(World& w, Object* parent, const char* name, Vec3 pos, EButtonSettings id, Color plate,
                       Color label = kWhite) {
  Object* o = node(w, parent, name, pos);
  auto* b = settingButton<UI::ButtonSetting>(o, id);
  auto* ren = o->add<SpriteRenderer>();
  ren->color = plate;
  // The pair ties the press area to the plate. Neither has a size yet, so the row cannot be used
  // until one is set through the pair or its parts.
  b->mc_yIamgeWhithBox = UI::YImageWithBox(ren, o->add<BoxCollider2D>());
  b->mh_text = text(w, o, "Text", {0, 0, -0.01f}, 40, 0.22f, label);
  return b;
}

// A close button with the exit picture.
UI::ButtonSetting* closeButton(World& w, Object* parent, EButtonSettings id, Object** trans) {
  // At -0.05 the button lies in front of its sibling pictures and texts, which the callers keep
  // between 0 and -0.02.
  Object* o = node(w, parent, "Close", {0, 0, -0.05f});
  auto* b = settingButton<UI::ButtonSetting>(o, id);
  auto* ren = o->add<SpriteRenderer>();
  ren->color = kPink;
  b->mc_yIamgeWhithBox = UI::YImageWithBox(ren, o->add<BoxCollider2D>());
  // Hands the object to a frame that places the button itself; a null trans skips this.
  if (trans) *trans = o;
  return b;
}

UI::ButtonSettingSwitch* switchRow(World& w, Object* parent, const char* name, Vec3 pos, EButtonSettings id) {
  Object* o = node(w, parent, name, pos);
  auto* s = settingButton<UI::ButtonSettingSwitch>(o, id);
  auto* plate = o->add<SpriteRenderer>();
  plate->sprite = assets().sprite("tarn/rect_180_angle_34_pivol_center");
  plate->color = kRowBg;
  plate->drawMode = DrawMode::sliced;
  // Unlike row(), a switch row has a fixed size. The box below repeats the same numbers, so the
  // whole plate takes the press; change both together.
  plate->size = {0.89f, 0.2f};
  o->add<BoxCollider2D>()->size = {0.89f, 0.2f};
  s->mh_sprIcon = UI::YImage(image(w, o, "Icon", {-0.33f, 0, -0.01f}, UI::ButtonSettingSwitch::kOn));
  s->mh_text = text(w, o, "Text", {-0.22f, 0, -0.01f}, 40, 0.2f, kText, TextAnchor::middleLeft);
  Object* bg = node(w, o, "SwitchBg", {0.3f, 0, -0.01f});
  auto* bgRen = bg->add<SpriteRenderer>();
  s->mh_sprSwitchBg = UI::YImage(bgRen);
  // The point is a child of the switch background, so its x is measured from the switch's centre:
  // 0.04 here puts it right of the middle.
  s->mh_transPoint = node(w, bg, "Point", {0.04f, 0, -0.01f});
  s->mh_sprSwitchPoint = UI::YImage(s->mh_transPoint->add<SpriteRenderer>());
  return s;
}

UI::ButtonSettingFrame* tab(World& w, Object* parent, int i, EButtonSettings id) {
  Object* o = node(w, parent, ("Tab" + std::to_string(i)).c_str(), {0, 0, -0.02f});
  auto* t = settingButton<UI::ButtonSettingFrame>(o, id);
  t->mh_textName = text(w, o, "Text", {0, 0, 0}, 21, 0.3f, kSky, TextAnchor::middleLeft);
  // The text line is 21 * 0.3 / 100 = 0.063 high and centred, so it ends 0.0315 below the middle
  // and the underline runs a little under it. Its width is still zero and has to be set once the
  // name is known.
  t->mh_spRenLine = image(w, o, "Underline", {0, -0.045f, 0}, kSky);
  t->mh_boxCollider = o->add<BoxCollider2D>();
  t->mh_boxCollider->size = {0.28f, 0.12f};
  return t;
}

UI::FrameParentControl* buildGate(World& w, Object* parent) {
  Object* o = node(w, parent, "FrameParentControl", {0, 0, -0.1f});
  auto* f = o->add<UI::FrameParentControl>();
  auto* bg = image(w, o, "BgFon", {0, 0, 0}, {0.09f, 0.05f, 0.12f, 0.55f});
  f->mc_ysBgFon = UI::YImage(bg);
  f->mh_spRenBgFon = bg;
  // Slider, Move and Scale are nested so that the panel can be shifted and scaled independently:
  // Slider keeps a fixed offset, and the frame gets the other two. With -1 on both Slider and Move
  // the panel starts 2 below the frame's centre. The dark background stays outside the chain and
  // does not move with it.
  Object* slider = node(w, o, "Slider", {0, -1, -0.01f});
  f->mh_trans = node(w, slider, "Move", {0, -1, 0});
  f->mh_transScale = node(w, f->mh_trans, "Scale");
  f->mc_ysFrameBg = UI::YImage(image(w, f->mh_transScale, "Panel", {0, 0, 0}, kPanel));
  f->mh_textTitle1 = text(w, f->mh_transScale, "Title1", {0, 0.5f, -0.01f}, 60, 0.2f, kText);
  f->mh_textTitle2 = text(w, f->mh_transScale, "Title2", {0, 0.34f, -0.01f}, 40, 0.2f, kText);
  f->mh_transNumbers = node(w, f->mh_transScale, "Numbers", {0, 0.08f, -0.01f});
  f->mm_exampleBGs = UI::YImage(image(w, f->mh_transNumbers, "Bg", {0, 0, 0}, Color::rgb(0xE4F1FD)));
  f->mh_textNumber_1 = text(w, f->mh_transNumbers, "Number1", {-0.44f, 0, -0.01f}, 80, 0.25f, kText);
  // The signs never change, so they are not stored in the frame. With the three number texts they
  // stand 0.22 apart, from -0.44 to 0.44.
  text(w, f->mh_transNumbers, "Plus", {-0.22f, 0, -0.01f}, 80, 0.25f, kText)->setText("+");
  f->mh_textNumber_2 = text(w, f->mh_transNumbers, "Number2", {0, 0, -0.01f}, 80, 0.25f, kText);
  text(w, f->mh_transNumbers, "Equals", {0.22f, 0, -0.01f}, 80, 0.25f, kText)->setText("=");
  f->mh_textNumber_answer = text(w, f->mh_transNumbers, "Answer", {0.44f, 0, -0.01f}, 80, 0.25f, kPink);
  // The loop below takes one colour per button, so the array needs at least as many entries as the
  // loop has steps.
  const Color colours[] = {kPink, kMint, kSky, kPeach, kLine};
  for (int i = 0; i < 5; ++i) {
    // The x positions run -0.72, -0.36, 0, 0.36, 0.72, which centres the row. The buttons share
    // the id _NONE, so they have to be told apart by the object or by their place in the list.
    Object* b = node(w, f->mh_transScale, ("Number" + std::to_string(i)).c_str(), {-0.72f + 0.36f * float(i), -0.38f, -0.02f});
    auto* button = settingButton<UI::ButtonFrameParentControl>(b, EButtonSettings::_NONE);
    auto* ren = b->add<SpriteRenderer>();
    ren->color = colours[i];
    button->mc_ysRenBg = UI::YImageWithBox(ren, b->add<BoxCollider2D>());
    button->mh_text = text(w, b, "Text", {0, 0, -0.01f}, 80, 0.25f, kWhite);
    f->ml_butFrameParentControl.push_back(button);
  }
  f->mc_butBack = closeButton(w, f->mh_transScale, EButtonSettings::_CLOSED, &f->mh_transButBack);
  // The keys rise steeply to 0.95 at 0.6 and fall back to 0.77 at 1, so the curve does not end at
  // full value.
  f->mac_scaleHit.addKey(0, 0, 0, 3);
  f->mac_scaleHit.addKey(0.6f, 0.95f);
  f->mac_scaleHit.addKey(1, 0.77f);
  return f;
}

UI::FrameSettingsLanguage* buildLanguage(World& w, Object* parent) {
  // The page is a child of FrameSettings, itself at -0.1, so it ends up at -0.3 from the root, in
  // front of the settings rows and of the top bar at -0.03.
  Object* o = node(w, parent, "FrameSettingsLanguage", {0, 0, -0.2f});
  auto* f = o->add<UI::FrameSettingsLanguage>();
  f->mc_ysBgFon = UI::YImage(image(w, o, "BgFon", {0, 0, 0}, kBackground));
  Object* slider = node(w, o, "Slider", {0, -3, -0.01f});
  f->mh_trans = node(w, slider, "Move");
  f->mh_textTitle = text(w, f->mh_trans, "Title", {0, 1.78f, -0.01f}, 60, 0.2f, kText);
  UI::ButtonSetting* back = closeButton(w, f->mh_trans, EButtonSettings::_BACK, &f->mh_transButBack);
  // The frame refers to the same picture and box as the close button just made, so sizing them
  // through the frame also sizes the button.
  f->mc_ysButBack = back->mc_yIamgeWhithBox;
  f->mh_transListButtonsLanguages = node(w, f->mh_trans, "List", {0, 2, -0.01f});
  // A factory rather than a finished button: it makes one language button under the given list per
  // call. It captures nothing and takes the world from the list, so it stays usable after this
  // builder has returned.
  f->mc_buttonSettingsLanguage_OR = [](Object* list) {
    World& w = list->world();
    Object* b = node(w, list, "Language");
    b->setLayer(list->layer(), true);
    auto* button = settingButton<UI::ButtonSettingsLanguage>(b, EButtonSettings::_NONE);
    auto* ren = b->add<SpriteRenderer>();
    button->mh_sprBG = UI::YImageWithBox(ren, b->add<BoxCollider2D>());
    button->mh_sprFlag = node(w, b, "Flag", {-0.3f, 0, -0.01f})->add<SpriteRenderer>();
    button->m_textName = text(w, b, "Name", {-0.17f, 0, -0.01f}, 40, 0.2f, kWhite, TextAnchor::middleLeft);
    // The button took the list's layer above, before it had children, so Flag and Name have to be
    // given it here. Without this they could be left on another layer than their button.
    for (Transform* c : b->transform().children()) c->object().setLayer(list->layer(), true);
    return button;
  };
  return f;
}

UI::FrameSettings* buildSettingsFrame(World& w, Object* parent) {
  Object* o = node(w, parent, "FrameSettings", {0, 0, -0.1f});
  auto* f = o->add<UI::FrameSettings>();
  f->mh_transButtons = node(w, o, "Buttons");
  // The rows stand 0.24 apart, from 0.42 down to -0.78. The two switch rows are 0.2 high, which
  // leaves a gap of 0.04 between them.
  f->mc_butMusic = switchRow(w, f->mh_transButtons, "Music", {0, 0.42f, 0}, EButtonSettings::_SWITCH_MUSIC);
  f->mc_butSound = switchRow(w, f->mh_transButtons, "Sound", {0, 0.18f, 0}, EButtonSettings::_SWITCH_SOUND);
  UI::ButtonSetting* language = row(w, f->mh_transButtons, "Language", {0, -0.06f, 0}, EButtonSettings::_LANGUAGE, kSky);
  f->mh_butLanguageFlag = node(w, &language->object(), "Flag", {-0.33f, 0, -0.01f})->add<SpriteRenderer>();
  // Makes room for the flag on the left. The call replaces the whole position, so the depth -0.01
  // has to be repeated or the label would fall back onto the plate.
  language->mh_text->transform().setLocalPosition({0.06f, 0, -0.01f});
  f->mmh_buttons = {language,
                    row(w, f->mh_transButtons, "MoreGames", {0, -0.30f, 0}, EButtonSettings::_MORE_GAMES, kMint),
                    row(w, f->mh_transButtons, "Site", {0, -0.54f, 0}, EButtonSettings::_SITE, kLine),
                    row(w, f->mh_transButtons, "Rate", {0, -0.78f, 0}, EButtonSettings::_RATE, kPeach)};
  f->mc_frameSettingsLanguage = buildLanguage(w, o);
  return f;
}

UI::FrameLegalDetails* buildLegalDetails(World& w, Object* parent) {
  Object* o = node(w, parent, "FrameLegalDetails", {0, 0, -0.2f});
  auto* f = o->add<UI::FrameLegalDetails>();
  f->mc_ysBgFon = UI::YImage(image(w, o, "BgFon", {0, 0, 0}, kPanel));
  Object* slider = node(w, o, "Slider", {0, -3, -0.01f});
  f->mh_trans = node(w, slider, "Move");
  // The scroll area and the content are siblings: the box that takes the drag stays in place while
  // the content is moved, so the press area does not slide away with the text.
  Object* area = node(w, f->mh_trans, "ScrollArea", {0, 1, 0});
  f->mh_boxColliderScroll = area->add<BoxCollider2D>();
  auto* scroll = area->add<UI::Scroll>();
  f->mi_scroll = nullptr;
  Object* content = node(w, f->mh_trans, "Content", {0, 2, -0.01f});
  scroll->mh_transFrameLegalDetails = f->mh_trans;
  scroll->mh_transScroll = content;
  f->mh_transBody = node(w, content, "Body", {0, -0.3f, 0});
  f->mh_textBody = f->mh_transBody->add<TextMesh>();
  f->mh_textBody->color = kText;
  // Body and link are both children of the content, so they scroll together. The link's text,
  // button and box share one object, and its underline is a child that follows it.
  f->mh_transBodyLink = node(w, content, "Link", {0, 0, -0.01f});
  settingButton<UI::ButtonSetting>(f->mh_transBodyLink, EButtonSettings::_LEGAL_TO_LINK);
  f->mh_transBodyLink->add<BoxCollider2D>();
  f->mh_textBodyLink = f->mh_transBodyLink->add<TextMesh>();
  f->mh_textBodyLink->characterSize = 0.25f;
  f->mh_textBodyLink->color = kSky;
  f->mh_spRenLine = image(w, f->mh_transBodyLink, "Underline", {0, -0.035f, 0}, kSky);
  f->mh_spRenLine->sprite = assets().sprite("tarn/rect_180_angle_0_pivol_topLeft");
  f->mc_butBack = closeButton(w, f->mh_trans, EButtonSettings::_BACK, &f->mh_transButBack);
  return f;
}

template <class F>
F* listFrame(World& w, Object* parent, const char* name) {
  // The Buttons node is still empty when the frame is returned; the caller adds its rows under it,
  // so they can be moved as one group.
  Object* o = node(w, parent, name, {0, 0, -0.1f});
  auto* f = o->add<F>();
  f->mh_transButtons = node(w, o, "Buttons");
  return f;
}

Object* buildSettings(World& w, Object* parent) {
  Object* root = w.create("LayoutSettings", parent);
  auto* l = root->add<UI::LayoutSettings>();
  auto* frames = root->add<UI::Frames>();
  l->mc_frames = frames;
  // The show curve passes its goal, reaching 1.04 at 0.75 before it settles at 1. The hide curve
  // runs from 0 to 1 and arrives at a slope of 1.6. The click curve swings to -0.9 and 0.3 but
  // starts and ends at 0, so a click leaves no lasting change.
  frames->mac_showFrameType.addKey(0, 0, 0, 2.2f);
  frames->mac_showFrameType.addKey(0.75f, 1.04f);
  frames->mac_showFrameType.addKey(1, 1);
  frames->mac_hideFrameType.addKey(0, 0);
  frames->mac_hideFrameType.addKey(1, 1, 1.6f, 0);
  frames->mac_buttonClick.addKey(0, 0);
  frames->mac_buttonClick.addKey(0.35f, -0.9f);
  frames->mac_buttonClick.addKey(0.75f, 0.3f);
  frames->mac_buttonClick.addKey(1, 0);

  l->mc_ysBgFon = UI::YImage(image(w, root, "BgFon", {0, 0, 0}, kBackground));
  Object* top = node(w, root, "Top", {0, 1, -0.03f});
  l->mc_ysTopBg = UI::YImage(image(w, top, "TopBg", {0, 0, 0}, kBand));
  l->mh_transLineCenter = node(w, top, "Line", {0, 0, -0.01f});
  auto* line = l->mh_transLineCenter->add<SpriteRenderer>();
  line->color = kLine;
  l->mc_ysLineCenter = UI::YImage(line);
  l->mh_transLeft = node(w, top, "Left", {0, 0, -0.01f});
  l->mh_transRight = node(w, top, "Right", {0, 0, -0.01f});
  l->mh_transButPlay = node(w, l->mh_transRight, "Play");
  auto* play = settingButton<UI::ButtonSetting>(l->mh_transButPlay, EButtonSettings::_EXIT_SETTINGS);
  auto* playRen = l->mh_transButPlay->add<SpriteRenderer>();
  playRen->color = kMint;
  l->mc_ysButPlay = UI::YImageWithBox(playRen, l->mh_transButPlay->add<BoxCollider2D>());
  // The layout and the button share one picture and box. The layout's pair has to be filled first,
  // since it is copied from here.
  play->mc_yIamgeWhithBox = l->mc_ysButPlay;
  auto* icon = node(w, l->mh_transButPlay, "Icon", {0, 0, -0.01f})->add<SpriteRenderer>();
  icon->sprite = assets().sprite("tarn/play");
  // The order counts: entry 0 is handed to the settings frame below, entry 1 to the legal frame
  // and entry 2 to the support frame. Filling this list after the frames would leave nothing to
  // hand over.
  l->ml_buttonFrame = {tab(w, l->mh_transLeft, 0, EButtonSettings::_FRAME_SETTING),
                       tab(w, l->mh_transLeft, 1, EButtonSettings::_FRAME_LEGAL),
                       tab(w, l->mh_transLeft, 2, EButtonSettings::_FRAME_SUPORT)};

  frames->mc_frameParentControl = buildGate(w, root);
  frames->mc_frameSettings = buildSettingsFrame(w, root);
  frames->mc_frameSettings->mc_buttonSettingFrame = l->ml_buttonFrame[0];

  auto* legal = listFrame<UI::FrameLegal>(w, root, "FrameLegal");
  legal->mmh_buttons = {row(w, legal->mh_transButtons, "Privacy", {0, 0.2f, 0}, EButtonSettings::_PRIVACY_POLISY, kSky),
                        row(w, legal->mh_transButtons, "Terms", {0, -0.06f, 0}, EButtonSettings::_TERMS_OF_USE, kLine)};
  legal->mc_buttonSettingFrame = l->ml_buttonFrame[1];
  // The details page hangs from the legal frame, so it follows that frame, and its -0.2 adds to
  // the frame's -0.1.
  legal->mc_frameLegalDetails = buildLegalDetails(w, &legal->object());
  frames->mc_frameLegal = legal;

  auto* profile = listFrame<UI::FrameProfile>(w, root, "FrameProfile");
  profile->mmh_buttons = {row(w, profile->mh_transButtons, "SignIn", {0, 0.2f, 0}, EButtonSettings::_SING_IN, kSky)};
  frames->mc_frameProfile = profile;
  auto* suport = listFrame<UI::FrameSuport>(w, root, "FrameSuport");
  suport->mmh_buttons = {row(w, suport->mh_transButtons, "Email", {0, 0.2f, 0}, EButtonSettings::_NONE, kSky)};
  suport->mc_buttonSettingFrame = l->ml_buttonFrame[2];
  frames->mc_frameSuport = suport;
  return root;
}

}  // namespace

// The builders keep nothing between calls, so a template can be built more than once and each copy
// has its own objects. The paths come from the layouts' own constants, which keeps them in step
// with the code that asks for them.
void registerServiceDialogs(World& w) {
  const std::string base = UI::ALayout::kLayoutsPath;
  w.registerTemplate(base + UI::LayoutAppQuit::kPath, buildAppQuit);
  w.registerTemplate(base + UI::LayoutRateApp::kPath, buildRateApp);
  w.registerTemplate(base + UI::LayoutSettings::kPath, buildSettings);
}

}  // namespace scenes
