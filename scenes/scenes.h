#pragma once
namespace eng {
class World;
}

namespace scenes {

// Starts making the pictures of the scene run starts with (and of the service object), and resolving
// the font chain, on worker threads; call once the config is read, before the display opens.
void preloadFirstScene();

// Registers every scene (0 preloader, 1 game) and resource template, then loads scene 0.
void registerAll(eng::World& world);

}  // namespace scenes
