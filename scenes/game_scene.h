#pragma once
namespace eng {
class World;
}

namespace scenes {

// Builds the game scene (build index 1): camera, salon, levels, HUD, touch, fader, help arrows,
// effects and sound banks, all wired to the game manager.
void buildGame(eng::World& world);

// Layer of the game's objects; the service layer draws on its own layers above.
constexpr int kGameLayer = 0;

}  // namespace scenes
