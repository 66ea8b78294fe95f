#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/gl.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {

namespace {
void premultiplyPixels(const uint8_t* in, uint8_t* out, int pixels);
}  // namespace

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
  if (c.a != 255) opaque_ = false;
  if (!premultiplied_.empty()) premultiplyPixels(p, &premultiplied_[(size_t(y) * w_ + x) * 4], 1);
  markDirty({x, y, 1, 1});
}

void Texture::fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  opaque_ = c.a == 255;
  if (!premultiplied_.empty()) keepPremultiplied(true);
  markDirty({0, 0, w_, h_});
}

void Texture::keepPremultiplied(bool keep) {
  if (!keep) {
    premultiplied_ = {};
    return;
  }
  premultiplied_.resize(pixels_.size());
  premultiplyPixels(pixels_.data(), premultiplied_.data(), w_ * h_);
}

void Texture::detectOpaque() {
  uint8_t all = 255;
  for (size_t i = 3; i < pixels_.size(); i += 4) all &= pixels_[i];
  opaque_ = all == 255;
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
  t->opaque_ = opaque_;
  t->markDirty({0, 0, w_, h_});
  return t;
}

// ---- GL copy ----

Texture::~Texture() {
  if (gl_ && glGeneration_ == gl::generation()) glDeleteTextures(1, &gl_);
}

void Texture::apply() {
  if (dirty_.empty()) return;
  // Without a GL copy yet, the first glTexture() uploads everything.
  if (!gl_ || !glSized_ || glGeneration_ != gl::generation()) return;
  glBindTexture(GL_TEXTURE_2D, gl_);
  upload(dirty_);
  dirty_ = {};
}

unsigned Texture::glTexture() {
  unsigned gen = gl::generation();
  if (gen == 0) return 0;
  if (gl_ && glGeneration_ != gen) {
    gl_ = 0;  // made by a context that is gone
    glSized_ = false;
  }
  if (!gl_) {
    glGenTextures(1, &gl_);
    glGeneration_ = gen;
    glBindTexture(GL_TEXTURE_2D, gl_);
    // ES 2 samples non-power-of-two textures only with clamping and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSmooth_ = !smooth_;
  } else {
    glBindTexture(GL_TEXTURE_2D, gl_);
  }
  if (glSmooth_ != smooth_) {
    GLint f = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glSmooth_ = smooth_;
  }
  if (!glSized_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glSized_ = true;
    upload({0, 0, w_, h_});
    dirty_ = {};
  } else if (!dirty_.empty()) {
    upload(dirty_);
    dirty_ = {};
  }
  return gl_;
}

namespace {

// c × a / 255 rounded, for every colour byte of a row of pixels; alpha stays.
void premultiplyScalar(const uint8_t* in, uint8_t* out, int pixels) {
  for (int x = 0; x < pixels; ++x, in += 4, out += 4) {
    const uint16_t a = in[3];
    for (int k = 0; k < 3; ++k) {
      uint16_t v = uint16_t(in[k] * a + 128);
      out[k] = uint8_t(uint16_t(v + (v >> 8)) >> 8);
    }
    out[3] = uint8_t(a);
  }
}

void premultiplyPixels(const uint8_t* in, uint8_t* out, int pixels) {
  int x = 0;
#ifdef __SSE2__
  // Four pixels at a time in 16-bit lanes; the alpha lane is multiplied by 255, which keeps it.
  const __m128i zero = _mm_setzero_si128(), keepA = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0),
                rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1), half = _mm_set1_epi16(128);
  auto two = [&](__m128i p) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_or_si128(_mm_and_si128(a, rgb), keepA);
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(p, a), half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= pixels; x += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 4));
    __m128i lo = two(_mm_unpacklo_epi8(p, zero)), hi = two(_mm_unpackhi_epi8(p, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(lo, hi));
  }
#endif
  premultiplyScalar(in + x * 4, out + x * 4, pixels - x);
}

}  // namespace

// Uploads one rectangle of the bound texture, premultiplied. Rows that are premultiplied already (opaque
// ones, or the kept premultiplied copy) and span the texture go up as they are; otherwise ES 2, which has
// no unpack row length, needs the rows gathered into a scratch buffer that lives as long as the process
// (no per-upload allocation once it has grown).
void Texture::upload(const IntRect& r) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const size_t rowBytes = size_t(w_) * 4;
  const uint8_t* ready = opaque_ ? pixels_.data() : premultiplied();
  if (ready && r.x == 0 && r.w == w_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, ready + r.y * rowBytes);
    return;
  }
  static std::vector<uint8_t> scratch;
  const size_t outRow = size_t(r.w) * 4, n = outRow * r.h;
  if (scratch.size() < n) scratch.resize(n);
  for (int y = 0; y < r.h; ++y) {
    const size_t at = size_t(r.y + y) * rowBytes + size_t(r.x) * 4;
    uint8_t* out = scratch.data() + size_t(y) * outRow;
    if (ready)
      std::memcpy(out, ready + at, outRow);
    else
      premultiplyPixels(&pixels_[at], out, r.w);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
}

}  // namespace eng
