/*
 * Brings up the service layer and then the game scene. start() leads to Create, whose callback
 * reaches OnTarnResult; that begins preparing the scene and darkens the cover, and LoadGame runs
 * once the screen is dark and the scene is prepared. If the service layer already exists, the
 * object switches itself off instead.
 */
#include "service/core/tarn_preloader.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service/core/tarn_center.h"
#include "service/ui/fader.h"

namespace Tarn::SDK {

void TarnPreloader::start() {
  if (TarnCenter::This()) {
    object().setActive(false);
    return;
  }
  TarnStarting();
}

void TarnPreloader::TarnStarting() {
  // The callback may outlive this component, so alive is captured separately and tested before
  // this is used.
  TarnCenter::Create([this, alive = m_alive](ETarnResult r) {
    if (*alive) OnTarnResult(r);
  });
}

void TarnPreloader::OnTarnResult(ETarnResult r) {
  m_resultArrived = true;
  m_result = r;
  if (r == ETarnResult::_ERROR) {
    eng::logError("TarnPreloader: start result %s; the game does not start", ToString(r));
    return;
  }
  eng::logInfo("TarnPreloader: start result %s", ToString(r));
  // The game scene prepares while the cover darkens; at dark it loads once it is ready.
  eng::world().prepareScene(kGameScene);
  auto load = [this, alive = m_alive] {
    if (!*alive) return;
    if (eng::world().scenePrepared(kGameScene))
      LoadGame();
    else
      startRoutine(IEWaitPrepared(), "IEWaitPrepared");
  };
  if (UI::IFader* fader = UI::Fader::This())
    fader->StartingTo50(load);
  else
    load();
}

void TarnPreloader::LoadGame() {
  eng::logInfo("TarnPreloader: loading scene %d", kGameScene);
  eng::world().loadScene(kGameScene);
}

// Checks once per frame, for a cover that turned dark before the scene was ready.
eng::Routine TarnPreloader::IEWaitPrepared() {
  while (!eng::world().scenePrepared(kGameScene)) co_await eng::nextFrame();
  LoadGame();
}

}  // namespace Tarn::SDK
