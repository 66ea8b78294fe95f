// PNG encoding with zlib, and PNG/JPEG decoding of textures through SDL_image.
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <vector>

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

enum class Kind { png, jpeg };

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
void putBe32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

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
  // Rows top first (ours run bottom to top), each after its filter type. Every row is stored as its
  // difference from the row above ("up"; the first from nothing): painted pictures are mostly areas of
  // one colour and vertical gradients, which that turns into runs of zeros, and it costs one subtraction
  // a byte. With that, zlib's fastest levels come within a few tenths of the size of its default one
  // and of choosing a filter per row, at a fraction of the time.
  constexpr int kLevel = 2;
  const size_t rowBytes = size_t(w_) * 4, line = rowBytes + 1;
  std::vector<uint8_t> raw(line * size_t(h_));
  for (int y = 0; y < h_; ++y) {
    const uint8_t* row = &pixels_[size_t(h_ - 1 - y) * rowBytes];
    uint8_t* out = &raw[size_t(y) * line];
    if (y == 0) {
      out[0] = 0;  // none
      std::memcpy(out + 1, row, rowBytes);
      continue;
    }
    const uint8_t* above = row + rowBytes;
    out[0] = 2;  // up
    for (size_t i = 0; i < rowBytes; ++i) out[1 + i] = uint8_t(row[i] - above[i]);
  }

  z_stream z{};
  if (deflateInit(&z, kLevel) != Z_OK) return std::nullopt;
  std::string idat(deflateBound(&z, uLong(raw.size())), '\0');
  z.next_in = raw.data();
  z.avail_in = uInt(raw.size());
  z.next_out = reinterpret_cast<Bytef*>(idat.data());
  z.avail_out = uInt(idat.size());
  const int rc = deflate(&z, Z_FINISH);
  idat.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;

  std::string out("\x89PNG\r\n\x1a\n", 8);
  auto chunk = [&out](const char* type, std::string_view data) {
    uint8_t head[8];
    putBe32(head, uint32_t(data.size()));
    std::memcpy(head + 4, type, 4);
    out.append(reinterpret_cast<const char*>(head), 8);
    out.append(data);
    uLong crc = crc32(0, head + 4, 4);
    // (A null buffer would restart the CRC.)
    if (!data.empty()) crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
    uint8_t tail[4];
    putBe32(tail, uint32_t(crc));
    out.append(reinterpret_cast<const char*>(tail), 4);
  };
  uint8_t ihdr[13];
  putBe32(ihdr, uint32_t(w_));
  putBe32(ihdr + 4, uint32_t(h_));
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 6;   // RGBA
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // filtering by a filter type per row
  ihdr[12] = 0;  // not interlaced
  chunk("IHDR", {reinterpret_cast<const char*>(ihdr), sizeof ihdr});
  chunk("IDAT", idat);
  chunk("IEND", {});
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
