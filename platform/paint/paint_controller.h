#pragma once
// The painter's current tool, brush and pattern, and painting by touch: a finger that goes down on a
// registered surface paints one stroke there until it lifts. Only one finger paints at a time, and a
// finger that went down elsewhere (a palette ring, a slider knob) never paints when it passes over the
// drawing. A finger that slides off the drawing lifts the brush and puts it down again where it comes
// back. Touches are read, and the surfaces' changes uploaded, once per frame while the controller's
// object is active: hiding it stops painting.
#include <vector>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/paint/paint_surface.h"

namespace eng {

class PaintController : public Component {
 public:
  // A surface is kept until unregistered; it must outlive its registration.
  void registerSurface(PaintSurface* surface);
  void unregisterSurface(PaintSurface* surface);
  // Ends the stroke in progress, so painting starts again from a finger going down.
  void init();

  // Tool and brush changes take effect from the next stroke.
  PaintTool tool() const { return tool_; }
  void setTool(PaintTool tool) { tool_ = tool; }
  Color brushColor() const { return color_; }
  void setBrushColor(Color c) { color_ = c; }
  // See PaintSettings::size and hardness.
  float brushSize() const { return size_; }
  void setBrushSize(float size) { size_ = size; }
  float hardness() const { return hardness_; }
  void setHardness(float h) { hardness_ = h; }
  // Pattern settings of the current tool, to read and write; null when the tool has none (only the
  // brush has: the eraser's wipe is the same whatever the pattern).
  PatternSettings* patternSettings() { return tool_ == PaintTool::brush ? &brushPattern_ : nullptr; }
  // What a stroke begun now paints with.
  PaintSettings settings() const;

  // One frame's touches; update() feeds the platform's.
  void handleTouches(const std::vector<Touch>& touches);
  bool painting() const { return surface_ != nullptr; }

 protected:
  void update() override;
  void onDisable() override;

 private:
  void stop();

  std::vector<PaintSurface*> surfaces_;
  PaintTool tool_ = PaintTool::brush;
  Color color_{1, 0, 0, 1};
  float size_ = 0.5f;
  float hardness_ = 0.8f;
  PatternSettings brushPattern_;
  PaintSurface* surface_ = nullptr;  // the one being painted by finger_
  int finger_ = -1;
};

}  // namespace eng
