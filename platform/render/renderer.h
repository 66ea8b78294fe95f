#pragma once
// Draws cameras: gathers the renderables of each camera's layers in hierarchy order, sorts them far to
// near, writes the sprite masks into the stencil and submits the quads from one vertex buffer. A draw
// call ends only when the mask state changes or a ninth texture is needed (a batch binds eight). Runs
// on the main thread with the GL display's context current.
#include <memory>

#include "platform/render/texture.h"

namespace eng {

class Camera;
class World;

class Renderer {
 public:
  // Compiles the shaders and makes the buffers in the current context.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the open display, or null.
  static Renderer* current();
  // False when the shaders could not be built (logged); nothing is drawn then.
  bool ok() const;

  // Every active and enabled camera of the world, in increasing depth (equal depths in hierarchy order).
  void renderAll(World& world);
  // One camera, into its target or the screen.
  void render(Camera& camera);

  struct Stats {
    int cameras = 0, renderables = 0, quads = 0, masks = 0, drawCalls = 0;
    // CPU time spent gathering, sorting and batching, and then issuing the GL calls (on a software
    // GL the latter includes the driver's vertex work).
    double prepareSeconds = 0, submitSeconds = 0;
  };
  // Totals of the last renderAll (or of the last render outside renderAll).
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a rectangle of the bound framebuffer ((0,0) at the bottom left) into a new texture, turning the
// renderer's premultiplied colour back into straight alpha; opaque keeps the colour as shown on a screen
// and sets alpha to 255.
std::shared_ptr<Texture> readFramebuffer(const IntRect& r, bool opaque = false);

}  // namespace eng
