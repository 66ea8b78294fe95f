#pragma once
// The ad engine's shared enumerations and the house-ad creative record.
#include <cstdint>
#include <functional>
#include <string>

namespace Tarn::SDK::Ads {

struct EAdNetworkType {
  enum E : int32_t {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _TARN_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _UNITY_ADS = 5,
    _HUADS = 6,
    _APPLOVIN = 7,
    _IRON_SOURCE = 8,
    _GAME_OFFERS = 9,
    _ERROR = -99,
  };
  // "tarncrosspromotion", "admob", ...; "error" outside 0-9.
  static const char* GetString(int32_t e);
  // The member name ("_ADMOB"), "_ERROR" outside 0-9.
  static const char* GetMemberName(int32_t e);
  static E GetName(int32_t e) { return e >= 0 && e <= 9 ? E(e) : _ERROR; }
  static int32_t GetIndex(int32_t e) { return GetName(e); }
};

struct EAdUnitType {
  enum E : int32_t {
    _SELECT = -2,
    _ALL = -1,
    _BANNER = 0,
    _INTERSTITIAL = 1,
    _REWARD = 2,
    _GAME_TOP = 3,
    _GAME_LIST = 4,
    _ERROR = -99,
  };
  // "SELECT", "All", "Banner", "Interstitial", "Reward", "gametop", "gamelist"; "Error" otherwise.
  static const char* GetString(int32_t e);
  static const char* GetMemberName(int32_t e);
  static E GetName(int32_t e) { return e >= -2 && e <= 4 ? E(e) : _ERROR; }
  static int32_t GetIndex(int32_t e) { return GetName(e); }
};

enum class EAdUnitStatus : int32_t {
  _NULL = 0,
  _NOT_USED = 1,
  _LOADING = 2,
  _FAILED = 3,
  _WAIT_PERIOD = 4,
  _READY = 6,
  _SHOWED = 7,
  _CLOSED = 8,
};
const char* ToString(EAdUnitStatus s);

enum class EAdUnitPrice : int32_t { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _ERROR = -99 };

// Banner placement.
enum class EGravity : int32_t { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };

// Load error codes reported by the native plugin.
struct EAdUnitLoadFailed {
  static constexpr int32_t _ERROR_CODE_INTERNAL_ERROR = 0;
  static constexpr int32_t _ERROR_CODE_INVALID_REQUEST = 1;
  static constexpr int32_t _ERROR_CODE_NETWORK_ERROR = 2;
  static constexpr int32_t _ERROR_CODE_NO_FILL = 3;
  static constexpr int32_t _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
  static constexpr int32_t _ERROR_SERVER = 5;
  static constexpr int32_t _ERROR_NOT_INITIALIZED = 6;
  static constexpr int32_t _ERROR_INITIALIZE_FAILED = 7;
  static constexpr int32_t _ERROR_INVALID_ARGUMENT = 8;
  static constexpr int32_t _ERROR_VIDEO_PLAYER_ERROR = 9;
  static constexpr int32_t _ERROR_INIT_SANITY_CHECK_FAIL = 10;
  static constexpr int32_t _ERROR_AD_BLOCKER_DETECTED = 11;
  static constexpr int32_t _ERROR_DEVICE_ID_ERROR = 12;
  static constexpr int32_t _ERROR_SHOW_ERROR = 13;
  static constexpr int32_t _ERROR_IS_LOCK_LOCAL = 233;
  static constexpr int32_t _ERROR = -99;
};

// One house-ad creative.
struct RuleCrossData {
  std::string m_tarnAdId, m_urlClick, m_urlScreen, m_urlIcon, m_urlVideo, m_title, m_description;
  const std::string& tarnAdId() const { return m_tarnAdId; }
  const std::string& urlClick() const { return m_urlClick; }
  const std::string& urlScreen() const { return m_urlScreen; }
  const std::string& urlIcon() const { return m_urlIcon; }
  const std::string& urlVideo() const { return m_urlVideo; }
  const std::string& title() const { return m_title; }
  const std::string& description() const { return m_description; }
};

using DL_OnInterstitialBeforeShow = std::function<void(bool _isBeforeShowing)>;
using DL_OnInterstitialClosed = std::function<void(EAdUnitStatus _status)>;
using DL_OnRewardFinished = std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;

// What a banner's display-time countdown needs of the loader that shows it.
class ITimerAdUnitLoader {
 public:
  virtual ~ITimerAdUnitLoader() = default;
  // Remaining display time in seconds.
  virtual int32_t& ShowTime() = 0;
};

// A native or house ad client, as the ad units see it.
class IClientAdUnit {
 public:
  virtual ~IClientAdUnit() = default;
  virtual void SetGravity(EGravity _eGravity) = 0;
  virtual void Load(const std::string& _adUnitId, int32_t _adUnitPrice) = 0;
  virtual void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData, int32_t _ruleId) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

// Events from a client to its ad unit.
class IOnClientAdUnit {
 public:
  virtual ~IOnClientAdUnit() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnRewarded() = 0;
};

}  // namespace Tarn::SDK::Ads

namespace Tarn::SDK::Ads {
// The ad engine's clock: whole UTC seconds (and milliseconds) since 1970, truncated.
int32_t GetUnixTimeStampSeconds();
int64_t GetUnixTimeStampMiliSeconds();
// Milliseconds since 1970 from another source (tests); an empty function restores the system clock.
void SetUnixTimeSource(std::function<int64_t()> _miliSeconds);
}  // namespace Tarn::SDK::Ads
