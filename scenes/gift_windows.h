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

// Builds the controller at Game/Gifts and its windows over the start level (start/Gifts/Window and
// start/Gifts/GetGift, hidden with the level), and hooks the controller into the game's start-up.
// Configuration: "gifts.clock_offset" (seconds) moves the clock the gifts read; "gifts.open_at_start"
// false keeps the start level from opening the calendar by itself.
salon::C_GiftController* buildGifts(eng::World& w, eng::Object* game, salon::C_GameManenger* manager,
                                    eng::Object* startLevel, salon::C_GiftButtonTimer* button);

}  // namespace scenes
