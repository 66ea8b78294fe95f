// Written by tools/artgen/gen.py (hands.py) from the finger table the hand pictures are drawn from.
#include "scenes/hand_layout.h"

namespace scenes {

const NailPlace kHandNails[5] = {
    {{-0.517f, 0.6809f}, 38.0f, 0.3889f},  // thumb
    {{-0.3244f, 1.2982f}, 9.0f, 0.3344f},  // index
    {{-0.0432f, 1.3704f}, 1.0f, 0.35f},  // middle
    {{0.2316f, 1.2905f}, -7.0f, 0.3344f},  // ring
    {{0.4648f, 1.09f}, -17.0f, 0.2956f},  // little
};

const NailPlace kFingerNail = {{0.0f, 1.494f}, 0.0f, 1.2889f};

// Shapes: 0 round, 1 square, 2 squoval, 3 oval, 4 almond,
// 5 stiletto, 6 coffin, 7 short_round, 8 long_square.
const float kShapeFingerScale[9] = {
    1.0f, 1.0f, 1.0f, 1.0f, 0.9434f, 0.8204f, 0.8776f, 1.0f, 0.8577f};
const float kShapeFingerPosY[9] = {
    -1.3787f, -1.3586f, -1.3586f, -1.4391f, -1.3695f, -1.1857f, -1.2712f, -1.2982f, -1.2414f};

}  // namespace scenes
