/*
 * Wires the program together at start-up and picks the scene it opens with. preloadFirstScene only
 * warms up fonts and pictures; registerAll then connects the service layer, gives the game its
 * hooks into it, registers the scenes and loads one. Both ask firstScene, so the pictures
 * preloaded belong to the scene that is loaded as long as the setting stays the same in between.
 */
#include "scenes/scenes.h"

#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/fonts.h"
#include "platform/anim/animator.h"
#include "game/flow/services.h"
#include "scenes/game_scene.h"
#include "scenes/preloader.h"
#include "scenes/service_object.h"
#include "service/core/tarn_ads.h"
#include "service/ads/ads_seams.h"
#include "service/ads/house_ads.h"
#include "service/core/tarn_center.h"
#include "service/net/net_request.h"
#include "service/settings/settings_seams.h"
#include "service/ui/fader.h"
#include "scenes/showcase.h"
#include "scenes/showcase_figure.h"
#include "scenes/showcase_text.h"

namespace scenes {
namespace {

constexpr int kPreloader = 0;
constexpr int kGame = 1;
constexpr int kShowcase = 2;

// The lookups depend on the names and nesting buildShowcase gives its objects, so it runs first.
// An extra whose spot is not found is left out without a message.
void buildFullShowcase(eng::World& w) {
  buildShowcase(w);
  if (eng::Object* row = w.find("Showcase/Title/TextRow")) addShowcaseText(w, row);
  if (eng::Object* spot = w.find("Showcase/FigureSpot")) addShowcaseFigure(w, spot);
  if (eng::Object* spot = w.find("Showcase/ParticleSpot")) addShowcaseParticles(w, spot);
}

// A start_scene of 1 (the game) or 7 gives 0, while 2 stays 2. With report off the fallback is
// silent, so that the two callers together log a bad setting once.
int firstScene(bool report) {
  int first = int(eng::config().getInt("start_scene", kPreloader));
  if (first != kPreloader && first != kShowcase) {
    if (report) eng::logError("start_scene %d is not a scene to start with; starting the preloader", first);
    first = kPreloader;
  }
  return first;
}

}  // namespace

void preloadFirstScene() {
  eng::Fonts::resolveInBackground();
  if (firstScene(false) == kShowcase)
    eng::assets().preload({"showcase", "anim"});
  else
    eng::assets().preload({"tarn"});
}

void registerAll(eng::World& w) {
  // The transport, the ad engine and the dialogs fill the service core's seams before the service object exists.
  Tarn::SDK::Net::ConnectSeams();
  Tarn::SDK::Ads::ConnectSeams();
  Tarn::SDK::Ads::ConnectHouseAds();
  Tarn::SDK::UI::ConnectDialogSeams();
  registerService(w);
  // The functions themselves are stored, not their results, so the game looks the service objects
  // up at the moment it needs them.
  salon::services().create = Tarn::SDK::TarnCenter::Create;
  salon::services().center = Tarn::SDK::TarnCenter::This;
  salon::services().ads = Tarn::SDK::Ads::TarnAds::This;
  salon::services().fader = Tarn::SDK::UI::Fader::This;
  eng::Animator::setDefaultSpriteResolver([](const std::string& name) { return eng::assets().sprite(name); });
  w.registerScene(kPreloader, buildPreloader);
  w.registerScene(kGame, buildGame, prepareGame);
  w.registerScene(kShowcase, buildFullShowcase);
  // The load comes last: the scene has to be registered by then, and its builder may rely on the
  // seams and templates set up above.
  w.loadSceneNow(firstScene(true));
}

}  // namespace scenes
