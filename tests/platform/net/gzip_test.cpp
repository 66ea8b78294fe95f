/*
 * Round-trips data through eng::gzip and eng::gunzip, then feeds gunzip cut, altered, joined and
 * oversized input and checks which status each one yields. Most inputs start as the output of
 * gzip(); one member is put together by hand from raw zlib deflate data, so header fields and
 * their checksum are exercised as well. The tests share no state, and the random input has a fixed
 * seed, so each run sees the same bytes.
 */
#include "platform/io/gzip.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

using eng::GzipStatus;

std::string randomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Raw deflate data, to wrap in hand-made gzip headers.
std::string rawDeflate(const std::string& in) {
  z_stream zs{};
  // Negative window bits make zlib write bare deflate data, without its own header and checksum,
  // which is what a gzip member carries between header and trailer.
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound() is the worst case for this size, so a single Z_FINISH call can complete; the
  // resize below cuts the slack.
  std::string out(deflateBound(&zs, in.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// Shifting keeps the order independent of the host: 0x01020304 becomes 04 03 02 01, as the gzip
// trailer requires.
void putLe32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A member with every optional header field, as other encoders write them.
std::string fullHeaderMember(const std::string& text) {
  // Ten fixed bytes. The flags add up to 0x1e, and the fields they announce must follow in the
  // order extra, name, comment, header CRC.
  std::string m = {'\x1f', '\x8b', 8, 0x02 | 0x04 | 0x08 | 0x10, 0, 0, 0, 0, 0, 3};
  // The literal is split because "\x00ab" would be read as one long hex escape.
  m += std::string("\x04\x00" "ab\x01\x02", 6);  // FEXTRA: length 4, then data
  m += std::string("reply.json\0", 11);             // FNAME
  m += std::string("made by a test\0", 15);         // FCOMMENT
  // Covers every header byte written so far, so it has to be computed before its own two bytes are
  // appended.
  uLong hcrc = crc32(0, reinterpret_cast<const Bytef*>(m.data()), static_cast<uInt>(m.size()));
  m += static_cast<char>(hcrc & 0xff);
  m += static_cast<char>((hcrc >> 8) & 0xff);  // FHCRC
  m += rawDeflate(text);
  putLe32(m, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()),
                                         static_cast<uInt>(text.size()))));
  putLe32(m, static_cast<uint32_t>(text.size()));
  return m;
}

TEST(Gunzip, RoundTripAtAndJustUnderTheCap) {
  const std::string inputs[] = {
      "",
      "{}",
      R"({"E":"","Q":[{"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]}]})",
      std::string(200000, 'a'),       // compresses hard: many output chunks
      randomBytes(300000, 7),         // barely compresses
  };
  for (const std::string& in : inputs) {
    std::string z = eng::gzip(in);
    ASSERT_FALSE(z.empty());
    eng::GunzipResult r = eng::gunzip(z, in.size());
    ASSERT_TRUE(r.ok()) << in.size() << ": " << eng::gzipStatusText(r.status);
    EXPECT_EQ(r.data, in);
    // For empty input, size() - 1 would wrap round to a huge cap.
    if (!in.empty()) {
      eng::GunzipResult small = eng::gunzip(z, in.size() - 1);
      EXPECT_EQ(small.status, GzipStatus::tooLarge) << in.size();
      EXPECT_TRUE(small.data.empty());
    }
  }
}

TEST(Gunzip, OptionalHeaderFieldsAreAccepted) {
  std::string text = "house ad list";
  eng::GunzipResult r = eng::gunzip(fullHeaderMember(text), 1024);
  ASSERT_TRUE(r.ok()) << eng::gzipStatusText(r.status);
  EXPECT_EQ(r.data, text);
}

TEST(Gunzip, EveryTruncationFails) {
  std::string z = eng::gzip("a reply long enough to have a real deflate body, a reply long enough");
  for (size_t n = 0; n < z.size(); ++n) {
    eng::GunzipResult r = eng::gunzip(std::string_view(z).substr(0, n), 1 << 20);
    // Three bytes are needed to recognise the magic and the method: a cut at 2 is notGzip, a cut
    // at 3 is already truncated.
    EXPECT_EQ(r.status, n < 3 ? GzipStatus::notGzip : GzipStatus::truncated) << "cut at " << n;
    EXPECT_TRUE(r.data.empty());
  }
}

TEST(Gunzip, NotGzip) {
  const std::string inputs[] = {
      "",
      "{\"E\":\"\"}",                      // a plain reply
      std::string("\x1f", 1),
      std::string("\x1f\x8b", 2),
      std::string("\x1f\x8b\x07\x00", 4),  // not deflate
      std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8),  // a zlib stream
      std::string("\x89PNG\r\n\x1a\n", 8),
  };
  for (const std::string& in : inputs)
    EXPECT_EQ(eng::gunzip(in, 1024).status, GzipStatus::notGzip) << in.size();
}

TEST(Gunzip, DamagedTrailerOrHeaderIsCorrupt) {
  std::string z = eng::gzip("some scenario text");
  struct Case {
    const char* label;
    // The trailer is the last 8 bytes, CRC-32 first and then the length, so offsets count back
    // from the end. Offset 3 is the flag byte.
    size_t at;
    unsigned char mask;
  } cases[] = {
      {"CRC-32", z.size() - 8, 0x01},
      {"CRC-32 high byte", z.size() - 5, 0x80},
      {"length", z.size() - 4, 0x01},
      {"reserved flag", 3, 0x20},
  };
  for (const Case& c : cases) {
    std::string bad = z;
    bad[c.at] = static_cast<char>(bad[c.at] ^ c.mask);
    eng::GunzipResult r = eng::gunzip(bad, 1024);
    EXPECT_EQ(r.status, GzipStatus::corrupt) << c.label;
    EXPECT_TRUE(r.data.empty()) << c.label;
  }
  std::string badHcrc = fullHeaderMember("x");
  // 10 + 6 + 11 + 15 = 42, the combined size of the fields fullHeaderMember() writes before it.
  badHcrc[10 + 6 + 11 + 15] ^= 1;  // first byte of the header CRC
  EXPECT_EQ(eng::gunzip(badHcrc, 1024).status, GzipStatus::corrupt);
}

TEST(Gunzip, ConcatenatedMembersAreOneStreamButOtherTrailingBytesFail) {
  std::string a = eng::gzip("first,");
  std::string b = eng::gzip("second");
  eng::GunzipResult both = eng::gunzip(a + b, 1024);
  ASSERT_TRUE(both.ok());
  EXPECT_EQ(both.data, "first,second");
  // Each member holds 6 bytes and fits alone; only the sum of 12 exceeds 11.
  EXPECT_EQ(eng::gunzip(a + b, 11).status, GzipStatus::tooLarge) << "the cap counts all members";

  const std::string tails[] = {std::string(1, '\0'), std::string(8, '\0'), "\n", "garbage",
                               std::string("\x1f\x8b", 2)};
  for (const std::string& tail : tails)
    EXPECT_EQ(eng::gunzip(a + tail, 1024).status, GzipStatus::trailing) << tail.size();
  EXPECT_EQ(eng::gunzip(a + b.substr(0, b.size() - 1), 1024).status, GzipStatus::truncated);
}

TEST(Gunzip, BombStopsAtTheCapWithoutInflatingEverything) {
  // 256 members of 16 MiB of zeros each claim 4 GiB from about 4 MiB of input.
  std::string member = eng::gzip(std::string(16u << 20, '\0'));
  std::string bomb;
  bomb.reserve(member.size() * 256);
  for (int i = 0; i < 256; ++i) bomb += member;

  // ru_maxrss is a peak that never falls, so the baseline is taken once the bomb and its source
  // string exist.
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  // Half of one member's 16 MiB, so the limit is already reached inside the first member.
  eng::GunzipResult r = eng::gunzip(bomb, 8u << 20);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);

  EXPECT_EQ(r.status, GzipStatus::tooLarge);
  EXPECT_TRUE(r.data.empty());
  // ru_maxrss is in KiB; inflating it all would take 4 GiB.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256L * 1024);
}

// A cap of 0 is a real limit here, not a way to ask for unlimited output.
TEST(Gunzip, ZeroCapAcceptsOnlyEmptyOutput) {
  EXPECT_TRUE(eng::gunzip(eng::gzip(""), 0).ok());
  EXPECT_EQ(eng::gunzip(eng::gzip("x"), 0).status, GzipStatus::tooLarge);
}

}  // namespace
