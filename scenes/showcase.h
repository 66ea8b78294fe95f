#pragma once
namespace eng {
class World;
}

namespace scenes {

// A one-screen tour of the renderer for 16:9 screens: nine-slice panels, stickers clipped to a nail by
// its mask, a masked scrolling column of buttons, a fan whose head swings about y, and a texture painted
// in code. Reserved empty objects for other features: "Showcase/Title/TextRow" (text meshes),
// "Showcase/FigureSpot" (the animated figure) and "Showcase/ParticleSpot" (particles).
void buildShowcase(eng::World& world);

}  // namespace scenes
