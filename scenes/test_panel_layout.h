#pragma once
namespace eng {
class World;
}

namespace scenes {

// Registers the service test panel's template "Tarn/UI/Layouts/LayoutTestPanel".
void registerTestPanel(eng::World& world);

// The ways in: with open set (--test-panel) the panel opens as soon as the service layer exists, and
// the F9 key toggles it. Both are refused, with one logged line, unless the service layer is in test
// mode.
void installTestPanel(eng::World& world, bool open);

}  // namespace scenes
