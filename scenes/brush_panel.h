#pragma once
// The brush panel of the work-finger level: background, size slider with its knob and preview circle,
// spray toggle and cotton-pad toggle, in one column at the right screen edge. The panel is hidden and
// initialised; the level shows it with f_Activ(true) in the lacquer and pattern tabs and hides it
// with f_Activ(false). Its pictures are game/work/brush_*, btn_spray_*, btn_cotton; a missing one
// draws nothing.
namespace eng {
class World;
class Object;
}  // namespace eng

namespace salon {
class C_SizeBrush;
}

namespace scenes {

// Under parent at local (0, 0, -1.5); the panel's world x follows the right screen edge each time it
// is initialised, y and z stay where the parent puts them.
salon::C_SizeBrush* buildBrushPanel(eng::World& w, eng::Object* parent);

}  // namespace scenes
