/*
 * Routes the game's ad calls to the scenario functions registered in Seams, after checking that
 * the format is switched on and its entry is filled. A show or ready call that cannot be routed
 * gets a neutral answer at once, such as false, _NOT_USED or a failed callback, so a waiting
 * caller is released. Background and gravity settings are stored in the component first and then
 * passed on, which keeps them readable when the receiving part is absent.
 */
#include "service/core/tarn_ads.h"

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "service/core/center.h"
#include "service/core/seams.h"

namespace Tarn::SDK::Ads {
namespace {

// Non-owning; set by Init and cleared by onDestroy, so users of the accessors must check for null.
TarnAds* g_this = nullptr;

Seams::Scenario& scenario() { return Seams::scenario(); }

// A format that is on but has no scenario in this build answers as one that is off.
void logNoScenario(const char* op) {
  eng::logError("TarnAds: %s: the ad scenarios are not in this build; answered as not used", op);
}

}  // namespace

ITarnAds* TarnAds::This() { return g_this; }
ITarnAdsGet* TarnAds::thisGet() { return g_this; }
TarnAds* TarnAds::Instance() { return g_this; }

void TarnAds::Init() { g_this = this; }

void TarnAds::onDestroy() {
  // A component that a later Init has replaced must not clear its successor.
  if (g_this == this) g_this = nullptr;
}

std::string TarnAds::GetPackageName() const {
  const std::string& own = eng::app::packageId();
  switch (me_storeType) {
    // A configured name of five characters or fewer counts as unset: a.b.c (5) gives the running
    // app's id, a.b.cd (6) is used. The Huawei and Apple ids have no such fallback and may come
    // back empty.
    case EStoreType::_GOOGLE_PLAY: return m_GooglePlay_PackageName.size() > 5 ? m_GooglePlay_PackageName : own;
    case EStoreType::_HUAWEI: return m_Huawei_AppID;
    case EStoreType::_APPLE: return m_Apple_AppID;
    case EStoreType::_AMAZON: return m_Amazon_PackageName.size() > 5 ? m_Amazon_PackageName : own;
  }
  return own;
}

void TarnAds::BannerSetFon(bool isShow) {
  m_isBackground = isShow;
  if (auto& f = Seams::houseAds().setFon) f(isShow);
}

void TarnAds::BannerFonColor(eng::Color color) {
  m_backgroungColor = color;
  if (auto& f = Seams::houseAds().setColor) f(color);
}

bool TarnAds::BannerShow() {
  if (!m_bannerIsUse) return false;
  if (!scenario().bannerShow) {
    logNoScenario("BannerShow");
    return false;
  }
  return scenario().bannerShow();
}

void TarnAds::BannerHide() {
  if (m_bannerIsUse && scenario().bannerHide) scenario().bannerHide();
}

void TarnAds::BannerSetGravity(EGravity g) {
  // The bannerSetGravity entry takes no argument, so the new value must be in the field before it
  // is called.
  me_bannerGravity = g;
  if (m_bannerIsUse && scenario().bannerSetGravity) scenario().bannerSetGravity();
}

float TarnAds::BannerGetHeight() {
  if (!m_bannerIsUse) return 0;
  Platforms::Center* c = Platforms::Center::This();
  return c ? c->BannerGetHeight() : 0.f;
}

void TarnAds::InterstitialSetPeriodShow(int period) {
  if (period > 0) m_interstitialPeriodShow = period;
}

EAdUnitStatus TarnAds::IsInterstitialReady() {
  if (!m_interstitialIsUse || !scenario().interstitialIsReady) return EAdUnitStatus::_NOT_USED;
  return scenario().interstitialIsReady();
}

void TarnAds::InterstitialShow(DL_OnInterstitialBeforeShow onBefore, DL_OnInterstitialClosed onClosed) {
  if (m_interstitialIsUse && scenario().interstitialShow) {
    scenario().interstitialShow(std::move(onBefore), std::move(onClosed));
    return;
  }
  // A format that is switched off is normal and stays silent; a missing scenario is logged.
  if (m_interstitialIsUse) logNoScenario("InterstitialShow");
  if (onClosed) onClosed(EAdUnitStatus::_NOT_USED);
}

int TarnAds::RewardGetTimeToShowing() {
  if (!m_rewardIsUse || !scenario().rewardGetTimeToShowing) return 99;
  return scenario().rewardGetTimeToShowing();
}

EAdUnitStatus TarnAds::RewardIsReady() {
  if (!m_rewardIsUse || !scenario().rewardIsReady) return EAdUnitStatus::_NOT_USED;
  return scenario().rewardIsReady();
}

// Shared path of both reward calls, which differ only in the ignore flag handed to the scenario.
void TarnAds::Reward(DL_OnRewardFinished onFinished, bool ignore, const std::string& key, const std::string& value) {
  if (m_rewardIsUse && scenario().rewardShow) {
    scenario().rewardShow(std::move(onFinished), ignore, key, value);
    return;
  }
  if (m_rewardIsUse) logNoScenario("RewardShow");
  if (onFinished) onFinished(false, key, value);
}

void TarnAds::RewardShow(DL_OnRewardFinished f, const std::string& key, const std::string& value) {
  Reward(std::move(f), false, key, value);
}

void TarnAds::RewardShowIgnore(DL_OnRewardFinished f, const std::string& key, const std::string& value) {
  Reward(std::move(f), true, key, value);
}

}  // namespace Tarn::SDK::Ads
