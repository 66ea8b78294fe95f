#pragma once
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace scenes {

// Builds the game scene (build index 1): camera, salon, levels, HUD, touch, fader, help arrows,
// effects and sound banks, all wired to the game manager.
void buildGame(eng::World& world);
// Makes the pictures buildGame uses before the scene loads (see World::prepareScene): rasterised on
// worker threads, then uploaded a few a frame. True when all are ready.
bool prepareGame();

// Layer of the game's objects; the service layer draws on its own layers above.
constexpr int kGameLayer = 0;

// Folders (everything below them) and single pictures the game scene is built from.
const std::vector<std::string>& gamePictures();

}  // namespace scenes
