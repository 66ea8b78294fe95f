#include "scenes/scenes.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace scenes {
namespace {

constexpr int kPreloader = 0;
constexpr int kGame = 1;

// The preloader hands over to the game scene on its first frame.
class Preloader : public eng::Component {
 protected:
  void start() override { world().loadScene(kGame); }
};

void buildPreloader(eng::World& w) { w.create("Preloader")->add<Preloader>(); }

void buildGame(eng::World& w) {
  w.create("Game");
  eng::logInfo("game scene loaded");
}

}  // namespace

void registerAll(eng::World& w) {
  w.registerScene(kPreloader, buildPreloader);
  w.registerScene(kGame, buildGame);
  w.loadSceneNow(kPreloader);
}

}  // namespace scenes
