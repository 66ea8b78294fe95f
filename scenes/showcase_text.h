#pragma once
namespace eng {
class World;
class Object;
}  // namespace eng

namespace scenes {

// One text per script of the service layer's texts (Latin, Cyrillic, Greek, Arabic, Hebrew, Thai,
// Chinese, Japanese, Korean), side by side along the showcase's title row.
void addShowcaseText(eng::World& world, eng::Object* textRow);

}  // namespace scenes
