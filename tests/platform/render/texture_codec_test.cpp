/*
 * Checks how textures turn into PNG and JPEG bytes and back. Pictures with known pixels are
 * encoded, decoded again and compared, exactly for PNG and within a tolerance for JPEG. SDL_image
 * and zlib serve as independent witnesses for row order and chunk checksums, and a table of bad
 * inputs checks the refusals and their messages. Throughout, texture row 0 is the bottom of the
 * picture while file and surface rows start at the top.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/texture.h"

using namespace eng;

namespace {

// Red follows the column and green the row, so a mirrored, flipped or shifted picture does not
// compare equal. Alpha varies too: in a 7x5 picture it runs from 40 to 64.
std::shared_ptr<Texture> pattern(int w, int h) {
  auto t = Texture::create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->setPixel(x, y, {uint8_t(x * 20), uint8_t(y * 30), uint8_t(x ^ y), uint8_t(40 + x * y)});
  return t;
}

// Encodes through SDL_image. Alpha is written as 255, since JPEG stores none.
std::string jpegOf(const Texture& t, int quality) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.width(), t.height(), 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Surface row 0 is the top, so it takes the texture's last row; at height 8, y 0 reads row
      // 7.
      Color32 c = t.getPixel(x, t.height() - 1 - y);
      // The pitch is in bytes and may exceed width * 4, so rows are stepped by it.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  // A memory stream cannot grow, so the buffer starts at 1 MiB and is cut to the written length
  // below.
  std::string out(1 << 20, '\0');
  SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
  // The 0 keeps the stream open, because its position is still needed as the length.
  EXPECT_EQ(IMG_SaveJPG_RW(s, rw, 0, quality), 0) << IMG_GetError();
  out.resize(size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

TEST(TextureCodecTest, PngRoundTripKeepsEveryPixelAndTheOrientation) {
  auto t = pattern(7, 5);  // odd sizes: no row padding assumptions
  auto png = t->encodePng();
  ASSERT_TRUE(png);
  EXPECT_EQ(png->substr(1, 3), "PNG");
  std::string err;
  auto back = Texture::decode(*png, {}, &err);
  ASSERT_TRUE(back) << err;
  ASSERT_EQ(back->width(), 7);
  ASSERT_EQ(back->height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(back->getPixel(x, y), t->getPixel(x, y)) << x << "," << y;
  EXPECT_TRUE(back->dirty()) << "a decoded texture still has to reach the GPU";

  // Row 0 is the bottom of the picture: decoded through SDL_image directly, it is the last PNG row.
  SDL_RWops* rw = SDL_RWFromConstMem(png->data(), int(png->size()));
  // The 1 makes SDL_image close the stream, so there is no SDL_RWclose here.
  SDL_Surface* raw = IMG_Load_RW(rw, 1);
  ASSERT_TRUE(raw);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_TRUE(s);
  // Row 4 is the last of the five. Pixel 3 starts at byte 12 in it and should hold red 60 and
  // alpha 40, the pattern's values at (3,0).
  const uint8_t* lastRow = static_cast<uint8_t*>(s->pixels) + 4 * s->pitch;
  EXPECT_EQ(lastRow[4 * 3 + 0], t->getPixel(3, 0).r);
  EXPECT_EQ(lastRow[4 * 3 + 3], t->getPixel(3, 0).a);
  SDL_FreeSurface(s);
}

TEST(TextureCodecTest, PngOfAPaintedPictureIsWellFormedAndDecodesToItsPixels) {
  // Nail-sized, with flat areas, gradients, noise and transparent parts, so that deflate works over many
  // blocks and every row's filter sees its row above.
  constexpr int w = 256, h = 384;
  auto t = Texture::create(w, h);
  // A fixed seed gives the same noise on every run; the unsigned arithmetic wraps by definition.
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Four bands by row: flat colour, gradients, noise, and from row 300 on fully transparent
      // black.
      Color32 c = y < 100   ? Color32{240, 220, 215, 255}
                  : y < 200 ? Color32{uint8_t(x), uint8_t(y), uint8_t(x + y), uint8_t(255 - x / 2)}
                  : y < 300 ? Color32{uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed)}
                            : Color32{0, 0, 0, 0};
      t->setPixel(x, y, c);
    }
  auto png = t->encodePng();
  ASSERT_TRUE(png);
  // Signature, then chunks whose CRCs hold (some decoders do not check them all): IHDR first, IEND last.
  ASSERT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::vector<std::string> types;
  size_t i = 8;
  // Chunk numbers are big-endian. Reading them as unsigned bytes keeps values from 0x80 up from
  // being sign-extended.
  auto be32 = [&](size_t at) {
    auto* p = reinterpret_cast<const uint8_t*>(png->data() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  };
  // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The length is checked
  // against the file size before anything uses it.
  while (i + 12 <= png->size()) {
    const uint32_t n = be32(i);
    ASSERT_LE(i + 12 + n, png->size());
    types.push_back(png->substr(i + 4, 4));
    // The CRC covers type and data but not the length field, hence 4 + n bytes from i + 4. The
    // stored value follows the data at i + 8 + n.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png->data() + i + 4), uInt(4 + n));
    EXPECT_EQ(be32(i + 8 + n), uint32_t(crc)) << types.back();
    i += 12 + n;
  }
  // The chunks must fill the file exactly, with no stray bytes after the last one.
  EXPECT_EQ(i, png->size());
  ASSERT_GE(types.size(), 3u);
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  std::string err;
  auto back = Texture::decode(*png, {}, &err);
  ASSERT_TRUE(back) << err;
  ASSERT_EQ(back->width(), w);
  ASSERT_EQ(back->height(), h);
  ASSERT_EQ(0, std::memcmp(back->data(), t->data(), size_t(w) * h * 4));
}

TEST(TextureCodecTest, SavePngWritesADecodableFile) {
  auto t = pattern(3, 3);
  std::string path = std::string(NS_BINARY_DIR) + "/texture_codec_test.png";
  ASSERT_TRUE(t->savePng(path));
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  ASSERT_TRUE(rw);
  std::string bytes(size_t(SDL_RWsize(rw)), '\0');
  SDL_RWread(rw, bytes.data(), 1, bytes.size());
  SDL_RWclose(rw);
  // Removed before the assertions, so that a failed decode leaves no file behind.
  std::remove(path.c_str());
  auto back = Texture::decode(bytes, {}, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getPixel(2, 1), t->getPixel(2, 1));
  EXPECT_FALSE(t->savePng("/nonexistent-dir/x.png"));
}

TEST(TextureCodecTest, DecodesJpeg) {
  auto t = Texture::create(16, 8);
  t->fill({200, 40, 90, 255});
  for (int y = 4; y < 8; ++y)
    for (int x = 0; x < 16; ++x) t->setPixel(x, y, {20, 200, 60, 255});  // the upper half differs
  std::string jpeg = jpegOf(*t, 95);
  std::string err;
  auto back = Texture::decode(jpeg, {}, &err);
  ASSERT_TRUE(back) << err;
  EXPECT_EQ(back->width(), 16);
  EXPECT_EQ(back->height(), 8);
  Color32 mid = back->getPixel(8, 2), top = back->getPixel(8, 7);
  // JPEG is lossy, so colours are only compared roughly. Row 2 lies in the lower half and row 7 in
  // the upper, so swapped rows would exchange the two colours.
  EXPECT_NEAR(mid.r, 200, 12);
  EXPECT_NEAR(mid.g, 40, 12);
  EXPECT_NEAR(top.g, 200, 30) << "rows keep their order";
  EXPECT_EQ(mid.a, 255);
}

TEST(TextureCodecTest, DecodeRefusesOtherFormatsDamageAndOversizedPictures) {
  auto png = *pattern(20, 10)->encodePng();
  std::string jpeg = jpegOf(*pattern(20, 10), 80);
  // A PNG whose header claims 5000x10: refused from the header alone, before any decoding.
  std::string hugePng = png;
  // The width sits at bytes 16 to 19, after the 8-byte signature and the chunk's length and type.
  // 0x13 0x88 is 19 * 256 + 136 = 5000. The header's CRC is left as it was.
  hugePng[16] = 0, hugePng[17] = 0, hugePng[18] = 0x13, hugePng[19] = char(0x88);
  // The reason only has to occur somewhere in the error text. Limits are width, height and byte
  // count; {} takes the defaults. Byte strings with zeros inside pass their length, since a plain
  // literal would end at the first zero.
  struct Case {
    const char* what;
    std::string bytes;
    DecodeLimits limits;
    const char* reason;
  } cases[] = {
      {"GIF", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string(20, '\0'), {}, "not a PNG or JPEG"},
      {"BMP", "BM" + std::string(60, '\x01'), {}, "not a PNG or JPEG"},
      {"garbage", "hello, this is no picture at all", {}, "not a PNG or JPEG"},
      {"empty", "", {}, "not a PNG or JPEG"},
      {"PNG signature only", png.substr(0, 8), {}, "header"},
      {"truncated PNG", png.substr(0, png.size() / 2), {}, "cannot decode"},
      {"corrupted PNG data", png.substr(0, 40) + std::string(png.size() - 40, 'x'), {}, "cannot decode"},
      {"JPEG markers only", std::string("\xFF\xD8\xFF\xD9", 4), {}, "header"},
      {"too many bytes", png, {4096, 4096, png.size() - 1}, "over the limit"},
      {"too wide (header)", hugePng, {}, "5000x10 is over the limit"},
      {"too high", png, {64, 8, 1 << 20}, "over the limit"},
      {"JPEG too wide", jpeg, {16, 4096, 1 << 20}, "20x10 is over the limit"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(Texture::decode(c.bytes, c.limits, &err)) << c.what;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
  }
  EXPECT_FALSE(Texture::decode("nope", {}, nullptr)) << "no error text wanted";
}
