#pragma once
// --control stdio|PORT: the game takes automation commands from a line channel (platform/app/control.h)
// and answers each with one JSON line. Without --fixed-dt the game runs on by itself and commands run
// alongside; with it the game is held between commands. The run ends when stdin ends (once the
// commands already received are answered) or on `quit`.
#include <string>

namespace eng {
class World;
struct Options;
}  // namespace eng

namespace scenes {

// False with a one-line reason when the channel cannot be opened (the port is taken).
bool installControl(eng::World& world, const eng::Options& options, std::string& error);

}  // namespace scenes
