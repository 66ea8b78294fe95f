#pragma once
namespace eng {
class World;
}

namespace scenes {

// Registers every scene (0 preloader, 1 game) and resource template, then loads scene 0.
void registerAll(eng::World& world);

}  // namespace scenes
