#pragma once
// --monkey SEED: random touches over the game (platform/input/monkey.h), recorded so that a failure
// replays exactly with --replay.
//  - Targets are the shown touch areas; the HUD's settings button is rarely chosen, the HUD's quit
//    button and the parental gate's right answer never (so nothing behind the gate opens). An outside
//    address that opens anyway is refused with an error line.
//  - Touches go to the --record file, or to monkey-SEED.rec in the data folder.
//  - With a --script, the monkey starts once the script has run to its end (the script takes the game
//    to the level under test).
//  - Input locked for more than 10 seconds of game time is logged as an error, once per lock.
#include <string>

namespace eng {
class World;
struct Options;
}  // namespace eng

namespace scenes {

// False with a one-line reason when the record file cannot be made.
bool installMonkey(eng::World& world, const eng::Options& options, std::string& error);

}  // namespace scenes
