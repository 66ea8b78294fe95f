#pragma once
// Decor of the work nail: the three item templates (white sticker, colour sticker, jewel) with the
// nail's drop area, and the size-and-rotation panel of the sticker and jewel tabs. Pictures come from
// game/work/; a missing one logs once and draws nothing.
#include "platform/core/math.h"

namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_CharacterController;
class C_SizeRotateItems;
class C_Target;
}  // namespace salon

namespace scenes {

struct HandModel;

// Pictures per decor list: game/work/stick_white_<i>, stick_color_<i>, jewel_<i> (each with _icon).
constexpr int kWhiteSticks = 12, kColorSticks = 12, kJewels = 10;
// Where a new item lands on the work nail (nail-local: x across, y up from the cuticle) and the depth
// of each list's first item; each later one lies 0.00001 nearer.
constexpr eng::Vec2 kItemStart{0.0f, 0.25f};
constexpr float kItemZ[3] = {-0.003f, -0.0036f, -0.0042f};

// Registers the item templates, puts the drop area on the enlarged finger's nail (its mask is the
// nail's own) and points the hand model at them: mg_items and the lists' depths. buildHandModel calls
// it; the work level need not.
salon::C_Target* buildDecorItems(eng::World& w, const HandModel& hand);

// The hand model's picture tables of lists 0 to 2 (c_items[d].ms_sprite), in list-button order.
void fillDecorPictures(salon::C_CharacterController* model);

// The size-and-rotation panel under parent at local pos: the size slider runs up the screen from
// pos + (0, 0.2) (local x of its knob is the vertical offset), the rotation slider across the screen at
// pos + (0, -0.45); each knob travels 0.4 either way. Scale 0.5 (down) to 1.6 (up), 1 in the middle;
// rotation 180 degrees (left) to -180 (right: clockwise), 0 in the middle. Connects the model's
// f_SetStartWork; returned hidden (f_Init done).
salon::C_SizeRotateItems* buildItemsPanel(eng::World& w, eng::Object* parent, eng::Vec3 pos,
                                         salon::C_CharacterController* model);

}  // namespace scenes
