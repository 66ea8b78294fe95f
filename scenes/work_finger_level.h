#pragma once
// The work-finger level: the backdrop and the mat under the large finger, the seven tabs, the lacquer
// palette with its swatches, the pattern, sticker, jewel and mat lists (gift blocks of days 3-6 locked
// at their ends) with the colour strips of the white lists, and the camera and mat buttons of the
// photo tab. Fills the hand model's pattern and decor pictures and makes the level the model's `c_mg`.
namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_MG_Finger;
class C_Photo;
}  // namespace salon

namespace scenes {

struct HandModel;

salon::C_MG_Finger* buildWorkFingerLevel(eng::World& w, eng::Object* levels, const HandModel& hand);

// The photo's wiring into this level: the large finger, the backdrop it hides for a capture and the
// mat list it closes and opens again.
void wireWorkFingerPhoto(salon::C_Photo* photo, salon::C_MG_Finger* level);

}  // namespace scenes
