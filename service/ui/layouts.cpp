/*
 * Holds the layout manager instance and keeps the registered views in step with screen turns,
 * language changes and taps. A turn enters through ChangeOrientation, which stores the new value
 * and runs Relayout: it measures the camera, rebuilds the sprites, fits the background, fader and
 * collider, and does the views last, so that they read fresh sizes and sprites. Views join through
 * AddFrameSetOrientation, which brings them up to date at once. The instance accessors give null
 * until Init has run.
 */
#include "service/ui/layouts.h"

#include <algorithm>
#include <cmath>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "service/core/seams.h"
#include "service/core/tarn_center.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"

namespace Tarn::SDK::UI {
namespace {

Layouts* g_this = nullptr;

bool isPortrait(int o) { return o == _PORTRAIT || o == _PORTRAIT_UPSIDE_DOWN; }
bool isLandscape(int o) { return o == _LANDSCAPE_LEFT || o == _LANDSCAPE_RIGHT; }

// Decodes UTF-8; a broken sequence gives U+FFFD for its first byte.
std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text costs one byte, and
    // decoding goes on at the next.
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask strips the length bits of the first byte. For C3 A9, n is 2, C3 & 1F is 3, and (3
    // << 6) | 29 gives E9, the letter é.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

struct SpriteRow {
  YImageOR Layouts::*image;
  eng::Vec2 pivot;
  float border;
  float portrait, landscape;
};

// Border is in pixels and the last two numbers are pixels per unit, so a larger density makes a
// smaller picture. A border of 60 at density 600 is 0.1 units wide, at 180 a third of a unit.
constexpr SpriteRow kSprites[] = {
    {&Layouts::mr_switchBg, {0.5f, 0.5f}, 0, 500, 540},
    {&Layouts::mr_switchPoint, {0.5f, 0.5f}, 0, 1100, 1200},
    {&Layouts::mr_music, {0.5f, 0.5f}, 0, 400, 440},
    {&Layouts::mr_sound, {0.5f, 0.5f}, 0, 400, 440},
    {&Layouts::mr_exit, {0.5f, 0.5f}, 0, 940, 640},
    {&Layouts::mr_rect_180_angle_0_pivol_center, {0.5f, 0.5f}, 60, 600, 600},
    {&Layouts::mr_rect_180_angle_0_pivol_topLeft, {0, 1}, 60, 180, 180},
    {&Layouts::mr_rect_180_angle_0_pivol_topCenter, {0.5f, 1}, 60, 600, 600},
    {&Layouts::mr_rect_180_angle_0_pivol_bottonCenter, {0.5f, 0}, 60, 600, 600},
    {&Layouts::mr_rect_180_angle_34_pivol_center, {0.5f, 0.5f}, 60, 600, 600},
};

}  // namespace

int Layouts::me_screenOrientation = _AUTO_ROTATION;

const char* OrientationName(int o) {
  switch (o) {
    case _UNKNOWN: return "Unknown";
    case _PORTRAIT: return "Portrait";
    case _PORTRAIT_UPSIDE_DOWN: return "PortraitUpsideDown";
    case _LANDSCAPE_LEFT: return "LandscapeLeft";
    case _LANDSCAPE_RIGHT: return "LandscapeRight";
    case _AUTO_ROTATION: return "AutoRotation";
  }
  return "Unknown";
}

ILayout* Layouts::This() { return g_this; }
Layouts* Layouts::Instance() { return g_this; }
ITarnAdsTextures* Layouts::getITarnAdsTextures() { return g_this; }
ISettingsSprites* Layouts::getISettingsSprites() { return g_this; }

void Layouts::onDestroy() {
  if (g_this != this) return;
  g_this = nullptr;
  // The value is static and would outlive the instance, so it goes back to its state before
  // start-up.
  me_screenOrientation = _AUTO_ROTATION;
}

void Layouts::Init() {
  // Set first, so that code run by the steps below can already find the manager.
  g_this = this;

  if (mc_fader) mc_fader->Init();
  if (auto& create = Seams::locales().create)
    create();
  else
    eng::logInfo("Layouts: Init: no localisation table in this build; texts show their keys");
  if (mc_colliderForMainCameraGames) mc_colliderForMainCameraGames->Init();

  me_screenOrientation = eng::app::orientation();
  // Whatever is not landscape, an unknown value included, is laid out as portrait.
  if (isLandscape(me_screenOrientation))
    SetOrientationLandscape();
  else
    SetOrientationPortrait();

  // The fader needs a sprite and a screen size, and both exist only after the layout above.
  if (mc_fader) mc_fader->Set(rect_180_angle_0_pivol_center(), m_screenFullSize);
  if (auto& init = Seams::houseAds().initBannerFon) init();
  GetLeftX();
}

float Layouts::GetLeftX() {
  if (!mc_camera) return m_xLeft;
  // Taking off the camera's position makes the edge relative to the camera. At 16:9 the left edge
  // is about -1.78, which gives a full size of 3.56 by 2. Without a camera the old values stay.
  m_xLeft = mc_camera->screenToWorld({0, 0}).x - mc_camera->transform().position().x;
  m_screenFullSize = {-2 * m_xLeft, 2};
  return m_xLeft;
}

void Layouts::SetOrientationPortrait() { Relayout(false); }
void Layouts::SetOrientationLandscape() { Relayout(true); }

void Layouts::RebuildSprites(bool landscape) {
  // A picture with no texture is skipped by Set, so its getter goes on giving null.
  for (const SpriteRow& row : kSprites) (this->*row.image).Set(row.pivot, row.border, landscape ? row.landscape : row.portrait);
}

void Layouts::Relayout(bool landscape) {
  GetLeftX();
  if (landscape)
    eng::logError("Layouts: SetOrientationLandscape: LandscapeSet = %s", OrientationName(me_screenOrientation));
  else
    eng::logError("Layouts: SetOrientationPortrait: PortraitSet = %s", OrientationName(me_screenOrientation));
  RebuildSprites(landscape);
  if (mh_objBackgroundFullDark) {
    // RebuildSprites made new sprite objects, so the background has to take the new one.
    mh_objBackgroundFullDark->sprite = rect_180_angle_0_pivol_center();
    mh_objBackgroundFullDark->drawMode = eng::DrawMode::sliced;
    mh_objBackgroundFullDark->size = m_screenFullSize;
  }
  if (mc_fader) mc_fader->SetOrientation(m_screenFullSize);
  if (mc_colliderForMainCameraGames) {
    if (landscape)
      mc_colliderForMainCameraGames->SetOrientationLandscape(m_screenFullSize);
    else
      mc_colliderForMainCameraGames->SetOrientationPortrait(m_screenFullSize);
  }
  // The loop runs over a copy because a view may register another one meanwhile, which could move
  // the list's storage. The newcomer misses nothing, as it is laid out on joining.
  std::vector<IAView*> views = ml_iViews;
  for (IAView* v : views) {
    if (landscape)
      v->SetOrientationLandscape();
    else
      v->SetOrientationPortrait();
  }
}

void Layouts::ChangeOrientation(int o) {
  if (o < _PORTRAIT || o > _LANDSCAPE_RIGHT) return;
  if (isLandscape(o) && isPortrait(me_screenOrientation)) {
    // Stored before the layout, since views may ask for the orientation while they are being laid
    // out.
    me_screenOrientation = o;
    SetOrientationLandscape();
  } else if (isPortrait(o) && isLandscape(me_screenOrientation)) {
    me_screenOrientation = o;
    SetOrientationPortrait();
  } else {
    eng::logError("Layouts: ChangeOrientation: ERROR : _screenOrientation = %s   me_screenOrientation = %s",
                  OrientationName(o), OrientationName(me_screenOrientation));
    // A turn within one kind, such as 3 to 4, needs no new layout: only the stored value changes.
    me_screenOrientation = o;
    eng::logError("Layouts: ChangeOrientation: PortraitSet__ = %s", OrientationName(o));
  }
}

void Layouts::AddFrameSetOrientation(IAView* view) {
  if (!view) return;
  ml_iViews.push_back(view);
  ITarnCenter* center = TarnCenter::This();
  view->SetLanguage(center ? center->GetLanguage() : 10);
  // A view added during Init before the orientation is read gets no layout here; the first
  // Relayout covers it.
  if (isPortrait(me_screenOrientation))
    view->SetOrientationPortrait();
  else if (isLandscape(me_screenOrientation))
    view->SetOrientationLandscape();
}

void Layouts::SetLanguage(int languageID) {
  std::vector<IAView*> views = ml_iViews;
  for (IAView* v : views) v->SetLanguage(languageID);
}

// Only spaces part words. With an advance of 0.5 per letter, "Terms of use" measures 2.5, 1 and
// 1.5, so a scale of 0.1 gives 0.25. The scale's sign is dropped, so mirrored text still has a
// positive width.
float Layouts::GetTextMeshWidth(const eng::TextMesh& text) const {
  float widest = 0, word = 0;
  for (char32_t c : decode(text.text())) {
    if (c == U' ') {
      widest = std::max(widest, word);
      word = 0;
      continue;
    }
    word += text.advance(c);
  }
  // The last word has no space after it and is counted here.
  widest = std::max(widest, word);
  return widest * std::fabs(text.transform().lossyScale().x);
}

void Layouts::SetFullDarkScreen(bool active) {
  if (mh_objBackgroundFullDark) mh_objBackgroundFullDark->object().setActive(active);
}

void Layouts::OnTap(eng::Vec2 world) {
  std::vector<IAView*> views = ml_iViews;
  // A tap is not used up by the first view. Activity is tested as each view's turn comes, so one
  // hidden by an earlier view's handler gets nothing.
  for (IAView* v : views)
    if (v->isActive()) v->TapAt(world);
}

void Layouts::update() {
  if (!mc_camera) return;
  // Only the first finger's touch-down counts, at most once per frame; other fingers are ignored.
  for (const eng::Touch& t : eng::input().touches())
    if (t.fingerId == 0 && t.phase == eng::TouchPhase::began) {
      OnTap(mc_camera->screenToWorld(t.position).xy());
      break;
    }
}

}  // namespace Tarn::SDK::UI
