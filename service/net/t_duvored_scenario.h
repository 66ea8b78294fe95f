#pragma once
// Reader of the scenario text: per-format queues of rules, each rule with its house-ad creatives.
// Turning them into rule objects is the scenario engine's work.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/core/ad_types.h"

namespace Tarn::SDK::Net {

// One house-ad creative.
struct TBlock {
  std::string Y, C, S, I, V, T, D;
};

struct TRules {
  int32_t U = 0, A = 0, L = 0, V = 0, S = 0, P = 0;
  std::vector<TBlock> B;
  std::string T, I;
  int32_t R = 0;
  std::string C;
};

struct TQueue {
  int32_t A = 0;
  // None when the queue object has no rules array.
  std::optional<std::vector<TRules>> R;
};

class TDuvored_Scenario {
 public:
  std::vector<TQueue> Q;

  // The queues of a scenario text that are for formats in use, in order. A text that cannot be read
  // (an empty one included) gives the stored queues chosen by the type instead, after a "402" warning
  // unless _isDefault.
  static std::vector<TQueue> ParseScenario(Ads::EAdUnitType::E _eAdUnitType, const std::string& _json,
                                           bool _isDefault);
  // Whether the game uses that format (banner, interstitial, reward); false for every other type.
  static bool IsUsedAdType(int32_t _eAdUnitType);

  // Plain reading, without the format filter: a whole scenario text, or one queue object (a stored queue).
  static bool Read(const std::string& _json, TDuvored_Scenario& _out, std::string* _error);
  static bool ReadQueue(const std::string& _json, TQueue& _out, std::string* _error);
};

}  // namespace Tarn::SDK::Net
