#pragma once
#include <memory>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

class RenderTarget;

// Orthographic camera looking down -z; shows y from -orthoSize to +orthoSize around its position.
class Camera : public Component {
 public:
  float orthoSize = 1;
  int depth = 0;                 // cameras render in increasing depth
  uint32_t layerMask = ~0u;      // bit n: renders objects of layer n
  bool clearColor = true;        // false: draw over what earlier cameras drew
  Color background = Color::rgb(0xFDE7F0);
  float nearZ = -100, farZ = 100;  // relative to the camera's z
  std::shared_ptr<RenderTarget> target;  // null: the screen

  // Pixel size of what this camera renders into.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels have (0,0) at the top left, as touches do.
  Vec3 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec3 world) const;
  // Half width in world units.
  float halfWidth() const { return orthoSize * aspect(); }
  Mat4 viewProjection() const;
};

// An off-screen colour + stencil buffer that a camera renders into.
class RenderTarget {
 public:
  static std::shared_ptr<RenderTarget> create(int width, int height);
  ~RenderTarget();
  int width() const { return w_; }
  int height() const { return h_; }
  // Reads the rendered pixels back into a new readable texture.
  std::shared_ptr<Texture> readPixels();
  unsigned glFramebuffer();

 private:
  RenderTarget(int w, int h) : w_(w), h_(h) {}
  int w_, h_;
  unsigned fbo_ = 0, color_ = 0, stencil_ = 0;
};

}  // namespace eng
