/*
 * Converts between screen pixels, world positions and clip space for an orthographic camera, and
 * keeps the off-screen buffers that cameras draw into. All conversions take their size from the
 * target if there is one, else from the screen, so they change with either. A target makes its GL
 * objects at the first glFramebuffer() call and remembers the context generation they belong to.
 * When the generation changes they are made anew, without the earlier picture.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

namespace eng {

// At least 1, so that aspect() and the pixel conversions do not divide by zero while the screen
// has no size.
int Camera::pixelWidth() const { return target ? target->width() : std::max(1, app::screenSize().width); }

int Camera::pixelHeight() const { return target ? target->height() : std::max(1, app::screenSize().height); }

float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Vec3 Camera::screenToWorld(Vec2 px) const {
  Vec3 c = transform().position();
  float hw = halfWidth();
  // On a 400 by 800 screen with orthoSize 1 and the camera at the origin, halfWidth() is 0.5 and
  // pixel (300, 200) becomes (0.25, 0.5). The sign of y turns because pixels count downwards.
  return {c.x + (px.x / pixelWidth() * 2 - 1) * hw, c.y + (1 - px.y / pixelHeight() * 2) * orthoSize, 0};
}

Vec2 Camera::worldToScreen(Vec3 p) const {
  Vec3 c = transform().position();
  float hw = halfWidth();
  return {(p.x - c.x + hw) / (2 * hw) * pixelWidth(), (c.y + orthoSize - p.y) / (2 * orthoSize) * pixelHeight()};
}

Mat4 Camera::viewProjection() const {
  Vec3 c = transform().position();
  float hw = halfWidth(), span = farZ - nearZ;
  Mat4 m;
  m.m[0] = 1 / hw;
  m.m[5] = 1 / orthoSize;
  // Maps world z of c.z + nearZ to -1 and c.z + farZ to +1, so smaller z stays nearer the viewer.
  m.m[10] = 2 / span;
  m.m[12] = -c.x / hw;
  m.m[13] = -c.y / orthoSize;
  m.m[14] = -(2 * c.z + farZ + nearZ) / span;
  return m;
}

void Camera::render() {
  if (Renderer* r = Renderer::current()) {
    r->render(*this);
    return;
  }
  static bool warned = false;
  if (!warned) logError("camera '%s': nothing rendered, no GL display is open", object().name().c_str());
  warned = true;
}

// ---- RenderTarget ----

std::shared_ptr<RenderTarget> RenderTarget::create(int width, int height) {
  return std::shared_ptr<RenderTarget>(new RenderTarget(std::max(1, width), std::max(1, height)));
}

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
  // The names mean something only in the context that made them. After a context change they are
  // just forgotten, as deleting them could hit objects of the new one.
  if (glGeneration_ && glGeneration_ == gl::generation()) {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  }
  fbo_ = color_ = stencil_ = 0;
  glGeneration_ = 0;
}

unsigned RenderTarget::glFramebuffer() {
  unsigned gen = gl::generation();
  // Without a context a later call may still succeed, but failed_ is final for this target.
  if (gen == 0 || failed_) return 0;
  if (fbo_ && glGeneration_ == gen) return fbo_;
  release();
  glGeneration_ = gen;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w_, h_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    logError("render target %dx%d: framebuffer incomplete (0x%x)", w_, h_, status);
    release();
    failed_ = true;
    return 0;
  }
  return fbo_;
}

std::shared_ptr<Texture> RenderTarget::readPixels() { return readPixels({0, 0, w_, h_}); }

std::shared_ptr<Texture> RenderTarget::readPixels(const IntRect& r) {
  // Clips both ends, not just the start: x -10 with w 30 leaves 0 to 20.
  int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  int x1 = std::min(w_, r.x + r.w), y1 = std::min(h_, r.y + r.h);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  unsigned fbo = glFramebuffer();
  if (!fbo) return nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  auto t = readFramebuffer({x0, y0, x1 - x0, y1 - y0});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return t;
}

}  // namespace eng
