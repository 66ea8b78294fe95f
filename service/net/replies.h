#pragma once
// Readers of the JSON replies: the init reply with its global settings, reward limits and rate data,
// and the events upload count. Keys are case-sensitive; a missing key leaves the field at its initial
// value. Each Parse catches every error of its own reading and applying and reacts as the protocol
// says (a "401" error report, or a false or 0 result); nothing is thrown out of them.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tarn::SDK::Net {

// "R": reward limits. Applied unless "I" is set.
struct TDuvored_Reward {
  bool I = false;
  int32_t D = 0;  // most rewarded showings per day
  int32_t S = 0;  // showings counted in the last 24 hours
  int32_t N = 0;  // Unix seconds of the next allowed showing

  // The reply of the rewarded-ad event: read and apply; a reading error sends a "401" report.
  static void Parse(const std::string& _json);
  static bool Read(const std::string& _json, TDuvored_Reward& _out, std::string* _error);
  void Apply() const;
};

// "A": rate-dialog data.
struct TRate {
  int32_t N = -1, Q = -1, R = -1;

  // Static values, -1 until a rate reply has been applied. _QID goes back as "RuleId".
  static int32_t _RATE_APP_TIME_SHOW_NEXT;
  static int32_t _QID;
  static int32_t _MIN_COUNT_STAR_FOR_SHOW;

  // Receiver of the rate-app result: logs the text, reads and applies it; errors send a "401" report.
  static void Parse(const std::string& _json, const std::any& _object);
  static bool Read(const std::string& _json, TRate& _out, std::string* _error);
  void Apply() const;
};

// "G": global settings.
struct TGlobalSetting {
  std::string P, RD, V;
  int32_t SessionPeriod = 0;
  float Banner_IO_Screen_H = 0, Banner_IO_Screen_W = 0, Banner_Icon_H = 0, Banner_Screen_H = 0, Banner_Screen_W = 0;
  float Inter_Icon_H = 0, Inter_Screen_H = 0, Inter_Screen_W = 0;

  // The house-ad layouts take the picture sizes here (set by them; empty until they are in the build).
  static std::function<void(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H,
                            float _banner_Screen_H, float _banner_Screen_W)>
      mDL_onBannerSizes;
  static std::function<void(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W)> mDL_onInterSizes;

  // Domains when not empty, the session period (stored as at least 10), then the layout sizes.
  void Apply() const;
};

struct TDuvored_Init {
  std::optional<TGlobalSetting> G;
  std::optional<TDuvored_Reward> R;
  std::optional<TRate> A;  // read, not applied
  std::string E;

  // Reads the init reply and, when "E" is empty, applies "R" and then "G". True when the text was
  // read (whatever "E" held); false on any reading error, which is not reported.
  static bool Parse(const std::string& _json);
  static bool Read(const std::string& _json, TDuvored_Init& _out, std::string* _error);
};

struct TEvents {
  int32_t Result = 0;

  // The number of uploaded events the server has taken; 0 (and a "401" report) on a reading error.
  static int32_t Parse(const std::string& _json);
  static bool Read(const std::string& _json, TEvents& _out, std::string* _error);
};

}  // namespace Tarn::SDK::Net
