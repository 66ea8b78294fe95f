#pragma once
// The album level (Game/Levels/albom: the chosen photo large in its frame, the frame and delete
// buttons beside it, the thumbnails on a strip below) and the photo overlay (Game/Photo: the capture
// area, the dim, the flash and the tilted frame the new photo pops up in).
namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_MG_Albom;
class C_Photo;
class C_UI;
}  // namespace salon

namespace scenes {

// Number of photo slots, one thumbnail each.
constexpr int kAlbomSlots = 8;

salon::C_MG_Albom* buildAlbomLevel(eng::World& w, eng::Object* levels);
// The photo keeps into `albom` through the HUD's save and delite buttons of `ui`.
salon::C_Photo* buildPhoto(eng::World& w, eng::Object* game, salon::C_UI* ui, salon::C_MG_Albom* albom);

}  // namespace scenes
