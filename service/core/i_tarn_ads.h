/*
 * Splits what callers may ask of the ads component into two abstract classes: one carries the
 * operations and a few identity values, the other answers configuration questions without changing
 * anything. TarnAds implements both on one object, so a value set through the first, such as the
 * banner gravity, is read back through the second. A show or ready call for an unused format still
 * gets an answer, so callers need no check beforehand.
 */
#pragma once
// The ads facade as the game sees it, and its read-only configuration view.
#include <string>

#include "platform/core/math.h"
#include "service/core/ad_types.h"
#include "service/core/tarn_types.h"

namespace Tarn::SDK::Ads {

class ITarnAds {
 public:
  virtual ~ITarnAds() = default;
  virtual const std::string& tarnAdsAccountId() const = 0;
  virtual const std::string& tarnAdsToken() const = 0;
  virtual EStoreType eStoreType() const = 0;
  virtual EContentRating eContentRating() const = 0;
  virtual std::string GetPackageName() const = 0;
  virtual void BannerSetFon(bool _isShow) = 0;
  virtual void BannerFonColor(eng::Color _color) = 0;
  // False when banners are off or no scenario serves them; otherwise the scenario's own answer.
  virtual bool BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(EGravity _eGravity) = 0;
  // Fraction of the screen height; 0 when banners are not used.
  virtual float BannerGetHeight() = 0;
  // Zero and negative periods are ignored and the previous one stays.
  virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
  virtual EAdUnitStatus IsInterstitialReady() = 0;
  virtual void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                                DL_OnInterstitialClosed _onInterstitialClosed) = 0;
  virtual int RewardGetTimeToShowing() = 0;
  virtual EAdUnitStatus RewardIsReady() = 0;
  // When the reward cannot be served, the callback gets false with the same key and value before
  // this call returns.
  virtual void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                          const std::string& _value) = 0;
  virtual void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                                const std::string& _value) = 0;
};

class ITarnAdsGet {
 public:
  virtual ~ITarnAdsGet() = default;
  virtual bool isTesting() const = 0;
  virtual bool isCrossPromotion() const = 0;
  virtual bool isExchange() const = 0;
  virtual bool isTarnAdvertising() const = 0;
  virtual bool isAdmob() const = 0;
  virtual bool isFacebook() const = 0;
  virtual bool isUnityAds() const = 0;
  virtual bool isHuAds() const = 0;
  virtual bool isAppLovin() const = 0;
  virtual bool isIronSource() const = 0;
  virtual bool bannerIsUse() const = 0;
  virtual eng::Color backgroungColor() const = 0;
  virtual EGravity eBannerGravity() const = 0;
  virtual bool interstitialIsUse() const = 0;
  virtual int interstitialPeriodShow() const = 0;
  virtual bool rewardIsUse() const = 0;
};

}  // namespace Tarn::SDK::Ads
