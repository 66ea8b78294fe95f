#pragma once
// The start level: the salon's front (sky, clouds, sun, wall with window, table) and the clients.
namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_MG_Start;
class C_ButtonArrow;
}  // namespace salon

namespace scenes {

// Builds Game/Levels/start under `levels`. Every client object is named "Client"; only the one on
// stage is shown.
salon::C_MG_Start* buildStartLevel(eng::World& w, eng::Object* levels, salon::C_ButtonArrow* left,
                                   salon::C_ButtonArrow* right);

}  // namespace scenes
