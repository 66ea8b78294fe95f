/*
 * Drives one ad unit down the price levels: RunLoader stores the request and starts at the top,
 * and SetLoadFailed lowers the step and asks the same unit again.
 */
#include "service/ads/ad_unit_loader.h"

namespace Tarn::SDK::Ads {

void AdUnitLoader::RunLoader(EAdUnitPrice priceMin, int32_t ruleId, int32_t showTime,
                             std::shared_ptr<const RuleCrossData> crossData) {
  m_eAdUnitPriceMin = int32_t(priceMin);
  m_ruleId = ruleId;
  m_showTime = showTime;
  m_ruleCrossData = std::move(crossData);
  m_eAdUnitPriceStep = int32_t(EAdUnitPrice::_HIGH);
  // Comes last because the unit may fail inside this call and re-enter SetLoadFailed, which reads
  // the fields set above.
  RunLoaderNext();
}

void AdUnitLoader::RunLoaderNext() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Load(m_eAdUnitPriceStep, m_ruleId, m_ruleCrossData);
}

EAdUnitStatus AdUnitLoader::eAdUnitStatus() const {
  return mi_exampleAdUnit ? mi_exampleAdUnit->eAdUnitStatus() : EAdUnitStatus::_NULL;
}

void AdUnitLoader::Hide() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Hide();
}

EAdUnitStatus AdUnitLoader::ShowAdUnitReady() {
  return mi_exampleAdUnit ? mi_exampleAdUnit->Show() : EAdUnitStatus::_NULL;
}

void AdUnitLoader::OnTimerFinish() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Destroy();
}

void AdUnitLoader::SetLoadReady() { m_eAdUnitPriceStep = int32_t(EAdUnitPrice::_HIGH); }

bool AdUnitLoader::SetLoadFailed() {
  // With a minimum of 1, a failure at 2 loads at 1; the next lowers the step to 0 and returns
  // false.
  --m_eAdUnitPriceStep;
  if (!IsRunLoaderNext()) return false;
  RunLoaderNext();
  return true;
}

bool AdUnitLoader::IsRunLoaderNext() const { return m_eAdUnitPriceStep >= m_eAdUnitPriceMin; }

}  // namespace Tarn::SDK::Ads
