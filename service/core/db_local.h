#pragma once
// The service layer's persistent state in the settings store.
#include <cstdint>
#include <memory>
#include <string>

namespace Tarn::SDK {

class IdbLocal {
 public:
  virtual ~IdbLocal() = default;
  // True while "mk_isFirstStart" is absent; setting it writes 0 whatever the value.
  virtual bool firstStart() const = 0;
  virtual void firstStart(bool _value) = 0;
  virtual std::string clientID() const = 0;
  virtual void clientID(const std::string& _value) = 0;
  virtual int sessionPeriod() const = 0;
  // Values of 10 or less are stored as 10.
  virtual void sessionPeriod(int _value) = 0;
  virtual int videoVolume() const = 0;
  virtual void videoVolume(int _value) = 0;
  virtual std::string domenUrlClick() const = 0;
  virtual void domenUrlClick(const std::string& _value) = 0;
  virtual std::string domenUrlImage() const = 0;
  virtual void domenUrlImage(const std::string& _value) = 0;
  virtual std::string domenUrlVideo() const = 0;
  virtual void domenUrlVideo(const std::string& _value) = 0;
  // The stored queue text of a format ("" when none).
  virtual std::string GetScenarioRules(int32_t _eAdUnitType) const = 0;
  virtual void SetRewardData(int _countPerDayMax, int _rewardCountShowing24, int _rewardNextShowAvailable) = 0;
  // Local reward limits: allowed now, and seconds until the next showing may be offered (never below 0).
  virtual bool isRewardAvailable() const = 0;
  virtual int isRewardTimeOk() const = 0;
};

class dbLocal : public IdbLocal {
 public:
  static constexpr const char* mk_version = "tarn_dbLocal_6.1.1";
  static constexpr const char* mk_isFirstStart = "mk_isFirstStart";
  static constexpr const char* mk_clientID = "mk_clientID";
  static constexpr const char* mk_sessionPeriod = "mk_sessionPeriod";
  static constexpr const char* mk_videoVolume = "mk_videoVolume";
  static constexpr const char* mk_domenUrlClick = "mk_domenUrlClick";
  static constexpr const char* mk_domenUrlImage = "mk_domenUrlImage";
  static constexpr const char* mk_domenUrlVideo = "mk_domenUrlVideo";
  static constexpr const char* mk_scenarioRules = "mk_scenarioRules_";
  static constexpr const char* mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
  static constexpr const char* mk_rewardCountShowing24 = "mk_rewardCountShowing24";
  static constexpr const char* mk_rewardNextShowAvailable = "mk_rewardNextShowAvailable";

  // The stored queues written on the first run.
  static constexpr const char* kDefaultBannerRules = R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";
  static constexpr const char* kDefaultInterstitialRules =
      R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})";
  static constexpr const char* kDefaultRewardRules = R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";

  // Makes the single instance, writing the first-run defaults when the marker is missing.
  static void Create();
  static IdbLocal* This();
  static void Destroy();

  bool firstStart() const override;
  void firstStart(bool _value) override;
  std::string clientID() const override;
  void clientID(const std::string& _value) override;
  int sessionPeriod() const override;
  void sessionPeriod(int _value) override;
  int videoVolume() const override;
  void videoVolume(int _value) override;
  std::string domenUrlClick() const override;
  void domenUrlClick(const std::string& _value) override;
  std::string domenUrlImage() const override;
  void domenUrlImage(const std::string& _value) override;
  std::string domenUrlVideo() const override;
  void domenUrlVideo(const std::string& _value) override;
  std::string GetScenarioRules(int32_t _eAdUnitType) const override;
  void SetRewardData(int _countPerDayMax, int _rewardCountShowing24, int _rewardNextShowAvailable) override;
  bool isRewardAvailable() const override;
  int isRewardTimeOk() const override;

 private:
  dbLocal();
  void WriteFirstRunDefaults();
  static std::unique_ptr<dbLocal> s_this;
};

}  // namespace Tarn::SDK
