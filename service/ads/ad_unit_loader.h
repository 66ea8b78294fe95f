#pragma once
// The price ladder of one format: the head rule's unit is asked for an ad at the top price first and
// one level lower after each failure, down to the rule's minimum.
#include <cstdint>
#include <memory>

#include "service/ads/i_example_ad_unit.h"

namespace Tarn::SDK::Ads {

class AdUnitLoader : public IOnAdUnitLoader, public ITimerAdUnitLoader {
 public:
  void Clear() { m_ruleId = -1; }
  void SetAdUnit(IExampleAdUnit* _iExampleAdUnit) { mi_exampleAdUnit = _iExampleAdUnit; }
  IExampleAdUnit* GetAdUnit() const { return mi_exampleAdUnit; }
  void RunLoader(EAdUnitPrice _eAdUnitPriceMin, int32_t _ruleId, int32_t _showTime,
                 std::shared_ptr<const RuleCrossData> _ruleCrossData);
  void RunLoaderNext();
  EAdUnitStatus eAdUnitStatus() const;
  void Hide();
  EAdUnitStatus ShowAdUnitReady();
  // The banner's show time is over: its unit goes.
  void OnTimerFinish();

  // IOnAdUnitLoader
  void SetLoadReady() override;
  bool SetLoadFailed() override;
  bool IsRunLoaderNext() const override;
  bool IsCurrent(const IExampleAdUnit* _unit) const override { return _unit && _unit == mi_exampleAdUnit; }
  // IOnAdUnitLoader, ITimerAdUnitLoader
  int32_t& ShowTime() override { return m_showTime; }

  int32_t m_ruleId = -1;
  int32_t m_eAdUnitPriceMin = int32_t(EAdUnitPrice::_HIGH);
  int32_t m_eAdUnitPriceStep = int32_t(EAdUnitPrice::_HIGH);
  int32_t m_showTime = 0;
  std::shared_ptr<const RuleCrossData> m_ruleCrossData;
  IExampleAdUnit* mi_exampleAdUnit = nullptr;
};

}  // namespace Tarn::SDK::Ads
