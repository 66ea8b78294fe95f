#pragma once
// Request kinds, form field names and callback shapes of the server protocol.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace eng {
class Texture;
struct Sprite;
}  // namespace eng

namespace Tarn::SDK::Net {

struct Commands {
  enum E : int32_t {
    _DUVORED_INIT = 0,
    _DUVORED_SCENARIO_GET = 1,
    _DUVORED_RESERVE = 2,
    _SESSION_TIME = 3,
    _EVENT_INSTALL = 4,
    _EVENT_RATE_APP = 5,
    _EVENT_ON_LOADED = 9,
    _EVENT_LOAD_FAILED = 10,
    _EVENT_SHOWING = 11,
    _EVENT_SHOW_ERROR = 12,
    _EVENT_CLICK = 13,
    _EVENT_REWARD = 14,
    _CRASH_REPORT = 15,
    _EVENTS = 16,
  };
  // The request's path ("/init", ...); "" for the reserve GET and every value the protocol does not name.
  static const char* GetValue(int32_t _e);
};

// Form field names (case-sensitive).
struct Keys {
  static constexpr const char* _PACKAGE_NAME = "Bundle";
  static constexpr const char* _BUNDLE_CODE = "BundleVer";
  static constexpr const char* _CLIENT_ID = "GAID";
  static constexpr const char* _CLIENT_TYPE = "GaidType";
  static constexpr const char* _SCREEN_HEIGHT = "H";
  static constexpr const char* _SCREEN_WIDTH = "W";
  static constexpr const char* _SCREEN_ORIENTATION = "ScreenOrientation";
  static constexpr const char* _TEST = "Test";
  static constexpr const char* _SDK_VERSION_CODE = "SDKVerC";
  static constexpr const char* _DEVICE_LANGUAGE = "Lang";
  static constexpr const char* _MAKE = "Make";
  static constexpr const char* _MODEL = "Model";
  static constexpr const char* _STORE_TYPE = "OSint";
  static constexpr const char* _OPERATING_SYSTEM_VERSION = "OSV";
  static constexpr const char* _YOB = "YOB";
  static constexpr const char* _GENDER = "Gender";
  static constexpr const char* _SESSION_TIME = "TimerSec";
  static constexpr const char* _QUEUE_RESET = "ResetQueue";
  static constexpr const char* _AD_NETWORK_ID = "AdNetworkId";
  static constexpr const char* _AD_TYPE_ID = "AdTypeId";
  static constexpr const char* _AD_TYPE_LIST = "AdTypeList";
  static constexpr const char* _ID_RULE = "RuleId";
  static constexpr const char* _TARN_AD_ID = "TarnAdId";
  static constexpr const char* _ERROR_TYPE_INT = "ErrorType";
  static constexpr const char* _AD_PRICE_LEVEL = "AdPriceLevel";
  static constexpr const char* _IGNORE_REWARD = "RewardIgnore";
  static constexpr const char* _CRASH_REPORT = "Report";
  static constexpr const char* _CRASH_DETAILS = "Details";
  static constexpr const char* _TIME = "T";
  static constexpr const char* _UID = "Uid";
  static constexpr const char* _DATA = "D";
  static constexpr const char* _ERROR = "Error";
};

struct SdkConfig {
  static constexpr const char* SDK_VERSION_FULL = "6.1.1.6";
};

// Form fields in the order they are sent; a name may occur twice.
using PostParams = eng::HttpFields;

// Receiver of a reply: the reply text ("" when the request failed) and the extra object of the request.
using DL_OnReceive = std::function<void(const std::string& _onReceive, const std::any& _object)>;
// A downloaded picture, or none when the request or the decoding failed.
using Dl_OnLoadTexture = std::function<void(std::shared_ptr<eng::Texture> _texture)>;
using Dl_OnLoadSprite = std::function<void(std::shared_ptr<eng::Sprite> _sprite)>;

}  // namespace Tarn::SDK::Net
