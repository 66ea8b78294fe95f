#pragma once
// The choose-finger level's own content, added to the level object that buildChoiseFingerLevel made
// (which holds the nail-clear window): the table and the mat under the hand, the nail-shape list, the
// tabs and lists for rings, bracelets and mats, the camera button's place, and on the shared hand the
// ring slots, the rings and the bracelet that the hand model shows.
namespace eng {
class World;
}

namespace salon {
class C_MG_ChoiseFinger;
class C_Photo;
}

namespace scenes {

struct HandModel;

void dressChoiseFingerLevel(eng::World& w, salon::C_MG_ChoiseFinger* level, const HandModel& hand);
// What the photo poses and restores on this level: the hand, the mat list and the photo table.
void connectChoiseFingerPhoto(salon::C_MG_ChoiseFinger* level, const HandModel& hand, salon::C_Photo* photo);

}  // namespace scenes
