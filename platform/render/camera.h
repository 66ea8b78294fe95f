#pragma once
#include <memory>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

class RenderTarget;

// Orthographic camera; shows y from -orthoSize to +orthoSize and x from -halfWidth() to +halfWidth()
// around its object's world position (the object's rotation and scale are ignored). Smaller z is nearer
// the viewer: renderables are drawn from the largest z to the smallest.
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
  // Screen pixels have (0,0) at the top left corner of the top left pixel, as touches do, and
  // (pixelWidth, pixelHeight) at the bottom right corner. screenToWorld gives z = 0.
  Vec3 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec3 world) const;
  // Half width in world units.
  float halfWidth() const { return orthoSize * aspect(); }
  // World to GL clip space; world z from nearZ to farZ around the camera's z stays visible.
  Mat4 viewProjection() const;

  // Renders this camera now, into its target or the screen (the photo capture's single frame). Needs
  // the GL display; without it nothing happens and one error line is logged.
  void render();
};

// An off-screen colour + stencil buffer that a camera renders into. The GL objects are made on first
// use, so a target can be created before the display opens.
class RenderTarget {
 public:
  static std::shared_ptr<RenderTarget> create(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  int width() const { return w_; }
  int height() const { return h_; }
  // Reads the rendered pixels back into a new readable texture (straight alpha, row 0 at the bottom).
  std::shared_ptr<Texture> readPixels();
  // Reads one rectangle, in target pixels with (0,0) at the bottom left (a rectangle found with
  // worldToScreen, top y at sy, starts at height - sy - h); clipped to the target, nothing if empty.
  std::shared_ptr<Texture> readPixels(const IntRect& r);
  // 0 without a live GL context or when the framebuffer cannot be made (logged once).
  unsigned glFramebuffer();

 private:
  RenderTarget(int w, int h) : w_(w), h_(h) {}
  void release();
  int w_, h_;
  unsigned fbo_ = 0, color_ = 0, stencil_ = 0;
  unsigned glGeneration_ = 0;
  bool failed_ = false;
};

}  // namespace eng
