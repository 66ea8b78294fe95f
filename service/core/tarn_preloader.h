#pragma once
// The first scene's component: starts the service layer, then darkens the service fader and loads
// the game scene behind it. The game scene prepares (see World::prepareScene) while the cover darkens;
// it loads at dark, or as soon after as it is prepared.
#include <memory>

#include "platform/core/object.h"
#include "service/core/tarn_types.h"

namespace Tarn::SDK {

class TarnPreloader : public eng::Component {
 public:
  static constexpr int kGameScene = 1;

  // The start result, once it has arrived.
  bool resultArrived() const { return m_resultArrived; }
  ETarnResult result() const { return m_result; }

 protected:
  void start() override;
  void onDestroy() override { *m_alive = false; }

 private:
  void TarnStarting();
  void OnTarnResult(ETarnResult _eTarnResult);
  void LoadGame();
  eng::Routine IEWaitPrepared();
  bool m_resultArrived = false;
  ETarnResult m_result = ETarnResult::_ERROR;
  // The start result may come after the preloader has gone.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Tarn::SDK
