#pragma once
// What the loader and the scenarios see of an ad unit, and what a unit sees of its format's loader.
#include <cstdint>
#include <memory>

#include "service/core/ad_types.h"

namespace Tarn::SDK::Ads {

class IExampleAdUnit {
 public:
  virtual ~IExampleAdUnit() = default;
  virtual EAdUnitStatus eAdUnitStatus() const = 0;
  virtual void SetGravity(EGravity _eGravity) = 0;
  virtual void Load(int32_t _adUnitPrice, int32_t _ruleId, std::shared_ptr<const RuleCrossData> _ruleCrossData) = 0;
  virtual EAdUnitStatus Show() = 0;
  virtual void Hide() = 0;
  virtual void OnRewarded() = 0;
  virtual void Destroy() = 0;
};

class IOnAdUnitLoader {
 public:
  virtual ~IOnAdUnitLoader() = default;
  // A load succeeded: the next ladder starts at the top price again.
  virtual void SetLoadReady() = 0;
  // A load failed: true while the ladder goes on at the next lower price, false when it is over.
  virtual bool SetLoadFailed() = 0;
  virtual bool IsRunLoaderNext() const = 0;
  // Remaining banner show time, seconds.
  virtual int32_t& ShowTime() = 0;
  // Whether the unit is the one the ladder runs on; results of any other unit come too late for it.
  virtual bool IsCurrent(const IExampleAdUnit* _unit) const = 0;
};

}  // namespace Tarn::SDK::Ads
