/*
 * Keeps the ad configuration and the ad operations in one component. The public m_ fields are the
 * single store of settings: the getters read them directly, and the banner and interstitial
 * setters write to them at run time. TarnCenter::Init calls Init on the component and then reads
 * the account, token, package name and store, so the fields must hold their configured values by
 * then.
 */
#pragma once
// The ads facade component of the service object: the configured account, store, formats and
// networks, and the game's ad operations. A format that is off answers at once; a format that is on
// is served by its scenario (Seams::scenario()).
#include <string>

#include "platform/core/object.h"
#include "service/core/i_tarn_ads.h"

namespace Tarn::SDK::Ads {

// Both interfaces are bases of the same object, so This(), thisGet() and Instance() are three
// views of one component and turn null together.
class TarnAds : public eng::Component, public ITarnAds, public ITarnAdsGet {
 public:
  // TarnAds.this and TarnAds.thisGet: empty until the service layer has started.
  static ITarnAds* This();
  static ITarnAdsGet* thisGet();
  static TarnAds* Instance();
  // Becomes both singletons.
  void Init();

  // Configured on the service object.
  bool m_isTesting = false;
  // Joined with the token into the query suffix given to the server transport.
  std::string m_tarnAdsAccountId;
  std::string m_tarnAdsToken;
  EContentRating me_contentRating = EContentRating::_CHILDREN;
  // Decides which of the four ids below GetPackageName() uses and which links Platform builds.
  EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
  std::string m_GooglePlay_PackageName;
  std::string m_Huawei_AppID;
  std::string m_Apple_AppID;
  std::string m_Amazon_PackageName;
  // The network and promotion switches are passed on through the getters; nothing in this class
  // acts on them.
  bool m_isCrossPromotion = false;
  bool m_isTarnAdvertising = false;
  bool m_isExchange = false;
  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isUnityAds = false;
  bool m_isHuAds = false;
  bool m_isAppLovin = false;
  bool m_isIronSource = false;
  // Checked by the banner show, hide and height calls, and by TarnCenter when it decides whether
  // to create the banner scenario.
  bool m_bannerIsUse = false;
  bool m_isBackground = false;
  // Starts as opaque white; BannerFonColor updates it even if no layout part receives the colour.
  eng::Color m_backgroungColor{1, 1, 1, 1};
  EGravity me_bannerGravity = EGravity::BOTTOM;
  bool m_interstitialIsUse = false;
  // Starts at 0, a value InterstitialSetPeriodShow never writes, since it takes positive periods
  // only; configuration may set the field directly.
  int32_t m_interstitialPeriodShow = 0;
  bool m_rewardIsUse = false;

  // ITarnAds
  const std::string& tarnAdsAccountId() const override { return m_tarnAdsAccountId; }
  const std::string& tarnAdsToken() const override { return m_tarnAdsToken; }
  EStoreType eStoreType() const override { return me_storeType; }
  EContentRating eContentRating() const override { return me_contentRating; }
  std::string GetPackageName() const override;
  void BannerSetFon(bool _isShow) override;
  void BannerFonColor(eng::Color _color) override;
  bool BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(EGravity _eGravity) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int _periodShow) override;
  EAdUnitStatus IsInterstitialReady() override;
  void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;
  int RewardGetTimeToShowing() override;
  EAdUnitStatus RewardIsReady() override;
  void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key, const std::string& _value) override;
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                        const std::string& _value) override;

  // ITarnAdsGet
  bool isTesting() const override { return m_isTesting; }
  bool isCrossPromotion() const override { return m_isCrossPromotion; }
  bool isExchange() const override { return m_isExchange; }
  bool isTarnAdvertising() const override { return m_isTarnAdvertising; }
  bool isAdmob() const override { return m_isAdmob; }
  bool isFacebook() const override { return m_isFacebook; }
  bool isUnityAds() const override { return m_isUnityAds; }
  bool isHuAds() const override { return m_isHuAds; }
  bool isAppLovin() const override { return m_isAppLovin; }
  bool isIronSource() const override { return m_isIronSource; }
  bool bannerIsUse() const override { return m_bannerIsUse; }
  eng::Color backgroungColor() const override { return m_backgroungColor; }
  EGravity eBannerGravity() const override { return me_bannerGravity; }
  bool interstitialIsUse() const override { return m_interstitialIsUse; }
  int interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
  bool rewardIsUse() const override { return m_rewardIsUse; }

 protected:
  void onDestroy() override;

 private:
  void Reward(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, const std::string& _key,
              const std::string& _value);
};

}  // namespace Tarn::SDK::Ads
