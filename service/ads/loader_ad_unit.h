#pragma once
// House-ad loaders (networks 0-2): the client of a house unit. A load fetches the creative's pictures
// from the image domain through the transport and reports loaded or failed (codes 100-103) to the
// unit; a show hands the creative to the format's house layout. Main thread only.
//
// Results of a superseded load (a new Load came while its pictures were on the way) are dropped, so one
// request is answered once and a picture never lands in another creative.
#include <cstdint>
#include <memory>
#include <string>

#include "service/core/ad_types.h"
#include "service/ui/i_layout_ad_units.h"

namespace Tarn::SDK::Ads {

class LoaderAdUnit : public IClientAdUnit, public IOnLoaderAdUnit {
 public:
  // Error codes and messages reported to the unit.
  static constexpr int32_t kNoPicturePath = 100;
  static constexpr int32_t kIconFailed = 101;
  static constexpr int32_t kScreenFailed = 102;
  static constexpr int32_t kSingleFailed = 103;
  // House pictures larger than this on a side are refused (they would cost too much memory on screen).
  static constexpr int kMaxPictureSide = 2048;

  // Built-in domains; the server's stored ones replace them when not empty.
  static constexpr const char* kDomainImage = "https://img.tarn.example/";
  static constexpr const char* kDomainVideo = "https://video.tarn.example/";
  static void SetUrlDomins(const std::string& _domenUrlImage, const std::string& _domenUrlVideo);
  static const std::string& domenUrlImage();
  static const std::string& domenUrlVideo();
  // Back to the built-in domains (tests, a new service object).
  static void ResetUrlDomins();

  explicit LoaderAdUnit(IOnClientAdUnit* _iOnClientAdUnit);
  ~LoaderAdUnit() override;
  LoaderAdUnit(const LoaderAdUnit&) = delete;
  LoaderAdUnit& operator=(const LoaderAdUnit&) = delete;
  void Init(IOnClientAdUnit* _iOnClientAdUnit);

  virtual void OnLoadedDone();
  // IClientAdUnit: the native forms do nothing.
  void SetGravity(EGravity) override {}
  void Load(const std::string&, int32_t) override {}
  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData, int32_t _ruleId) override;
  // Drops the pictures; the layout lets go of this loader.
  void Destroy() override;

  // IOnLoaderAdUnit
  const std::string& GetTitle() const override { return m_ruleCrossData.title(); }
  const std::string& GetDescription() const override { return m_ruleCrossData.description(); }
  std::shared_ptr<eng::Texture> GetIcon() const override { return m_icon; }
  std::shared_ptr<eng::Texture> GetScreen() const override { return m_screen; }
  std::shared_ptr<eng::Texture> GetScreenOnly() const override { return nullptr; }
  std::shared_ptr<void> GetVideoClip() const override { return nullptr; }

  const RuleCrossData& ruleCrossData() const { return m_ruleCrossData; }
  IOnClientAdUnit* onClientAdUnit() const { return mi_onClientAdUnit; }

 protected:
  using OnPicture = void (LoaderAdUnit::*)(std::shared_ptr<eng::Texture>);
  // Fetches image domain + path; the handler runs with the picture or none, unless a newer load came.
  void Fetch(const std::string& _path, const char* _what, OnPicture _onPicture);
  // Icon, then screen; finishing with OnLoadedDone.
  void LoadIconThenScreen();
  void OnIcon(std::shared_ptr<eng::Texture> _icon);
  void OnScreen(std::shared_ptr<eng::Texture> _screen);
  void Failed(int32_t _errorCode, const char* _errorMessage);

  RuleCrossData m_ruleCrossData;
  std::shared_ptr<eng::Texture> m_icon;
  std::shared_ptr<eng::Texture> m_screen;
  IOnLoaderAdUnit* mi_onLoaderAdUnit = nullptr;
  IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  uint64_t m_load = 0;
  // Expires with the loader, so a picture arriving later finds nothing to report to.
  std::shared_ptr<LoaderAdUnit*> m_self;
};

}  // namespace Tarn::SDK::Ads
