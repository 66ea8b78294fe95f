/*
 * Runs the list panels of the settings screen and the scrolling document page opened from the
 * legal list. Pressing a document row disables the list, loads and wraps the text, then slides the
 * page in; going back slides it out and calls the list through its global pointer to take over
 * again. The page has its own touch handling, which separates dragging the text from tapping a
 * button. Text, link position and scroll position depend on one another, so they are rebuilt in
 * that order.
 */
#include "service/settings/frame_legal.h"

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "service/core/tarn_center.h"
#include "service/settings/frames.h"
#include "service/settings/locales.h"
#include "service/ui/layout_settings.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

FrameLegal* g_legal = nullptr;

std::string locale(const char* key) {
  ILocales* l = Locales::This();
  // Without a locale table the key itself is shown, so a label is not left blank.
  return l ? l->GetLocale(key) : std::string(key);
}

std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length. A stray continuation byte or another unknown lead
    // counts as one character, so the loop moves on in any case.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // The mask keeps the payload bits of the lead byte: 1F for two bytes, 0F for three, 07 for
    // four. C3 A9 gives 3, then 3 * 64 + 29 hex, which is E9.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    // A sequence cut off at the end of the text stops here instead of reading past it.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

float widthOf(const eng::TextMesh& mesh, const std::string& word) {
  float w = 0;
  for (char32_t c : decode(word)) w += mesh.advance(c);
  return w;
}

}  // namespace

// Fills lines word by word and keeps the line breaks of the source, blank lines included. The mesh
// must already have its final font and character size, since the word widths come from its
// advances.
std::string WrapText(const eng::TextMesh& mesh, const std::string& text, float width) {
  std::string out;
  float space = mesh.advance(U' ');
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    // Texts with CR LF line ends would otherwise carry the CR into the last word and its width.
    if (!para.empty() && para.back() == '\r') para.pop_back();
    float line = 0;
    bool first = true;
    size_t w = 0;
    while (w < para.size()) {
      size_t sp = para.find(' ', w);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(w, sp - w);
      w = sp + 1;
      // Runs of spaces shrink to one and leading spaces vanish, because a space is written just
      // between two words.
      if (word.empty()) continue;
      float ww = widthOf(mesh, word);
      // With width 10, space 1 and words of 4, 4 and 3, the second word ends at 9 and fits; the
      // third would end at 13 and starts a new line. A word wider than the limit is not split: as
      // the first on its line it is written whole.
      if (!first && line + space + ww > width) {
        out += '\n';
        line = 0;
        first = true;
      }
      if (!first) {
        out += ' ';
        line += space;
      }
      out += word;
      line += ww;
      first = false;
    }
    if (end >= text.size()) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

// Scroll

void Scroll::SetY(float y) {
  if (!mh_transScroll) return;
  eng::Vec3 p = mh_transScroll->transform().localPosition();
  mh_transScroll->transform().setLocalPosition({p.x, y, p.z});
}

void Scroll::SetPositionDefault(eng::Object* marker) {
  m_transMaxDown = marker;
  SetY(0);
}

// The marker is the object at the end of the content; Moving uses it as the lower limit. Unlike
// SetPositionDefault, which goes to 0, this goes to the top position that Moving respects.
void Scroll::ResetPosition(eng::Object* marker) {
  m_transMaxDown = marker;
  SetY(kTop);
}

// Keeps where both the finger and the content were, so Moving can work from the start of the drag
// instead of adding up small steps.
void Scroll::Down(float y) {
  m_posStart_Y = y;
  m_posDown_Y = mh_transScroll ? mh_transScroll->transform().localPosition().y : 0;
}

void Scroll::Moving(float y) {
  if (!mh_transScroll) return;
  float contentY = mh_transScroll->transform().localPosition().y;
  bool follow = false;
  if (y > m_posStart_Y) {
    float pageY = mh_transFrameLegalDetails ? mh_transFrameLegalDetails->transform().position().y : 0;
    // Dragging up reveals lower text until the end marker is 0.21 above the page's origin. With
    // the page at 0, a marker at 0.20 still follows and one at 0.22 does not. Without a marker
    // there is no upward drag.
    follow = m_transMaxDown && m_transMaxDown->transform().position().y - 0.21f < pageY;
  } else if (y < m_posStart_Y) {
    follow = contentY > kTop;
  }
  // Content at 1.0, pressed at 0.2 and dragged to 0.5, goes to 1.3.
  if (follow) SetY(m_posDown_Y + (y - m_posStart_Y));
}

// FrameLegalDetails

Scroll* FrameLegalDetails::scroll() const {
  return mh_boxColliderScroll ? mh_boxColliderScroll->object().get<Scroll>() : nullptr;
}

void FrameLegalDetails::Init() {
  AFrame::Init();
  Hide();
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) mc_ysBgFon.SetSprite(s->rect_180_angle_0_pivol_center());
}

void FrameLegalDetails::SetLocalY(float y) {
  eng::Object* t = mh_trans ? mh_trans : &object();
  eng::Vec3 p = t->transform().localPosition();
  t->transform().setLocalPosition({p.x, y, p.z});
}

void FrameLegalDetails::Show() {
  object().setActive(true);
  m_isPause = true;
  // The page opens at the top of its document.
  if (Scroll* s = scroll()) s->ResetPosition(mh_transBodyLink);
  // The page stays paused until IEShow has finished and called OnShow, so touches during the slide
  // are ignored.
  m_coroutine = startRoutine(IEShow(), "IEShow");
}

eng::Routine FrameLegalDetails::IEShow() {
  if (mh_transButBack) mh_transButBack->setActive(false);
  if (mh_boxColliderScroll) mh_boxColliderScroll->setEnabled(false);
  co_await IESlidePopUp(mc_ysBgFon.spRen(), 1.44f, true);
  OnShow();
}

void FrameLegalDetails::OnShow() {
  if (mh_boxColliderScroll) mh_boxColliderScroll->setEnabled(true);
  if (mh_transButBack) mh_transButBack->setActive(true);
  AFrame::OnShow();
}

eng::Routine FrameLegalDetails::IEHide() {
  // Paused before the slide, so the page takes no touch while it leaves. OnHide then tells the
  // legal list, which switches the page off.
  m_isPause = true;
  if (mh_transButBack) mh_transButBack->setActive(false);
  co_await IESlidePopUp(mc_ysBgFon.spRen(), 1.8f, false);
  OnHide();
}

void FrameLegalDetails::OnHide() {
  AFrame::OnHide();
  if (FrameLegal* legal = FrameLegal::This()) legal->OnHideFrameDetails();
}

// Closes at once without the slide. It does not call OnHide, which matters because the list's
// answer to OnHide is to call this method.
void FrameLegalDetails::Hide() {
  if (mh_boxColliderScroll) mh_boxColliderScroll->setEnabled(false);
  if (mh_transButBack) mh_transButBack->setActive(false);
  object().setActive(false);
}

std::string FrameLegalDetails::LinkAddress() const {
  ITarnCenter* center = TarnCenter::This();
  std::string base = center ? center->urlYourSite() : std::string();
  // Any type other than the terms leads to the policy address. Without a centre just the path is
  // left, which is no web address.
  return base + (me_buttonType == EButtonSettings::_TERMS_OF_USE ? "/terms" : "/policy");
}

void FrameLegalDetails::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button) return;
  if (button->eButton() == EButtonSettings::_BACK) {
    // A second press on the back button during a slide is ignored, so two slides do not move the
    // page at once.
    if (!m_coroutine.running()) m_coroutine = startRoutine(IEHide(), "IEHide");
  } else if (button->eButton() == EButtonSettings::_LEGAL_TO_LINK) {
    std::string url = LinkAddress();
    // The platform opener refuses anything but web and store addresses.
    if (!eng::app::openUrl(url)) eng::logError("FrameLegalDetails: refused to open '%s'", url.c_str());
  }
}

void FrameLegalDetails::SetType(EButtonSettings type) {
  me_buttonType = type;
  // The unwrapped text is kept, because turning the screen has to wrap it again from the source
  // with another width. Orient does the wrapping and placing.
  m_rawBody = LoadTextResource(std::string("Tarn/Setting/") + EButtonSettingsName(type));
  Orient(m_landscape);
}

void FrameLegalDetails::PlaceLink() {
  if (!mh_textBody) return;
  // Needs the wrapped text to be in the mesh already. With the body at y 0 and a height of 3, the
  // link goes to -3.21, just under the last line.
  float height = mh_textBody->measure().y;
  float bodyY = mh_textBody->transform().localPosition().y;
  if (mh_transBodyLink) {
    eng::Vec3 p = mh_transBodyLink->transform().localPosition();
    mh_transBodyLink->transform().setLocalPosition({p.x, bodyY - 0.21f - height, p.z});
  }
  // Set before the measuring below, since the underline and the press area take their width from
  // the translated label.
  if (mh_textBodyLink) mh_textBodyLink->setText(locale("legallinkToSite"));
  ILayout* layouts = Layouts::This();
  float w = mh_textBodyLink ? mh_textBodyLink->measure().x : 0;
  if (mh_spRenLine) {
    mh_spRenLine->drawMode = eng::DrawMode::sliced;
    mh_spRenLine->size = {w, 0.006f};
    eng::Vec3 p = mh_spRenLine->transform().localPosition();
    mh_spRenLine->transform().setLocalPosition({-w / 2, p.y, p.z});
  }
  if (mc_butBack == nullptr || !layouts) return;
  if (auto* box = mh_transBodyLink ? mh_transBodyLink->get<eng::BoxCollider2D>() : nullptr)
    box->size = {w, mh_textBodyLink ? mh_textBodyLink->measure().y * 1.4f : 0.1f};
}

// The link label alone depends on the language here; the document body is chosen by its type.
void FrameLegalDetails::SetLanguage(int) { PlaceLink(); }

void FrameLegalDetails::Orient(bool landscape) {
  // Stored before the layout test, so a later SetType uses the right orientation even if there was
  // no layout at this moment.
  m_landscape = landscape;
  ILayout* layouts = Layouts::This();
  if (!layouts) return;
  mc_ysBgFon.SetSize(layouts->screenFullSize());
  ISettingsSprites* s = Layouts::getISettingsSprites();
  float size = landscape ? 0.68f : 0.42f;
  if (mh_transButBack)
    mh_transButBack->transform().setLocalPosition(
        landscape ? eng::Vec3{-0.233f - layouts->xLeft(), 1.767f, -0.05f} : eng::Vec3{-0.08f - layouts->xLeft(), 1.88f, -0.05f});
  if (mc_butBack && s) mc_butBack->yImageWithBox().SetSprite(s->exit(), landscape ? eng::Vec2{0.1f, 0.1f} : eng::Vec2{0.08f, 0.08f});
  // The left edge is negative, so -2 times it is the full width, of which the text gets 84%: an
  // edge at -0.5 gives 0.84.
  float width = -2 * layouts->xLeft() * 0.84f;
  if (mh_textBody) {
    // The document size gives a line of a tenth of it in world units.
    mh_textBody->fontSize = 40;
    mh_textBody->characterSize = size * 0.25f;
    mh_textBody->anchor = eng::TextAnchor::upperCenter;
    mh_textBody->alignment = eng::TextAlignment::left;
    mh_textBody->setText(WrapText(*mh_textBody, m_rawBody, width));
  }
  if (mh_textBodyLink) mh_textBodyLink->fontSize = landscape ? 33 : 22;
  if (mh_boxColliderScroll) mh_boxColliderScroll->size = layouts->screenFullSize();
  PlaceLink();
  // Another line width changes the height of the text, so the old scroll position no longer fits
  // and the page returns to its top.
  if (Scroll* sc = scroll()) sc->ResetPosition(mh_transBodyLink);
}

void FrameLegalDetails::SetOrientationPortrait() { Orient(false); }
void FrameLegalDetails::SetOrientationLandscape() { Orient(true); }

void FrameLegalDetails::update() {
  // Replaces the base frame's detection: there a button reacts when the finger lands, here when it
  // lifts, because a landing finger may be starting a drag.
  if (m_isPause) return;
  ILayout* layouts = Layouts::This();
  eng::Camera* cam = layouts ? layouts->camera() : nullptr;
  if (!cam) return;
  const eng::Touch* touch = nullptr;
  for (const eng::Touch& t : eng::input().touches())
    if (t.fingerId == 0) touch = &t;
  if (!touch) return;
  eng::Vec2 world = cam->screenToWorld(touch->position).xy();
  switch (touch->phase) {
    case eng::TouchPhase::began: {
      if (mi_scroll) break;
      eng::BoxCollider2D* hit = eng::physics::overlapPoint(world, Layouts::kLayerMask);
      // A touch that lands on the scroll area belongs to it until the finger lifts, even if it
      // wanders off.
      if (auto* sc = hit ? hit->object().get<Scroll>() : nullptr) {
        m_collider2D = hit;
        mi_scroll = sc;
        sc->Down(world.y);
      }
      break;
    }
    case eng::TouchPhase::moved:
    case eng::TouchPhase::stationary:
      if (mi_scroll) mi_scroll->Moving(world.y);
      break;
    case eng::TouchPhase::ended:
    case eng::TouchPhase::cancelled:
      // The end of a drag is not a tap, so a button under the lifted finger stays unpressed.
      if (mi_scroll) {
        mi_scroll = nullptr;
        m_collider2D = nullptr;
        break;
      }
      if (touch->phase == eng::TouchPhase::cancelled) break;
      // The tap is judged by where the finger lifts, not where it landed.
      if (eng::BoxCollider2D* hit = eng::physics::overlapPoint(world, Layouts::kLayerMask))
        if (auto* button = hit->object().get<IAButton>()) button->Click([this](AButton* b) { OnClick(b); });
      break;
  }
}

// The list frames

void AFrameList::Init() {
  AFrame::Init();
  // This is a virtual call: for the legal list it also hides the document page, which happens
  // before that page's own Init.
  Hide();
  ISettingsSprites* s = Layouts::getISettingsSprites();
  for (ButtonSetting* b : mmh_buttons)
    if (b && s) b->yImageWithBox().SetSprite(s->rect_180_angle_34_pivol_center(), {0.89f, 0.2f});
}

void AFrameList::Show() {
  object().setActive(true);
  // Lights up the tab and blocks its collider. There is no slide, so OnShow follows directly and
  // input starts at once.
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive();
  OnShow();
}

void AFrameList::Hide() {
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetDisabled();
  OnHide();
  object().setActive(false);
}

void AFrameList::SetOrientationPortrait() {
  if (!mh_transButtons) return;
  mh_transButtons->transform().setLocalPosition({0, -0.2f, 0});
  mh_transButtons->transform().setLocalScale({0.7f, 0.7f, 1});
}

void AFrameList::SetOrientationLandscape() {
  if (!mh_transButtons) return;
  mh_transButtons->transform().setLocalPosition({0, 0, 0});
  mh_transButtons->transform().setLocalScale({1, 1, 1});
}

void AFrameList::SetRowText(size_t i, const char* key) {
  // A missing row is skipped, so a list with fewer buttons than texts is accepted.
  if (i < mmh_buttons.size() && mmh_buttons[i]) mmh_buttons[i]->SetLanguage(locale(key));
}

FrameLegal* FrameLegal::This() { return g_legal; }

void FrameLegal::onDestroy() {
  // If a newer list has already registered itself, destroying this one leaves that pointer alone.
  if (g_legal == this) g_legal = nullptr;
}

void FrameLegal::Init() {
  g_legal = this;
  AFrameList::Init();
  if (mc_frameLegalDetails) mc_frameLegalDetails->Init();
}

void FrameLegal::Show() {
  if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
  // Undoes the disabling done when a document was opened; without it, a list closed with a
  // document open would come back unable to react.
  setEnabled(true);
  AFrameList::Show();
}

void FrameLegal::Hide() {
  if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
  setEnabled(true);
  AFrameList::Hide();
}

void FrameLegal::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button) return;
  EButtonSettings e = button->eButton();
  if (e == EButtonSettings::_PRIVACY_POLISY || e == EButtonSettings::_TERMS_OF_USE) {
    if (!mc_frameLegalDetails) return;
    // Stops the list from taking the touches meant for the page above it. SetType comes before
    // Show so that the text and the end marker are in place when the page resets its scroll.
    setEnabled(false);
    mc_frameLegalDetails->SetType(e);
    mc_frameLegalDetails->Show();
    return;
  }
  if (LayoutSettings* l = LayoutSettings::This()) l->OnClick(aButton);
}

void FrameLegal::OnHideFrameDetails() {
  // Called by the page after its closing slide; the list takes input again from here.
  if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
  setEnabled(true);
}

void FrameLegal::SetLanguage(int id) {
  // The row numbers rely on the button order: the privacy policy first, the terms second.
  SetRowText(0, "legalprivacyPolicy");
  SetRowText(1, "legaltermsOfUse");
  if (mc_frameLegalDetails) mc_frameLegalDetails->SetLanguage(id);
}

void FrameLegal::SetOrientationPortrait() {
  AFrameList::SetOrientationPortrait();
  // The page is turned along even while hidden, so it opens with the right layout.
  if (mc_frameLegalDetails) mc_frameLegalDetails->SetOrientationPortrait();
}

void FrameLegal::SetOrientationLandscape() {
  AFrameList::SetOrientationLandscape();
  if (mc_frameLegalDetails) mc_frameLegalDetails->SetOrientationLandscape();
}

void FrameProfile::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  // Buttons without an assigned action stop here; the others go to the settings layout, which acts
  // on them.
  if (!button || button->eButton() == EButtonSettings::_NONE) return;
  if (LayoutSettings* l = LayoutSettings::This()) l->OnClick(aButton);
}

void FrameSuport::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  // Same filter as in the profile list: a button set to _NONE is not passed on.
  if (!button || button->eButton() == EButtonSettings::_NONE) return;
  if (LayoutSettings* l = LayoutSettings::This()) l->OnClick(aButton);
}

}  // namespace Tarn::SDK::UI
