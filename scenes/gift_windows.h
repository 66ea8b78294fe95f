#pragma once
// The daily gifts over the start level: the calendar window, the gift-opening scene, the controller
// and its wiring to the start level, the HUD and the decor lists. The HUD gift button is built by the
// game scene as a C_GiftButtonTimer; this adds its countdown display.
namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_GameManenger;
class C_GiftController;
class C_GiftButtonTimer;
}  // namespace salon

namespace scenes {

// Builds Game/Gifts (Window, GetGift) and hooks the controller into the game's start-up. The clock the
// gifts read is moved by the configuration's "gifts.clock_offset" (seconds).
salon::C_GiftController* buildGifts(eng::World& w, eng::Object* game, salon::C_GameManenger* manager,
                                    salon::C_GiftButtonTimer* button);

}  // namespace scenes
