#pragma once
namespace eng {
class World;
}

namespace scenes {

// Registers the service object's template "Tarn/TarnCenter"; its configured values come from the
// "tarn" object of the --config file.
void registerService(eng::World& world);

}  // namespace scenes
