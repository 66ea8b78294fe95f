#pragma once
namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes {

// A cut-out figure standing with its feet at the spot, about one unit tall: it waves in a loop and
// hops for joy (the "Happy" trigger) every few seconds and when tapped.
void addShowcaseFigure(eng::World& world, eng::Object* spot);

// A looping fountain of soft dots and a sparkle burst that plays once, hides itself and is shown
// again every couple of seconds.
void addShowcaseParticles(eng::World& world, eng::Object* spot);

}  // namespace scenes
