#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

Color32 Color32::from(Color c) {
  auto b = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

IntRect IntRect::united(const IntRect& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Texture::Texture(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)), pixels_(size_t(w_) * h_ * 4, 0) {}

std::shared_ptr<Texture> Texture::create(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(width, height));
}

Color32 Texture::getPixel(int x, int y) const {
  x = std::clamp(x, 0, w_ - 1);
  y = std::clamp(y, 0, h_ - 1);
  const uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
  markDirty({x, y, 1, 1});
}

void Texture::fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  markDirty({0, 0, w_, h_});
}

void Texture::markDirty(const IntRect& r) {
  int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  int x1 = std::min(w_, r.x + r.w), y1 = std::min(h_, r.y + r.h);
  if (x1 <= x0 || y1 <= y0) return;
  dirty_ = dirty_.united({x0, y0, x1 - x0, y1 - y0});
}

std::shared_ptr<Texture> Texture::copy() const {
  auto t = create(w_, h_);
  t->pixels_ = pixels_;
  t->smooth_ = smooth_;
  t->markDirty({0, 0, w_, h_});
  return t;
}


}  // namespace eng
