/*
 * Runs a panel with a grid of operation buttons, a result line and a frame rate, and keeps the
 * game's input blocker on while it updates. Open checks the service layer and its test mode,
 * creates the layout if there is none and shows it; Layout places everything from the screen size.
 * A tap goes from TapAt through the button's Click to OnClick, which runs the operation for that
 * button's index. Report logs a result and passes it to ShowResult, which fits it into its line.
 */
#include "service/testpanel/layout_test_panel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "service/core/tarn_ads.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

// Set by Open and cleared in onDestroy, so it stays set while the panel is merely hidden.
LayoutTestPanel* g_this = nullptr;

double nowSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The label broken at the space nearest its middle; one word stays on one line.
std::string TwoLines(const std::string& label) {
  // Comparing twice the position with the length avoids halves. In "Show rate app", 13 characters
  // long, the spaces at 4 and 9 are both 5 away; the strict test keeps the first, giving "Show"
  // and "rate app".
  size_t best = std::string::npos;
  for (size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1))
    if (best == std::string::npos || std::abs(int(i) * 2 - int(label.size())) < std::abs(int(best) * 2 - int(label.size())))
      best = i;
  if (best == std::string::npos) return label;
  return label.substr(0, best) + "\n" + label.substr(best + 1);
}

}  // namespace

LayoutTestPanel* LayoutTestPanel::This() { return g_this; }

void LayoutTestPanel::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

bool LayoutTestPanel::Open() {
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  Layouts* layouts = Layouts::Instance();
  if (!get || !layouts) {
    eng::logError("TestPanel: not opened: the service layer has not started");
    return false;
  }
  if (!get->isTesting()) {
    eng::logError("TestPanel: refused: the service layer is not in test mode (tarn.testing is false); "
                  "the panel opens only in a testing build");
    return false;
  }
  if (!g_this) {
    LayoutTestPanel* l = CreateLayout<LayoutTestPanel>(kPath, kPositionZ);
    if (!l) {
      eng::logError("TestPanel: not opened: the layout '%s' is not in this build", kPath);
      return false;
    }
    // Runs once per created layout, so opening a hidden panel again neither builds nor registers
    // it a second time.
    g_this = l;
    layouts->AddFrameSetOrientation(l);
  }
  g_this->Show();
  eng::logInfo("TestPanel: open");
  return true;
}

bool LayoutTestPanel::Toggle() {
  // True after hiding as well: the result says that the switch worked, not that the panel is open.
  if (g_this && g_this->isActive()) {
    g_this->Hide();
    return true;
  }
  return Open();
}

void LayoutTestPanel::Show() {
  ALayout::Show();
  m_frameRate.Clear();
  // A negative time makes the next update write the rate at once. The clear above keeps the time
  // spent hidden from counting as one long frame.
  m_fpsShownAt = -1;
  Layout();
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(true);
}

void LayoutTestPanel::Hide() {
  ALayout::Hide();
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(false);
}

void LayoutTestPanel::Report(const char* key, const std::string& text) {
  eng::logInfo("TestPanel: %s: %s", key, text.c_str());
  // Kept as a member so that Layout can fit the same text again when the width changes.
  m_lastResult = std::string(key) + ": " + text;
  ShowResult();
}

void LayoutTestPanel::ShowResult() {
  if (!mh_textResult) return;
  mh_textResult->setText(m_lastResult);
  Fit(mh_textResult, m_resultFont, m_resultWidth, m_resultFont * 2 / 3);
  if (!(mh_textResult->measure().x > m_resultWidth) || m_resultWidth <= 0) return;
  // Still too long at the smallest readable size: the end gives way (the log has the whole line).
  size_t lo = 0, hi = m_lastResult.size();
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to where one
  // starts. The ellipsis is part of each candidate and so of its measured width.
  auto cut = [&](size_t n) {
    while (n > 0 && (static_cast<unsigned char>(m_lastResult[n]) & 0xC0) == 0x80) --n;
    return m_lastResult.substr(0, n) + "\u2026";
  };
  // A binary search: hi is a length that was too wide, lo one that fitted, or 0. With 40 bytes the
  // first try is 20, and if that fits the next is 30.
  while (lo + 1 < hi) {
    size_t mid = (lo + hi) / 2;
    mh_textResult->setText(cut(mid));
    (mh_textResult->measure().x <= m_resultWidth ? lo : hi) = mid;
  }
  mh_textResult->setText(cut(lo));
}

void LayoutTestPanel::AwaitOrientation(const char* key, int orientation) {
  // Ends an earlier wait first, so only the latest request reports. The routine holds just the
  // key's pointer, so the text behind it must outlive the wait.
  stopRoutine("IEOrientation");
  startRoutine(IEOrientation(key, orientation), "IEOrientation");
}

eng::Routine LayoutTestPanel::IEOrientation(const char* key, int orientation) {
  for (float t = 0; t < 2; t += eng::time().dt()) {
    // Tested before the first wait, so an orientation already in place is reported without losing
    // a frame.
    if (Layouts::eScreenOrientation() == orientation) {
      Report(key, std::string("plugin confirmed; laid out for ") + OrientationName(orientation));
      co_return;
    }
    co_await eng::nextFrame();
  }
  Report(key, std::string("no confirmation of ") + OrientationName(orientation) + " within 2 s");
}

void LayoutTestPanel::TapAt(eng::Vec2 world) {
  if (!isActive()) return;
  eng::BoxCollider2D* hit = eng::physics::overlapPoint(world, Layouts::kLayerMask);
  auto* button = hit ? hit->object().get<ButtonTestPanel>() : nullptr;
  // A hit on such a button outside this panel's own tree is ignored.
  if (!button || !button->transform().isChildOf(&transform())) return;
  button->Click([this](AButton* b) { OnClick(b); });
}

void LayoutTestPanel::OnClick(AButton* aButton) {
  auto* b = dynamic_cast<ButtonTestPanel*>(aButton);
  if (!b || !b->transform().isChildOf(&transform()) || !isActive()) return;
  // A negative index closes the panel; 0 up to kTestPanelButtons - 1 selects an operation, and
  // higher values are ignored.
  if (b->m_index < 0) {
    Hide();
    eng::logInfo("TestPanel: closed");
    return;
  }
  if (b->m_index >= kTestPanelButtons) return;
  const TestPanelOperation& op = TestPanelOperations()[size_t(b->m_index)];
  op.press(*this, op.key);
}

void LayoutTestPanel::update() {
  // The dialogs switch the game's input blocker off when they close; the panel still covers the game.
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(true);
  double now = nowSeconds();
  m_frameRate.Add(now);
  // A few times a second: a text redrawn every frame would cost more than the frame it measures.
  if (mh_textFps && (m_fpsShownAt < 0 || now - m_fpsShownAt >= 0.25)) {
    m_fpsShownAt = now;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f fps", m_frameRate.PerSecond());
    mh_textFps->setText(text);
  }
}

// The screen runs from -1 to 1, so a fraction of its height counts double: 0.1 gives 0.2 + 0.02 =
// 0.22. Without a banner the result is 0.18, and the cap of 0.25 limits it to 0.52.
float LayoutTestPanel::BannerRoom() {
  float fraction = 0;
  if (Ads::ITarnAds* ads = Ads::TarnAds::This()) fraction = ads->BannerGetHeight();
  // The house banner keeps 0.16 when the native one has no height.
  return std::max(0.16f, 2 * std::min(fraction, 0.25f)) + 0.02f;
}

void LayoutTestPanel::Fit(eng::TextMesh* text, int fontSize, float width, int smallest) {
  if (!text || fontSize <= 0) return;
  text->fontSize = fontSize;
  float w = text->measure().x;
  // Takes the width to grow in step with the font size: size 60 measuring 3 for a width of 2
  // becomes 40. The lower limit can leave the text too wide, which is why ShowResult measures
  // again.
  if (w > width && w > 0) text->fontSize = std::max(std::max(1, smallest), int(float(fontSize) * width / w));
}

void LayoutTestPanel::Layout() {
  ILayout* layouts = Layouts::This();
  ISettingsSprites* sprites = Layouts::getISettingsSprites();
  if (!layouts) return;
  eng::Vec2 full = layouts->screenFullSize();
  // Without a usable screen width nothing is placed, and the previous layout stays.
  if (!(full.x > 0)) return;
  const bool wide = full.x > full.y;

  // The panel leaves the banner's strips free at the top and the bottom, wherever the banner is put.
  const float room = BannerRoom();
  const float margin = wide ? 0.04f : 0.025f;
  const float top = 1 - room, bottom = -1 + room;
  const float width = full.x - 2 * margin;
  // With a room of 0.18 the panel reaches from 0.82 down to -0.82, a height of 1.64.
  const float height = top - bottom;
  if (mh_spRenBg) {
    if (sprites) mh_spRenBg->sprite = sprites->rect_180_angle_34_pivol_center();
    mh_spRenBg->drawMode = eng::DrawMode::sliced;
    mh_spRenBg->size = {width, height};
    mh_spRenBg->transform().setLocalPosition({0, (top + bottom) / 2, 0});
  }

  const float pad = wide ? 0.035f : 0.025f;
  const float left = -width / 2 + pad, right = width / 2 - pad;
  const float header = wide ? 0.12f : 0.1f;
  const float resultLine = wide ? 0.09f : 0.075f;

  // Header: the title at the left, the frame rate and the close button at the right.
  float y = top - pad - header / 2;
  const float closeSize = header * 0.8f;
  if (mh_butClose) {
    float x = right - closeSize / 2;
    mh_butClose->transform().setLocalPosition({x, y, -0.02f});
    if (mh_butClose->mh_spRenPlate) {
      if (sprites) mh_butClose->mh_spRenPlate->sprite = sprites->exit();
      mh_butClose->mh_spRenPlate->drawMode = eng::DrawMode::sliced;
      mh_butClose->mh_spRenPlate->size = {closeSize, closeSize};
    }
    // The tap area is 1.3 times the drawn picture, so a near miss still closes the panel.
    if (mh_butClose->mh_box) mh_butClose->mh_box->size = {closeSize * 1.3f, closeSize * 1.3f};
  }
  // Turns a height in world units into a font size: a header of 0.12 with characterSize 0.1 gives
  // 74.
  const int headerFont = int(header * 0.62f * 100 / (mh_textTitle ? mh_textTitle->characterSize : 1));
  if (mh_textFps) {
    mh_textFps->anchor = eng::TextAnchor::middleRight;
    mh_textFps->alignment = eng::TextAlignment::right;
    mh_textFps->transform().setLocalPosition({right - closeSize - pad, y, -0.02f});
    mh_textFps->fontSize = int(float(headerFont) * 0.85f);
  }
  // A fixed stretch kept free for the rate, so the title's size does not depend on the digits
  // shown.
  const float fpsWidth = wide ? 0.5f : 0.3f;
  if (mh_textTitle) {
    mh_textTitle->anchor = eng::TextAnchor::middleLeft;
    mh_textTitle->alignment = eng::TextAlignment::left;
    mh_textTitle->transform().setLocalPosition({left, y, -0.02f});
    Fit(mh_textTitle, headerFont, right - left - closeSize - fpsWidth - 2 * pad);
  }

  // The last result, on a line of its own under the header.
  y = top - pad - header - resultLine / 2;
  if (mh_textResult) {
    mh_textResult->anchor = eng::TextAnchor::middleLeft;
    mh_textResult->alignment = eng::TextAlignment::left;
    mh_textResult->transform().setLocalPosition({left, y, -0.02f});
    m_resultWidth = right - left;
    m_resultFont = int(resultLine * 0.6f * 100 / mh_textResult->characterSize);
    if (!m_lastResult.empty()) ShowResult();
    else Fit(mh_textResult, m_resultFont, m_resultWidth);
  }

  // The grid fills the rest.
  const float gridTop = top - pad - header - resultLine - pad / 2;
  const float gridBottom = bottom + pad;
  const float gap = wide ? 0.025f : 0.018f;
  // There is one gap fewer than there are rows, and likewise for columns: four cells across a
  // width of 2 with gaps of 0.025 would be 0.48125 each.
  const float rowH = (gridTop - gridBottom - gap * (kTestPanelRows - 1)) / kTestPanelRows;
  const float colW = (right - left - gap * (kTestPanelColumns - 1)) / kTestPanelColumns;
  // Starts far above the sizes expected here, so the first label fitted sets the minimum.
  int labelFont = 1 << 20;
  for (int i = 0; i < kTestPanelButtons; ++i) {
    ButtonTestPanel* b = mm_buttons[size_t(i)];
    if (!b) continue;
    // Buttons fill row by row from the top left; with three columns, index 4 would land in row 1,
    // column 1.
    int r = i / kTestPanelColumns, c = i % kTestPanelColumns;
    float x = left + colW / 2 + float(c) * (colW + gap);
    float by = gridTop - rowH / 2 - float(r) * (rowH + gap);
    b->transform().setLocalPosition({x, by, -0.02f});
    b->transform().setLocalScale({1, 1, 1});
    if (b->mh_spRenPlate) {
      if (sprites) b->mh_spRenPlate->sprite = sprites->rect_180_angle_34_pivol_center();
      b->mh_spRenPlate->drawMode = eng::DrawMode::sliced;
      b->mh_spRenPlate->size = {colW, rowH};
    }
    if (b->mh_box) b->mh_box->size = {colW, rowH};
    if (b->mh_text) {
      // Narrow plates take a label of two words on two lines, at a larger size than one line allows.
      std::string label = TestPanelOperations()[size_t(i)].label;
      if (!wide) label = TwoLines(label);
      b->mh_text->setText(label);
      b->mh_text->transform().setLocalPosition({0, 0, -0.01f});
      float share = wide ? 0.42f : 0.3f;
      Fit(b->mh_text, int(rowH * share * 100 / b->mh_text->characterSize), colW * 0.88f);
      labelFont = std::min(labelFont, b->mh_text->fontSize);
    }
  }
  // One size for every label, that of the longest: a grid of mixed sizes reads as uneven.
  for (ButtonTestPanel* b : mm_buttons)
    if (b && b->mh_text) b->mh_text->fontSize = labelFont;
}

eng::Routine ButtonTestPanel::IEClick() {
  // The press is handled before the dip starts, so the operation does not wait for the animation.
  OnClick();
  // The dip runs apart: every overlay hands a tap to the button it hits, and a press still running
  // would turn away the panel's own hand-over.
  stopRoutine("IEDip");
  startRoutine(IEDip(), "IEDip");
  co_return;
}

eng::Routine ButtonTestPanel::IEDip() {
  // t grows by 6 a second, so the dip lasts about a sixth of a second; halfway, at t = 0.5, the
  // scale is 0.92.
  for (float t = 0; t < 1; t += 6.f * eng::time().dt()) {
    float s = 1 - 0.08f * std::sin(t * 3.14159265f);
    transform().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
  // The loop ends before writing a scale for t past 1, so the last frame may leave the button
  // slightly small; this restores full size.
  transform().setLocalScale({1, 1, 1});
}

}  // namespace Tarn::SDK::UI
