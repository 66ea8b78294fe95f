#pragma once
namespace eng {
class World;
}

namespace scenes {

// The first scene (build index 0): a splash and the preloader that starts the service layer and then
// loads the game scene (build index 1) behind the service fader.
void buildPreloader(eng::World& world);

}  // namespace scenes
