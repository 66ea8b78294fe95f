#pragma once
namespace eng {
class World;
}

namespace scenes {

// Registers the templates of the quit and rate dialogs and of the settings screen under
// "Tarn/UI/Layouts/".
void registerServiceDialogs(eng::World& world);

}  // namespace scenes
