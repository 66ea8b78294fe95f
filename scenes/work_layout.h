// Written by tools/artgen/gen.py (work.py) from the tables the work-level pictures are drawn from;
// edit the generator, not this file. World units, y up, relative to the frame or panel picture's centre.
#pragma once
#include "platform/core/math.h"

namespace scenes {

// Palette frame (game/work/palette_frame): the palette's centre and the six swatch centres on it.
constexpr eng::Vec2 kPalettePos = {0.0f, 0.11f};
constexpr eng::Vec2 kSwatchPos[6] = {{-0.5f, -0.42f}, {-0.3f, -0.42f}, {-0.1f, -0.42f}, {0.1f, -0.42f}, {0.3f, -0.42f}, {0.5f, -0.42f}};
// Brush panel (game/work/brush_panel, pivot at its centre): its parts' centres. The knob moves
// 0.28 either way along the slider.
constexpr eng::Vec2 kBrushPreviewPos = {0.0f, 0.53f};
constexpr eng::Vec2 kBrushSliderPos = {0.0f, 0.1f};
constexpr eng::Vec2 kBrushSprayPos = {0.0f, -0.36f};
constexpr eng::Vec2 kBrushCottonPos = {0.0f, -0.56f};
// Size-and-rotate frames: the knobs' travel along the frame's local x is drawn for +-0.4.
constexpr float kItemsKnobRange = 0.4f;

}  // namespace scenes
