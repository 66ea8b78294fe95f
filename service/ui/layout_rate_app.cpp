/*
 * Asks for a rating and passes the answer to the caller and the server. Create makes the single
 * hidden dialog; Show takes the callback, pauses the timer, picks the language and lays the panel
 * out; taps arrive in OnClick, which either changes the language or calls Hide with an answer. The
 * held callback doubles as the open flag, so Show sets it first and Hide empties it. Layout
 * derives sizes and places from orientation and language, and runs again when either changes.
 */
#include "service/ui/layout_rate_app.h"

#include <iterator>

#include "platform/core/log.h"
#include "service/core/thread_timer.h"
#include "service/core/tarn_center.h"
#include "service/net/net_request.h"
#include "service/net/replies.h"
#include "service/settings/locales.h"
#include "service/ui/button_dialog.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/layouts.h"
#include "service/ui/y_image_or.h"

namespace Tarn::SDK::UI {
namespace {

LayoutRateApp* g_this = nullptr;

// The first number is an index into kLanguageNames. GetTitleSize starts from the last row, so the
// row with -1 has to stay there; 10 (English) and 6 (Chinese) have no row of their own and fall
// back to it.
constexpr RateTitle kTitles[] = {
    {0, "Beoordeel nou!", 0.08f, 0.22f},  // Afrikaans
    {1, "قيم الآن", 0.08f, 0.22f},  // Arabic
    {7, "Hodnotit teď!", 0.08f, 0.22f},  // Czech
    {14, "Évaluer maintenant!", 0.08f, 0.22f},  // French
    {15, "Jetzt bewerten!", 0.08f, 0.22f},  // German
    {16, "Βαθμολογήστε Τώρα!", 0.075f, 0.2f},  // Greek
    {20, "Nilai sekarang!", 0.08f, 0.22f},  // Indonesian
    {21, "Vota adesso!", 0.08f, 0.22f},  // Italian
    {22, "今すぐ評価してください!", 0.07f, 0.18f},  // Japanese
    {23, "지금 평가!", 0.08f, 0.22f},  // Korean
    {26, "Vurder nå!", 0.08f, 0.22f},  // Norwegian
    {27, "Oceń teraz!", 0.08f, 0.22f},  // Polish
    {28, "Avalie agora!", 0.08f, 0.22f},  // Portuguese
    {30, "Оценить сейчас!", 0.08f, 0.22f},  // Russian
    {34, "Califica ahora!", 0.08f, 0.22f},  // Spanish
    {36, "อัตราในขณะนี้!", 0.08f, 0.22f},  // Thai
    {37, "Şimdi oyla!", 0.08f, 0.22f},  // Turkish
    {38, "Оцінити зараз!", 0.08f, 0.22f},  // Ukrainian
    {40, "现在就评价吧!", 0.08f, 0.22f},  // Chinese (simplified)
    {41, "現在就評價吧", 0.08f, 0.22f},  // Chinese (traditional)
    {-1, "Rate now!", 0.08f, 0.22f},  // any other language
};

// Looked up by the same index as the titles, so the order matters: 10 is English, 40
// ChineseSimplified. The language cycle ends at 41, before the last two names.
const char* const kLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
    "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"};

}  // namespace

const RateTitle& GetTitleSize(int language, bool isPortrait, float* size) {
  const RateTitle* found = &kTitles[std::size(kTitles) - 1];
  for (const RateTitle& t : kTitles)
    if (t.language == language) found = &t;
  if (size) *size = isPortrait ? found->sizePortrait : found->sizeLandscape;
  return *found;
}

LayoutRateApp* LayoutRateApp::This() { return g_this; }

void LayoutRateApp::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutRateApp::Create() {
  if (g_this) return;
  LayoutRateApp* l = CreateLayout<LayoutRateApp>(kPath, kPositionZ);
  if (!l) return;
  g_this = l;
  for (int k = 0; k < 5; ++k)
    l->m_stars[k].Load(ResourceAssetName(std::string(kStarsPath) + std::to_string(k + 1) + "_on"), 100);
  if (Layouts* layouts = Layouts::Instance()) layouts->AddFrameSetOrientation(l);
  // The overload without an answer: Hide(answer) would also resume the timer and send a rating
  // result.
  l->Hide();
}

bool LayoutRateApp::Show(DL_OnButtonResponce onButtonResponce) {
  if (mDL_onButtonResponce_RateApp) return false;
  mDL_onButtonResponce_RateApp = std::move(onButtonResponce);
  // With an empty callback the dialog would count as closed for isOpen and for the check above, so
  // a function that does nothing takes its place.
  if (!mDL_onButtonResponce_RateApp) mDL_onButtonResponce_RateApp = [](EButtonResponse) {};
  if (ThreadTimer* timer = ThreadTimer::This()) timer->OnAppPause(true);
  ITarnCenter* center = TarnCenter::This();
  // Read again at each Show, which drops a language reached by tapping the title. Without a
  // center, 10 leads to the English title.
  m_systemLanguage = center ? center->GetLanguage() : 10;
  Layout(m_isPortrait);
  ALayout::Show();
  // The game under the dialog takes no taps while it is open.
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(true);
  return true;
}

void LayoutRateApp::Hide(EButtonResponse answer) {
  ALayout::Hide();
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(false);
  if (ThreadTimer* timer = ThreadTimer::This()) timer->OnAppPause(false);
  if (mDL_onButtonResponce_RateApp) {
    // Moved out and cleared before the call, so the callback can open the dialog again: Show
    // refuses while the member is set.
    DL_OnButtonResponce cb = std::move(mDL_onButtonResponce_RateApp);
    mDL_onButtonResponce_RateApp = nullptr;
    cb(answer);
  }
  if (Net::INetRequest* net = Net::NetRequest::This())
    net->SendRateAppResult([](const std::string& reply, const std::any& extra) { Net::TRate::Parse(reply, extra); },
                           answer);
}

void LayoutRateApp::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<ButtonDialog*>(aButton);
  if (!button) return;
  switch (button->eButton()) {
    case EButton::_REDIRECT:
      // After 41 the cycle starts over at 0. The new title may have another width, so the layout
      // runs again to resize its backdrop.
      m_systemLanguage = m_systemLanguage >= kLastLanguage ? 0 : m_systemLanguage + 1;
      Layout(m_isPortrait);
      eng::logError("SystemLanguage Set = %s", kLanguageNames[m_systemLanguage]);
      break;
    case EButton::_YES: Hide(EButtonResponse::_YES); break;
    case EButton::_CANCEL: Hide(EButtonResponse::_LAITER); break;
    default: break;
  }
}

void LayoutRateApp::SetOrientationPortrait() { Layout(true); }
void LayoutRateApp::SetOrientationLandscape() { Layout(false); }

void LayoutRateApp::Layout(bool portrait) {
  m_isPortrait = portrait;
  ISettingsSprites* sprites = Layouts::getISettingsSprites();
  eng::Vec2 panel = portrait ? eng::Vec2{0.9f, 0.8f} : eng::Vec2{2.33f, 1.44f};
  if (mh_spRenFon && Layouts::This()) {
    eng::Vec2 full = Layouts::This()->screenFullSize();
    if (sprites) mh_spRenFon->sprite = sprites->rect_180_angle_0_pivol_center();
    mh_spRenFon->drawMode = eng::DrawMode::sliced;
    mh_spRenFon->size = full;
    if (auto* box = mh_spRenFon->object().get<eng::BoxCollider2D>()) box->size = full;
  }
  if (mh_spRenBG) {
    if (sprites) mh_spRenBG->sprite = sprites->rect_180_angle_34_pivol_center();
    mh_spRenBG->drawMode = eng::DrawMode::sliced;
    mh_spRenBG->size = panel;
  }
  if (mh_boxBG) mh_boxBG->size = panel;
  float size = 0;
  const RateTitle& title = GetTitleSize(m_systemLanguage, portrait, &size);
  float titleY = portrait ? 0.1f : 0.21f;
  if (mh_textTitle) {
    mh_textTitle->setText(title.title);
    // The fraction is cut: 0.075 gives 37.5 and so 37. Text and font size are set before measure()
    // below, which depends on both.
    mh_textTitle->fontSize = int(size * 500);
    mh_textTitle->transform().setLocalPosition({0, titleY, -0.03f});
  }
  // The backdrop behind the title takes the language taps; it spans the title with a margin.
  float textWidth = mh_textTitle ? mh_textTitle->measure().x : 0;
  // In portrait at size 0.08 a 0.6 wide title gets a plate of 0.696 x 0.12; a long one stops at 94
  // % of the panel, 0.846.
  eng::Vec2 plate{std::min(panel.x * 0.94f, textWidth + size * 1.2f), size * 1.5f};
  if (mh_spRenTitle) {
    if (sprites) mh_spRenTitle->sprite = sprites->rect_180_angle_34_pivol_center();
    mh_spRenTitle->drawMode = eng::DrawMode::sliced;
    mh_spRenTitle->size = plate;
    mh_spRenTitle->transform().setLocalPosition({0, titleY, -0.02f});
  }
  if (mh_boxTitle) mh_boxTitle->size = plate;
  if (mh_transObjStars) {
    mh_transObjStars->transform().setLocalPosition({0, portrait ? -0.12f : -0.3f, -0.02f});
    for (size_t i = 0; i < mhl_spRenStars.size() && i < 5; ++i) {
      int k = int(i) + 1;
      // Set comes before sprite(), since it rebuilds the picture; 260 draws the star larger than
      // 600 does, for the wider landscape panel.
      m_stars[i].Set({0.5f, 0.5f}, 0, portrait ? 600 : 260);
      mhl_spRenStars[i]->sprite = m_stars[i].sprite();
      mhl_spRenStars[i]->drawMode = eng::DrawMode::simple;
      // The third star sits at 0, the outer ones at -0.32 and 0.32 in portrait, -0.8 and 0.8 in
      // landscape.
      float x = portrait ? (k - 1) * 0.16f - 0.32f : (k - 1) * 0.4f - 0.8f;
      mhl_spRenStars[i]->transform().setLocalPosition({x, 0, 0});
    }
  }
  if (mh_spRenClose) {
    if (sprites) mh_spRenClose->sprite = sprites->exit();
    float half = portrait ? 0.06f : 0.11f;
    // In portrait the centre is 0.072 in from the right and top edges, at {0.378, 0.328}, so the
    // 0.12 wide tap area ends 0.012 inside the panel.
    mh_spRenClose->transform().setLocalPosition({panel.x / 2 - half * 1.2f, panel.y / 2 - half * 1.2f, -0.04f});
    if (auto* box = mh_spRenClose->object().get<eng::BoxCollider2D>()) box->size = {half * 2, half * 2};
  }
}

}  // namespace Tarn::SDK::UI
