// PNG encoding and PNG/JPEG decoding of textures through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/io/files.h"
#include "platform/render/texture.h"

namespace eng {
namespace {

void initImage() {
  static bool done = false;
  if (done) return;
  done = true;
  int want = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(want) & want) != want) SDL_Log("picture codecs: %s", IMG_GetError());
}

// SDL has no growable memory stream; PNG output goes into a string through this one.
struct StringSink {
  static SDL_RWops* open(std::string* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* c) -> Sint64 { return Sint64(str(c).size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
      // Only position queries are needed by the encoders; the stream is append-only.
      if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Sint64(str(c).size());
      return SDL_SetError("append-only stream");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
      str(c).append(static_cast<const char*>(p), size * num);
      return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
      SDL_FreeRW(c);
      return 0;
    };
    return rw;
  }
  static std::string& str(SDL_RWops* c) { return *static_cast<std::string*>(c->hidden.unknown.data1); }
};

enum class Kind { png, jpeg };

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

// Reads the picture size from the header, so oversized pictures are refused before any decoding.
bool headerSize(std::string_view b, Kind kind, int& w, int& h) {
  auto* p = reinterpret_cast<const uint8_t*>(b.data());
  if (kind == Kind::png) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    uint32_t pw = be32(p + 16), ph = be32(p + 20);
    if (pw > 0x7fffffff || ph > 0x7fffffff) return false;
    w = int(pw);
    h = int(ph);
    return true;
  }
  // JPEG: walk the marker segments to the first start-of-frame.
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (p[i] != 0xFF) return false;
    uint8_t m = p[i + 1];
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
      i += 2;
      continue;
    }
    uint16_t len = be16(p + i + 2);
    if (len < 2) return false;
    bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (sof) {
      if (i + 9 > b.size()) return false;
      h = be16(p + i + 5);
      w = be16(p + i + 7);
      return true;
    }
    if (m == 0xDA || m == 0xD9) return false;  // scan data or end before any frame header
    i += 2 + len;
  }
  return false;
}

}  // namespace

std::optional<std::string> Texture::encodePng() const {
  initImage();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return std::nullopt;
  // PNG rows run top to bottom; ours bottom to top.
  for (int y = 0; y < h_; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(h_ - 1 - y) * s->pitch, &pixels_[size_t(y) * w_ * 4],
                size_t(w_) * 4);
  std::string out;
  SDL_RWops* rw = StringSink::open(&out);
  int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
  SDL_FreeSurface(s);
  if (rc != 0 || out.empty()) return std::nullopt;
  return out;
}

bool Texture::savePng(const std::string& path) const {
  auto bytes = encodePng();
  return bytes && writeFileAtomic(path, *bytes);
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, const DecodeLimits& limits, std::string* error) {
  auto fail = [error](std::string why) -> std::shared_ptr<Texture> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (bytes.size() > limits.maxBytes)
    return fail("picture of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                std::to_string(limits.maxBytes));
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kJpeg[3] = {0xFF, 0xD8, 0xFF};
  Kind kind;
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0)
    kind = Kind::png;
  else if (bytes.size() >= 3 && std::memcmp(bytes.data(), kJpeg, 3) == 0)
    kind = Kind::jpeg;
  else
    return fail("not a PNG or JPEG picture");
  int w = 0, h = 0;
  if (!headerSize(bytes, kind, w, h)) return fail("damaged or truncated picture header");
  if (w <= 0 || h <= 0) return fail("picture has no pixels");
  if (w > limits.maxWidth || h > limits.maxHeight)
    return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
                std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight));

  initImage();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, kind == Kind::png ? "PNG" : "JPG");
  if (!raw) return fail(std::string("cannot decode the picture: ") + IMG_GetError());
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return fail(SDL_GetError());
  if (s->w != w || s->h != h) {
    SDL_FreeSurface(s);
    return fail("picture size differs from its header");
  }
  auto t = create(w, h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&t->pixels_[size_t(y) * w * 4], static_cast<const uint8_t*>(s->pixels) + size_t(h - 1 - y) * s->pitch,
                size_t(w) * 4);
  SDL_FreeSurface(s);
  t->detectOpaque();
  t->markDirty({0, 0, w, h});
  return t;
}

}  // namespace eng
