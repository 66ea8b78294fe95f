#include "platform/paint/paint_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
// Desktop builds are for any x86-64, so the AVX2 loops are chosen when the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__ANDROID__)
#define NS_PAINT_AVX2 1
#include <immintrin.h>
#endif

namespace eng {

namespace {

bool inRange(Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }  // false for NaN

// a × b / 255, rounded, in 16 bits so that loops of it vectorise.
inline uint8_t mul255(uint8_t a, uint8_t b) {
  uint16_t v = uint16_t(a * b + 128);
  return uint8_t(uint16_t(v + (v >> 8)) >> 8);
}

inline uint32_t load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Pixels are RGBA bytes, so as little-endian words red is the low byte and alpha the high one.
// d towards s by t (0..255) with premultiplied alpha, so that neither colour bleeds into the other where
// it is transparent. With an opaque s this is "over" with alpha t; with s the blank it is a partial wipe.
// In float: SSE2 has no 32-bit integer multiply to vectorise with.
inline uint32_t mix(uint32_t d, uint32_t s, int t) {
  float wd = float(int(d >> 24)) * float(255 - t), ws = float(int(s >> 24)) * float(t);
  float a = wd + ws;
  float inv = 1.f / std::max(a, 1.f);
  auto ch = [&](int shift) {
    float v = (float(int((d >> shift) & 255)) * wd + float(int((s >> shift) & 255)) * ws) * inv;
    return uint32_t(int(v + 0.5f)) << shift;
  };
  return ch(0) | ch(8) | ch(16) | uint32_t(int(a * (1 / 255.f) + 0.5f)) << 24;
}

// Source column or row for each of n texture columns or rows.
int sample(int i, int n, int srcSize, PatternFit fit) {
  return fit == PatternFit::tile ? i % srcSize : std::min(srcSize - 1, int((i + 0.5f) * srcSize / float(n)));
}


#ifdef NS_PAINT_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
#pragma GCC diagnostic push
// The lambdas below pass AVX vectors; they are inlined, so no call crosses the ABI the warning is about.
#pragma GCC diagnostic ignored "-Wpsabi"

// paintSpan's sixteen-pixel blocks, eight pixels to a vector (each half of one holds four, and every
// step below works within the halves). The same arithmetic as the SSE2 loops; returns where it stopped.
template <bool opaque>
int paintBlocksAvx2(int x, int xb, uint8_t* __restrict out, uint8_t* __restrict before,
                    uint8_t* __restrict coverage, const uint8_t* __restrict coat, const uint8_t* __restrict by,
                    const uint8_t* __restrict src, uint8_t* __restrict pm) {
  const __m128i zero128 = _mm_setzero_si128(), round128 = _mm_set1_epi16(128), k257x = _mm_set1_epi16(257);
  const __m256i zero = _mm256_setzero_si256(), round = _mm256_set1_epi16(128),
                k256 = _mm256_set1_epi16(256), k257 = _mm256_set1_epi16(257), k255 = _mm256_set1_epi32(255),
                alphaMask = _mm256_set1_epi32(int(0xff000000u)), rgbMask = _mm256_set1_epi32(0x00ffffff);
  const __m256 one = _mm256_set1_ps(1.f), k256f = _mm256_set1_ps(256.f);
  auto load = [](const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
  auto mixHalf = [&](__m256i b, __m256i s, __m256i k) {
    const __m256i v = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(b, _mm256_sub_epi16(k256, k)), _mm256_mullo_epi16(s, k)), round);
    return _mm256_srli_epi16(v, 8);
  };
  auto mul255x = [&](__m256i p, __m256i q) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(p, q), round), k257);
  };
  // Byte shuffles (one instruction each, where the 16-bit shuffles take three) that spread each 32-bit
  // lane's low 16 bits, or its two halves as (k, k, k, high), over its pixel's four channels.
  auto both = [](char a, char b, char c, char d) {
    return _mm256_setr_epi8(a, char(a + 1), a, char(a + 1), a, char(a + 1), b, char(b + 1), c, char(c + 1), c,
                            char(c + 1), c, char(c + 1), d, char(d + 1), a, char(a + 1), a, char(a + 1), a,
                            char(a + 1), b, char(b + 1), c, char(c + 1), c, char(c + 1), c, char(c + 1), d, char(d + 1));
  };
  const __m256i toLo = both(0, 0, 4, 4), toHi = both(8, 8, 12, 12), toLoW = both(0, 2, 4, 6),
                toHiW = both(8, 10, 12, 14);
  auto spreadLo = [&](__m256i v) { return _mm256_shuffle_epi8(v, toLo); };
  auto spreadHi = [&](__m256i v) { return _mm256_shuffle_epi8(v, toHi); };
  auto lerp = [&](__m256i b, __m256i s, __m256i t) {  // the opaque mix by coats t (32-bit lanes)
    const __m256i k = _mm256_add_epi32(t, _mm256_srli_epi32(t, 7));
    const __m256i lo = mixHalf(_mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(s, zero), spreadLo(k));
    const __m256i hi = mixHalf(_mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(s, zero), spreadHi(k));
    return _mm256_packus_epi16(lo, hi);
  };
  // Of pixels already in 16-bit lanes; alpha is multiplied by 255, which keeps it.
  const char z = char(0x80);  // a zero byte
  const __m256i toAlphas = _mm256_setr_epi8(6, z, 6, z, 6, z, z, z, 14, z, 14, z, 14, z, z, z, 6, z, 6, z, 6, z, z, z,
                                            14, z, 14, z, 14, z, z, z),
                alpha255 = _mm256_set1_epi64x(int64_t(255) << 48);
  auto premultiply = [&](__m256i lo, __m256i hi) {
    auto alphas = [&](__m256i v) { return _mm256_or_si256(_mm256_shuffle_epi8(v, toAlphas), alpha255); };
    return _mm256_packus_epi16(mul255x(lo, alphas(lo)), mul255x(hi, alphas(hi)));
  };
  auto alphasAre = [&](__m256i v, __m256i want) {
    return (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(v, alphaMask), want))) &
            0x88888888u) == 0x88888888u;
  };
  // A span of sixteen pixels or more ends with a block that overlaps the one before it: painting a pixel
  // again with the same coat gives it the same colour.
  const int xa = x;
  for (bool last = false; !last; x += 16) {
    if (x + 15 > xb) {
      if (x > xb || xb - 15 < xa) break;
      x = xb - 15;
      last = true;
    }
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x));
    __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coat + x));
    if (by) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(by + x));
      auto mul = [&](__m128i p, __m128i q) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(p, q), round128), k257x);
      };
      cv = _mm_packus_epi16(mul(_mm_unpacklo_epi8(cv, zero128), _mm_unpacklo_epi8(a, zero128)),
                            mul(_mm_unpackhi_epi8(cv, zero128), _mm_unpackhi_epi8(a, zero128)));
    }
    const __m128i c = _mm_max_epu8(cv, old);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(coverage + x), c);
    const __m256i t[2] = {_mm256_cvtepu8_epi32(c), _mm256_cvtepu8_epi32(_mm_srli_si128(c, 8))};
    const __m256i untouched[2] = {_mm256_cmpeq_epi32(_mm256_cvtepu8_epi32(old), zero),
                                  _mm256_cmpeq_epi32(_mm256_cvtepu8_epi32(_mm_srli_si128(old, 8)), zero)};
    __m256i b[2], sv[2];
    for (int g = 0; g < 2; ++g) {
      const int px = x + g * 8;
      b[g] = _mm256_blendv_epi8(load(before + px * 4), load(out + px * 4), untouched[g]);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(before + px * 4), b[g]);
      sv[g] = load(src + px * 4);
    }
    auto put = [&](int g, __m256i straight) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (x + g * 8) * 4), straight);
    };
    if constexpr (opaque) {
      for (int g = 0; g < 2; ++g) put(g, lerp(b[g], sv[g], t[g]));
    } else {
      auto putBoth = [&](int g, __m256i straight, __m256i premultiplied) {
        put(g, straight);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pm + (x + g * 8) * 4), premultiplied);
      };
      const bool paintOpaque = alphasAre(_mm256_and_si256(sv[0], sv[1]), alphaMask);
      if (paintOpaque && alphasAre(_mm256_and_si256(b[0], b[1]), alphaMask)) {
        for (int g = 0; g < 2; ++g) {
          const __m256i v = lerp(b[g], sv[g], t[g]);
          putBoth(g, v, v);
        }
      } else if (paintOpaque && alphasAre(_mm256_or_si256(b[0], b[1]), zero)) {
        for (int g = 0; g < 2; ++g) {
          const __m256i p = _mm256_packus_epi16(mul255x(_mm256_unpacklo_epi8(sv[g], zero), spreadLo(t[g])),
                                                mul255x(_mm256_unpackhi_epi8(sv[g], zero), spreadHi(t[g])));
          const __m256i colour =
              _mm256_andnot_si256(_mm256_cmpeq_epi32(t[g], zero), _mm256_and_si256(sv[g], rgbMask));
          putBoth(g, _mm256_or_si256(colour, _mm256_and_si256(p, alphaMask)), p);
        }
      } else {
        for (int g = 0; g < 2; ++g) {
          const __m256i wd = _mm256_mullo_epi16(_mm256_srli_epi32(b[g], 24), _mm256_sub_epi32(k255, t[g]));
          const __m256i ws = _mm256_mullo_epi16(_mm256_srli_epi32(sv[g], 24), t[g]);
          const __m256i a = _mm256_add_epi32(wd, ws);
          const __m256 inv = _mm256_rcp_ps(_mm256_max_ps(_mm256_cvtepi32_ps(a), one));
          const __m256i k = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(ws), k256f), inv));
          const __m256i w =
              _mm256_or_si256(k, _mm256_slli_epi32(_mm256_add_epi32(t[g], _mm256_srli_epi32(t[g], 7)), 16));
          const __m256i wLo = _mm256_shuffle_epi8(w, toLoW), wHi = _mm256_shuffle_epi8(w, toHiW);
          const __m256i lo = mixHalf(_mm256_unpacklo_epi8(b[g], zero), _mm256_unpacklo_epi8(sv[g], zero), wLo);
          const __m256i hi = mixHalf(_mm256_unpackhi_epi8(b[g], zero), _mm256_unpackhi_epi8(sv[g], zero), wHi);
          // Where neither side has any weight, mix() gives transparent black (and the alpha found is 0).
          const __m256i v = _mm256_andnot_si256(_mm256_cmpeq_epi32(a, zero), _mm256_packus_epi16(lo, hi));
          putBoth(g, v, premultiply(lo, hi));
        }
      }
    }
  }
  return std::min(x, xb + 1);
}

#pragma GCC diagnostic pop
#pragma GCC pop_options

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif
}  // namespace

bool PaintSurface::init() {
  if (!renderer_ || !renderer_->sprite || !renderer_->sprite->texture) {
    logError("paint: init without a drawing object showing a texture");
    return false;
  }
  bind(*renderer_->sprite->texture);
  auto shown = std::make_shared<Sprite>(*renderer_->sprite);
  shown->texture = result_;
  renderer_->sprite = std::move(shown);
  onInitialized.emit(*this);
  return true;
}

void PaintSurface::bind(const Texture& source) {
  stroking_ = penDown_ = false;
  w_ = source.width();
  h_ = source.height();
  const size_t pixels = size_t(w_) * size_t(h_), bytes = pixels * 4, rowBytes = size_t(w_) * 4;
  result_ = Texture::create(w_, h_);
  std::memcpy(result_->data(), source.data(), bytes);
  result_->markDirty({0, 0, w_, h_});
  pristine_.assign(source.data(), source.data() + bytes);
  // Opaque paint over opaque pixels, or a wipe back to them, keeps every pixel opaque.
  opaque_ = true;
  for (size_t i = 3; i < bytes; i += 4) opaque_ = opaque_ && pristine_[i] == 255;
  result_->setOpaque(opaque_);  // then an upload is a plain copy
  // Otherwise stamps keep a premultiplied copy for the uploads as they paint.
  result_->keepPremultiplied(!opaque_);
  before_.assign(bytes, 0);
  coverage_.assign(pixels, 0);
  rowCoat_.assign(size_t(w_), 0);
  rowCoat4_.assign(rowBytes, 0);
  colorRow_.assign(rowBytes, 0);
  strokeBox_ = changed_ = {};
  patternOf_ = {};
  setMask(std::move(mask_));
}

void PaintSurface::setMask(std::shared_ptr<const Texture> mask) {
  mask_ = std::move(mask);
  if (!mask_ || !bound()) return;
  maskAlpha_.resize(size_t(w_) * size_t(h_));
  const uint8_t* m = mask_->data();
  for (int y = 0; y < h_; ++y) {
    const uint8_t* row = m + size_t(sample(y, h_, mask_->height(), PatternFit::stretch)) * size_t(mask_->width()) * 4;
    for (int x = 0; x < w_; ++x)
      maskAlpha_[size_t(y) * w_ + x] = row[size_t(sample(x, w_, mask_->width(), PatternFit::stretch)) * 4 + 3];
  }
}

void PaintSurface::preparePattern(const std::shared_ptr<const Texture>& pattern, PatternFit fit, Color32 tint) {
  // Laid out over the texture and tinted once, so that stamps read it like the texture itself. Kept
  // while the pattern, its fit and the colour stay the same.
  if (patternOf_.texture == pattern && patternOf_.fit == fit && patternOf_.tint == tint) return;
  patternOf_ = {pattern, fit, tint};
  const size_t pixels = size_t(w_) * size_t(h_);
  patternPaint_.resize(pixels * 4);
  patternAlpha_.resize(pixels);
  const int pw = pattern->width(), ph = pattern->height();
  for (int y = 0; y < h_; ++y) {
    const uint8_t* row = pattern->data() + size_t(sample(y, h_, ph, fit)) * size_t(pw) * 4;
    for (int x = 0; x < w_; ++x) {
      const uint8_t* p = row + size_t(sample(x, w_, pw, fit)) * 4;
      const size_t i = size_t(y) * w_ + x;
      uint8_t* o = &patternPaint_[i * 4];
      o[0] = mul255(p[0], tint.r);
      o[1] = mul255(p[1], tint.g);
      o[2] = mul255(p[2], tint.b);
      o[3] = 255;
      patternAlpha_[i] = p[3];
    }
  }
}

void PaintSurface::prepare(const PaintSettings& s) {
  settings_ = s;
  float size = std::clamp(std::isfinite(s.size) ? s.size : 0.f, 0.f, kMaxBrushSize);
  radius_ = std::max(1.f, size * w_ * 0.5f);
  spacing_ = std::max(1.f, radius_ * kStampSpacing);
  hardness_ = std::clamp(std::isfinite(s.hardness) ? s.hardness : 1.f, 0.f, 1.f);

  Color32 c = Color32::from(s.color);
  alpha_ = c.a;
  mode_ = Mode::plain;
  if (s.tool == PaintTool::eraser) {
    mode_ = Mode::erase;
    alpha_ = 255;
  } else if (s.pattern.usePattern && s.pattern.texture) {
    mode_ = Mode::pattern;
    preparePattern(s.pattern.texture, s.pattern.fit, {c.r, c.g, c.b, 255});
  } else {
    const uint8_t opaque[4] = {c.r, c.g, c.b, 255};
    for (size_t i = 0; i < colorRow_.size(); i += 4) std::memcpy(&colorRow_[i], opaque, 4);
  }
}

void PaintSurface::paintAt(Vec2 uv, const PaintSettings& settings) {
  if (!inRange(uv)) return;
  beginStroke(uv, settings);
  endStroke();
}

void PaintSurface::beginStroke(Vec2 uv, const PaintSettings& settings) {
  if (!bound()) return;
  if (stroking_) endStroke();
  prepare(settings);
  stroking_ = true;
  penDown_ = false;
  strokeTo(uv);
}

void PaintSurface::strokeTo(Vec2 uv) {
  if (!stroking_) return;
  if (!inRange(uv)) {
    lift();
    return;
  }
  Vec2 p{uv.x * w_, uv.y * h_};
  if (!penDown_) {
    stamp(p);
    penDown_ = true;
    last_ = p;
    carry_ = 0;
    return;
  }
  Vec2 d = p - last_;
  float len = d.length();
  if (len <= 0) return;
  Vec2 dir = d * (1 / len);
  float at = spacing_ - carry_;  // distance along this segment of the next stamp
  for (; at <= len; at += spacing_) stamp(last_ + dir * at);
  carry_ = len - (at - spacing_);
  last_ = p;
}

void PaintSurface::lift() {
  // The stroke ends under the finger, not up to a spacing short of it.
  if (penDown_ && carry_ > 0) stamp(last_);
  penDown_ = false;
}

void PaintSurface::endStroke() {
  if (!stroking_) return;
  lift();
  stroking_ = false;
  resetCoverage();
}

void PaintSurface::resetCoverage() {
  const IntRect& b = strokeBox_;
  for (int y = b.y; y < b.y + b.h; ++y) std::memset(&coverage_[size_t(y) * w_ + b.x], 0, size_t(b.w));
  strokeBox_ = {};
}

void PaintSurface::clear() {
  if (!bound()) return;
  stroking_ = penDown_ = false;
  resetCoverage();
  std::memcpy(result_->data(), pristine_.data(), pristine_.size());
  if (!opaque_) result_->keepPremultiplied(true);
  result_->markDirty({0, 0, w_, h_});
  changed_ = {0, 0, w_, h_};
}

void PaintSurface::apply() {
  if (result_ && result_->dirty()) result_->apply();
  changed_ = {};
}

const PaintSurface::Disc& PaintSurface::disc(float fx, float fy) {
  for (const Disc& d : discs_)
    if (d.fx == fx && d.fy == fy && d.radius == radius_ && d.hardness == hardness_ && d.alpha == alpha_) return d;
  Disc& d = discs_[nextDisc_];
  nextDisc_ = (nextDisc_ + 1) % kDiscs;
  d.radius = radius_;
  d.hardness = hardness_;
  d.alpha = alpha_;
  d.fx = fx;
  d.fy = fy;
  d.spans.clear();
  d.coats.clear();

  const float r2 = radius_ * radius_;
  // Full coat up to the hard part of the radius, then a smoothstep (over the squared distance, which
  // needs no root) down to nothing at the radius.
  const float inner2 = r2 * hardness_ * hardness_;
  const float toRim = hardness_ < 1 ? 1 / (r2 - inner2) : 0;
  const float alpha = alpha_;
  const uint8_t full = uint8_t(alpha + 0.5f);
  d.top = int(std::ceil(fy - radius_ - 0.5f));
  const int bottom = int(std::floor(fy + radius_ - 0.5f));
  for (int y = d.top; y <= bottom; ++y) {
    // Pixels of this row whose centre lies within the radius.
    float dy = y + 0.5f - fy;
    float dy2 = dy * dy;
    int xa = 0, xb = -1;
    if (dy2 <= r2) {
      float half = std::sqrt(r2 - dy2);
      xa = int(std::ceil(fx - half - 0.5f));
      xb = int(std::floor(fx + half - 0.5f));
    }
    d.spans.push_back({xa, xb, d.coats.size()});
    if (xb < xa) continue;
    d.coats.resize(d.coats.size() + size_t(xb - xa + 1));
    uint8_t* coat = d.coats.data() + d.spans.back().offset - xa;  // indexed by column

    // Pixels well inside the hard part take the full coat without the fade's arithmetic; the span is
    // kept a pixel short of the computed edge, so the pixels at the edge get the formula itself.
    int ia = xb + 1, ib = xb;
    if (float left = inner2 - dy2; left > 0) {
      float inner = std::sqrt(left);
      ia = std::max(xa, int(std::ceil(fx - inner - 0.5f)) + 1);
      ib = std::min(xb, int(std::floor(fx + inner - 0.5f)) - 1);
      if (ib < ia) ia = xb + 1, ib = xb;
    }
    auto fade = [&](int from, int to) {
      for (int x = from; x <= to; ++x) {
        float dx = float(x) + 0.5f - fx;
        float f = std::clamp((dx * dx + dy2 - inner2) * toRim, 0.f, 1.f);
        coat[x] = uint8_t((1 - f * f * (3 - 2 * f)) * alpha + 0.5f);
      }
    };
    fade(xa, std::min(xb, ia - 1));
    if (ib >= ia) std::memset(coat + ia, full, size_t(ib - ia + 1));
    fade(std::max(ia, ib + 1), xb);
  }
  return d;
}

void PaintSurface::stamp(Vec2 px) {
  // The disc is laid out around the centre's pixel, so that it depends on the centre only through
  // its position within that pixel.
  const float cx = std::floor(px.x), cy = std::floor(px.y);
  const int ix = int(cx), iy = int(cy);
  const Disc& d = disc(px.x - cx, px.y - cy);
  uint8_t* const scratch = rowCoat_.data();

  int minX = w_, maxX = -1, minY = -1, maxY = -1;
  const int j0 = std::max(0, -iy - d.top), j1 = std::min(int(d.spans.size()), h_ - iy - d.top);
  for (int j = j0; j < j1; ++j) {
    const Disc::Span& span = d.spans[size_t(j)];
    const int y = iy + d.top + j;
    const int xa = std::max(0, ix + span.xa), xb = std::min(w_ - 1, ix + span.xb);
    if (xb < xa) continue;
    minX = std::min(minX, xa);
    maxX = std::max(maxX, xb);
    if (minY < 0) minY = y;
    maxY = y;
    const uint8_t* coat = d.coats.data() + span.offset - (ix + span.xa);  // indexed by column
    // Mask and pattern alpha scale a pixel's coat alike in every stamp, so they can be applied before
    // the strongest coat is taken.
    const size_t row = size_t(y) * size_t(w_);
    auto scale = [&](const uint8_t* __restrict by) {
      const uint8_t* from = coat;  // may be scratch itself: in place, pixel by pixel
      uint8_t* to = scratch;
      for (int x = xa; x <= xb; ++x) to[x] = mul255(from[x], by[x]);
      coat = scratch;
    };
    if (mask_) scale(maskAlpha_.data() + row);
    const uint8_t* source = colorRow_.data();
    const uint8_t* scaleBy = nullptr;
    if (mode_ == Mode::erase) {
      source = pristine_.data() + row * 4;
    } else if (mode_ == Mode::pattern) {
      source = patternPaint_.data() + row * 4;
      // The mix scales by the pattern's alpha on the way, sparing a pass over the row.
      scaleBy = patternAlpha_.data() + row;
    }
    if (opaque_)
      paintSpan<true>(row, xa, xb, coat, scaleBy, source);
    else
      paintSpan<false>(row, xa, xb, coat, scaleBy, source);
  }
  if (maxY < 0) return;
  IntRect box{minX, minY, maxX - minX + 1, maxY - minY + 1};
  strokeBox_ = strokeBox_.united(box);
  changed_ = changed_.united(box);
  result_->markDirty(box);
}

// Paints pixels xa..xb of a row with coats of source (all indexed by column), each coat first scaled by
// scaleBy when there is one. Branch-free so
// that it vectorises: a pixel whose coat does not grow is recomputed to the same value.
template <bool opaque>
void PaintSurface::paintSpan(size_t row, int xa, int xb, const uint8_t* coatRow, const uint8_t* scaleBy,
                             const uint8_t* source) {
  uint8_t* __restrict out = result_->data() + row * 4;
  // The premultiplied copy, kept beside the pixels of a surface that is not opaque.
  uint8_t* __restrict pm = opaque ? nullptr : result_->premultiplied() + row * 4;
  uint8_t* __restrict before = before_.data() + row * 4;
  uint8_t* __restrict coverage = coverage_.data() + row;
  const uint8_t* __restrict coat = coatRow;
  const uint8_t* __restrict by = scaleBy;
  uint8_t* __restrict coat4 = rowCoat4_.data();

  const uint8_t* __restrict src = source;
  int x = xa;
#ifdef NS_PAINT_AVX2
  if (hasAvx2()) x = paintBlocksAvx2<opaque>(x, xb, out, before, coverage, coat, by, src, pm);
#endif
#ifdef __SSE2__
  if constexpr (opaque) {
    // Sixteen pixels' coverage at a time, mixed four pixels at a time: the same arithmetic as the loops
    // below.
    const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128), k256 = _mm_set1_epi16(256);
    auto mixHalf = [&](__m128i b, __m128i s, __m128i t) {  // 16-bit lanes
      __m128i k = _mm_add_epi16(t, _mm_srli_epi16(t, 7)), u = _mm_sub_epi16(k256, k);
      __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(b, u), _mm_mullo_epi16(s, k)), round);
      return _mm_srli_epi16(v, 8);
    };
    // Pixels px..px+3, with each one's coat and untouched flag spread over its four channels.
    auto four = [&](int px, __m128i c4, __m128i untouched) {
      const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + px * 4));
      const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + px * 4));
      const __m128i b = _mm_or_si128(_mm_andnot_si128(untouched, kept), _mm_and_si128(untouched, now));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(before + px * 4), b);
      const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + px * 4));
      const __m128i lo = mixHalf(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(c4, zero));
      const __m128i hi = mixHalf(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(c4, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + px * 4), _mm_packus_epi16(lo, hi));
    };
    for (; x + 15 <= xb; x += 16) {
      const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x));
      __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coat + x));
      if (by) {
        // mul255 in 16-bit lanes.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(by + x));
        auto mul = [&](__m128i p, __m128i q) {
          const __m128i v = _mm_add_epi16(_mm_mullo_epi16(p, q), round);
          return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
        };
        cv = _mm_packus_epi16(mul(_mm_unpacklo_epi8(cv, zero), _mm_unpacklo_epi8(a, zero)),
                              mul(_mm_unpackhi_epi8(cv, zero), _mm_unpackhi_epi8(a, zero)));
      }
      const __m128i c = _mm_max_epu8(cv, old);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(coverage + x), c);
      const __m128i u = _mm_cmpeq_epi8(old, zero);
      const __m128i cLo = _mm_unpacklo_epi8(c, c), cHi = _mm_unpackhi_epi8(c, c);
      const __m128i uLo = _mm_unpacklo_epi8(u, u), uHi = _mm_unpackhi_epi8(u, u);
      four(x, _mm_unpacklo_epi16(cLo, cLo), _mm_unpacklo_epi16(uLo, uLo));
      four(x + 4, _mm_unpackhi_epi16(cLo, cLo), _mm_unpackhi_epi16(uLo, uLo));
      four(x + 8, _mm_unpacklo_epi16(cHi, cHi), _mm_unpacklo_epi16(uHi, uHi));
      four(x + 12, _mm_unpackhi_epi16(cHi, cHi), _mm_unpackhi_epi16(uHi, uHi));
    }
    for (; x + 3 <= xb; x += 4) {
      int32_t c32, o32;
      std::memcpy(&o32, coverage + x, 4);
      if (by) {
        uint8_t scaled[4];
        for (int i = 0; i < 4; ++i) scaled[i] = mul255(coat[x + i], by[x + i]);
        std::memcpy(&c32, scaled, 4);
      } else {
        std::memcpy(&c32, coat + x, 4);
      }
      const __m128i old = _mm_cvtsi32_si128(o32);
      const __m128i c = _mm_max_epu8(_mm_cvtsi32_si128(c32), old);
      const int32_t cNew = _mm_cvtsi128_si32(c);
      std::memcpy(coverage + x, &cNew, 4);
      __m128i untouched = _mm_cmpeq_epi8(old, zero);
      untouched = _mm_unpacklo_epi16(_mm_unpacklo_epi8(untouched, untouched), _mm_unpacklo_epi8(untouched, untouched));
      four(x, _mm_unpacklo_epi16(_mm_unpacklo_epi8(c, c), _mm_unpacklo_epi8(c, c)), untouched);
    }
  } else {
    // Sixteen pixels at a time. Where every pixel before the stroke is opaque or every one transparent,
    // and the paint is opaque, mix() reduces to the opaque mix or to the paint at the coat's alpha; other
    // pixels take mix() itself, their colour moving towards the paint's by ws / (wd + ws), found once per
    // pixel (a reciprocal is precise enough for a weight in 1/256ths) and applied to the channels as the
    // opaque mix applies its coat, alpha by the coat itself. Each result is also stored premultiplied.
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), round = _mm_set1_epi16(128),
                  k256 = _mm_set1_epi16(256), k257 = _mm_set1_epi16(257), k255 = _mm_set1_epi32(255),
                  alphaMask = _mm_set1_epi32(int(0xff000000u)), rgbMask = _mm_set1_epi32(0x00ffffff);
    const __m128 one = _mm_set1_ps(1.f), k256f = _mm_set1_ps(256.f);
    auto mixHalf = [&](__m128i b, __m128i s, __m128i k) {  // 16-bit lanes, k in 0..256
      __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(b, _mm_sub_epi16(k256, k)), _mm_mullo_epi16(s, k)), round);
      return _mm_srli_epi16(v, 8);
    };
    auto mul255x = [&](__m128i p, __m128i q) {  // 16-bit lanes, as mul255
      return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(p, q), round), k257);
    };
    // Each of four 32-bit lanes over its pixel's channels, two pixels per vector of 16-bit lanes.
    auto spreadLo = [](__m128i v) {
      return _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpacklo_epi32(v, v), _MM_SHUFFLE(0, 0, 0, 0)),
                                 _MM_SHUFFLE(0, 0, 0, 0));
    };
    auto spreadHi = [](__m128i v) {
      return _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpackhi_epi32(v, v), _MM_SHUFFLE(0, 0, 0, 0)),
                                 _MM_SHUFFLE(0, 0, 0, 0));
    };
    auto premultiply = [&](__m128i p) {
      const __m128i lo = _mm_unpacklo_epi8(p, zero), hi = _mm_unpackhi_epi8(p, zero);
      const __m128i aLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i aHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i r = _mm_packus_epi16(mul255x(lo, aLo), mul255x(hi, aHi));
      return _mm_or_si128(_mm_and_si128(r, rgbMask), _mm_and_si128(p, alphaMask));
    };
    auto put = [&](int px, __m128i straight, __m128i premultiplied) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + px * 4), straight);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pm + px * 4), premultiplied);
    };
    for (; x + 15 <= xb; x += 16) {
      const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x));
      __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coat + x));
      if (by) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(by + x));
        cv = _mm_packus_epi16(mul255x(_mm_unpacklo_epi8(cv, zero), _mm_unpacklo_epi8(a, zero)),
                              mul255x(_mm_unpackhi_epi8(cv, zero), _mm_unpackhi_epi8(a, zero)));
      }
      const __m128i c = _mm_max_epu8(cv, old);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(coverage + x), c);
      const __m128i u = _mm_cmpeq_epi8(old, zero);
      const __m128i cLo = _mm_unpacklo_epi8(c, zero), cHi = _mm_unpackhi_epi8(c, zero);
      const __m128i uLo = _mm_unpacklo_epi8(u, u), uHi = _mm_unpackhi_epi8(u, u);
      const __m128i t[4] = {_mm_unpacklo_epi16(cLo, zero), _mm_unpackhi_epi16(cLo, zero),
                            _mm_unpacklo_epi16(cHi, zero), _mm_unpackhi_epi16(cHi, zero)};
      const __m128i untouched[4] = {_mm_unpacklo_epi16(uLo, uLo), _mm_unpackhi_epi16(uLo, uLo),
                                    _mm_unpacklo_epi16(uHi, uHi), _mm_unpackhi_epi16(uHi, uHi)};
      __m128i b[4], sv[4];
      __m128i bAll = ones, bAny = zero, sAll = ones;
      for (int g = 0; g < 4; ++g) {
        const int px = x + g * 4;
        const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + px * 4));
        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + px * 4));
        b[g] = _mm_or_si128(_mm_andnot_si128(untouched[g], kept), _mm_and_si128(untouched[g], now));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(before + px * 4), b[g]);
        sv[g] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + px * 4));
        bAll = _mm_and_si128(bAll, b[g]);
        bAny = _mm_or_si128(bAny, b[g]);
        sAll = _mm_and_si128(sAll, sv[g]);
      }
      auto alphasAre = [&](__m128i v, __m128i want) {
        return (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, alphaMask), want)) & 0x8888) == 0x8888;
      };
      const bool paintOpaque = alphasAre(sAll, alphaMask);
      if (paintOpaque && alphasAre(bAll, alphaMask)) {
        for (int g = 0; g < 4; ++g) {
          const __m128i kLo = spreadLo(t[g]), kHi = spreadHi(t[g]);
          const __m128i lo = mixHalf(_mm_unpacklo_epi8(b[g], zero), _mm_unpacklo_epi8(sv[g], zero),
                                     _mm_add_epi16(kLo, _mm_srli_epi16(kLo, 7)));
          const __m128i hi = mixHalf(_mm_unpackhi_epi8(b[g], zero), _mm_unpackhi_epi8(sv[g], zero),
                                     _mm_add_epi16(kHi, _mm_srli_epi16(kHi, 7)));
          const __m128i v = _mm_packus_epi16(lo, hi);
          put(x + g * 4, v, v);
        }
      } else if (paintOpaque && alphasAre(bAny, zero)) {
        // The paint's colour at the coat's alpha; premultiplied, the paint scaled by the coat.
        for (int g = 0; g < 4; ++g) {
          const __m128i p = _mm_packus_epi16(mul255x(_mm_unpacklo_epi8(sv[g], zero), spreadLo(t[g])),
                                             mul255x(_mm_unpackhi_epi8(sv[g], zero), spreadHi(t[g])));
          const __m128i colour = _mm_andnot_si128(_mm_cmpeq_epi32(t[g], zero), _mm_and_si128(sv[g], rgbMask));
          put(x + g * 4, _mm_or_si128(colour, _mm_and_si128(p, alphaMask)), p);
        }
      } else {
        for (int g = 0; g < 4; ++g) {
          // Both products fit 16 bits, so a 16-bit multiply of the 32-bit lanes gives them whole.
          const __m128i wd = _mm_mullo_epi16(_mm_srli_epi32(b[g], 24), _mm_sub_epi32(k255, t[g]));
          const __m128i ws = _mm_mullo_epi16(_mm_srli_epi32(sv[g], 24), t[g]);
          const __m128i a = _mm_add_epi32(wd, ws);
          const __m128 inv = _mm_rcp_ps(_mm_max_ps(_mm_cvtepi32_ps(a), one));
          const __m128i k = _mm_cvtps_epi32(_mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(ws), k256f), inv));
          // 16-bit lanes k, coat per pixel; then k, k, k, coat over each pixel's channels.
          const __m128i w = _mm_or_si128(k, _mm_slli_epi32(_mm_add_epi32(t[g], _mm_srli_epi32(t[g], 7)), 16));
          const __m128i wLo = _mm_shufflehi_epi16(
              _mm_shufflelo_epi16(_mm_unpacklo_epi32(w, w), _MM_SHUFFLE(1, 0, 0, 0)), _MM_SHUFFLE(1, 0, 0, 0));
          const __m128i wHi = _mm_shufflehi_epi16(
              _mm_shufflelo_epi16(_mm_unpackhi_epi32(w, w), _MM_SHUFFLE(1, 0, 0, 0)), _MM_SHUFFLE(1, 0, 0, 0));
          const __m128i lo = mixHalf(_mm_unpacklo_epi8(b[g], zero), _mm_unpacklo_epi8(sv[g], zero), wLo);
          const __m128i hi = mixHalf(_mm_unpackhi_epi8(b[g], zero), _mm_unpackhi_epi8(sv[g], zero), wHi);
          // Where neither side has any weight, mix() gives transparent black.
          const __m128i v = _mm_andnot_si128(_mm_cmpeq_epi32(a, zero), _mm_packus_epi16(lo, hi));
          put(x + g * 4, v, premultiply(v));
        }
      }
    }
  }
#endif
  const int rest = x;
  for (; x <= xb; ++x) {
    const uint32_t old = coverage[x];
    const uint32_t c = std::max(uint32_t(by ? mul255(coat[x], by[x]) : coat[x]), old);
    coverage[x] = uint8_t(c);
    // A pixel's colour before the stroke is kept the first time the stroke reaches it.
    const uint32_t kept = load(before + x * 4), now = load(out + x * 4);
    const uint32_t b = old ? kept : now;
    store(before + x * 4, b);
    if constexpr (opaque) {
      store(coat4 + x * 4, c | c << 8 | c << 16 | c << 24);
    } else {
      const uint32_t v = mix(b, load(src + x * 4), int(c));
      store(out + x * 4, v);
      const uint8_t a = uint8_t(v >> 24);
      store(pm + x * 4, uint32_t(mul255(uint8_t(v), a)) | uint32_t(mul255(uint8_t(v >> 8), a)) << 8 |
                            uint32_t(mul255(uint8_t(v >> 16), a)) << 16 | (v & 0xff000000u));
    }
  }
  if constexpr (opaque) {
    // Both sides opaque: a straight mix per byte, in 16 bits so that it vectorises everywhere.
    for (int i = rest * 4, end = xb * 4 + 4; i < end; ++i) {
      uint16_t t = coat4[i], k = uint16_t(t + (t >> 7)), u = uint16_t(256 - k);
      out[i] = uint8_t(uint16_t(before[i] * u + src[i] * k + 128) >> 8);
    }
  }
}

}  // namespace eng
