/*
 * Keeps a single reward layout, created hidden, and passes closing events on to the client of its
 * ad unit. Show stores what it is given and leaves visibility alone.
 */
#include "service/ui/layout_reward.h"

#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {
LayoutReward* g_this = nullptr;
}

LayoutReward* LayoutReward::Create() {
  if (g_this) return g_this;
  LayoutReward* l = CreateLayout<LayoutReward>(kPath, kZ);
  if (!l) return nullptr;
  g_this = l;
  if (Layouts* ls = Layouts::Instance()) ls->AddFrameSetOrientation(l);
  l->ALayout::Hide();
  return l;
}

ILayoutInterstitial* LayoutReward::This() { return g_this; }
LayoutReward* LayoutReward::Instance() { return g_this; }

void LayoutReward::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutReward::Show(Ads::IOnLoaderAdUnit* loader, Ads::IOnClientAdUnit* unit, const std::string& urlClick, float) {
  Store(loader, unit, urlClick);
}

void LayoutReward::Hide() {
  ALayout::Hide();
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}

// The local copy lets OnDestroy reach the client whatever the earlier calls do to the member,
// which must stay set until Hide has read it.
void LayoutReward::OnClosed() {
  Ads::IOnClientAdUnit* unit = mi_onClientAdUnit;
  if (unit) unit->OnClosed();
  Hide();
  if (unit) unit->OnDestroy();
  mi_onClientAdUnit = nullptr;
}

}  // namespace Tarn::SDK::UI
