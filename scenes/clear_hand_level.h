#pragma once
// The clear-hand level (the care tools, their spots on the client's hand and the salon props), the
// choose-finger stand-in with its nail-clear window, and the HUD's next button.
#include "platform/core/math.h"

namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_MG_ClearHand;
class C_MG_ChoiseFinger;
class C_ButtonNextChoiseNail;
class C_Hand;
}  // namespace salon

namespace scenes {

// Builds Game/Levels/clearHand under `levels`; the hand is connected later (connectHand).
salon::C_MG_ClearHand* buildClearHandLevel(eng::World& w, eng::Object* levels);
// Builds Game/Levels/choiseFinger with its table and the nail-clear window.
salon::C_MG_ChoiseFinger* buildChoiseFingerLevel(eng::World& w, eng::Object* levels);
// The shared hand goes to both levels; the clear-hand level resets the choose-finger level's step.
void connectHand(salon::C_MG_ClearHand* clear, salon::C_MG_ChoiseFinger* choise, salon::C_Hand* hand);
// The HUD button nextChoiseNail with its attention animation, under a HUD anchor.
salon::C_ButtonNextChoiseNail* addNextChoiseNailButton(eng::World& w, eng::Object* anchor, eng::Vec2 offset);

}  // namespace scenes
