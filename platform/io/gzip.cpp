/*
 * Inflates a whole gzip buffer under a size cap and compresses a buffer into a single member, both
 * through zlib's streaming calls. The loop in gunzip makes output room, hands zlib a slice of
 * input, inflates, and then goes on, starts the next member or fails, depending on the result
 * code. Input goes in as slices because zlib counts it in uInt, which can be narrower than size_t.
 */
#include "platform/io/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace eng {
namespace {

constexpr unsigned char kMagic0 = 0x1f;
constexpr unsigned char kMagic1 = 0x8b;
constexpr unsigned char kDeflate = 8;
constexpr std::size_t kFirstChunk = 16 * 1024;

bool startsMember(const unsigned char* p, std::size_t n) {
  return n >= 3 && p[0] == kMagic0 && p[1] == kMagic1 && p[2] == kDeflate;
}

// Owns a z_stream so every exit path ends it.
struct Inflater {
  z_stream zs{};
  bool live = false;
  // 16 + MAX_WBITS makes zlib accept only the gzip wrapper and check its CRC-32 and length itself,
  // so Z_STREAM_END means the member passed both.
  Inflater() { live = inflateInit2(&zs, 16 + MAX_WBITS) == Z_OK; }
  ~Inflater() {
    if (live) inflateEnd(&zs);
  }
  // A copy would call inflateEnd twice on the same zlib state.
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

GunzipResult fail(GzipStatus status) { return GunzipResult{status, {}}; }

}  // namespace

const char* gzipStatusText(GzipStatus status) {
  switch (status) {
    case GzipStatus::ok: return "ok";
    case GzipStatus::notGzip: return "not a gzip stream";
    case GzipStatus::truncated: return "truncated gzip stream";
    case GzipStatus::corrupt: return "corrupt gzip stream";
    case GzipStatus::tooLarge: return "gzip output over the size cap";
    case GzipStatus::trailing: return "bytes after the gzip stream";
  }
  return "?";
}

GunzipResult gunzip(std::string_view bytes, std::size_t maxOut) {
  auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  if (!startsMember(in, inLeft)) return fail(GzipStatus::notGzip);

  Inflater inf;
  if (!inf.live) return fail(GzipStatus::corrupt);
  z_stream& zs = inf.zs;

  // One byte of room beyond the cap tells "exactly maxOut" from "more".
  const std::size_t limit = maxOut == SIZE_MAX ? maxOut : maxOut + 1;
  std::string out;
  std::size_t produced = 0;

  for (;;) {
    if (produced == out.size()) {
      if (out.size() >= limit) return fail(GzipStatus::tooLarge);
      // The buffer starts at 16 KiB and then doubles, by at most 16 MiB a step. With maxOut 20000
      // its sizes are 16384 and then 20001: 20000 bytes still succeed, and one more gives
      // tooLarge.
      std::size_t grow = std::max(kFirstChunk, std::min(out.size(), std::size_t{1} << 24));
      out.resize(out.size() + std::min(grow, limit - out.size()));
    }
    if (zs.avail_in == 0 && inLeft > 0) {
      uInt n = static_cast<uInt>(std::min<std::size_t>(inLeft, UINT_MAX));
      zs.next_in = const_cast<Bytef*>(in);
      zs.avail_in = n;
      in += n;
      inLeft -= n;
    }
    uInt room = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT_MAX));
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    zs.avail_out = room;
    int rc = inflate(&zs, Z_NO_FLUSH);
    produced += room - zs.avail_out;
    if (produced > maxOut) return fail(GzipStatus::tooLarge);

    if (rc == Z_STREAM_END) {
      // What zlib has not consumed is contiguous: its window, then inLeft.
      std::size_t rest = zs.avail_in + inLeft;
      if (rest == 0) break;
      if (!startsMember(zs.next_in, rest)) return fail(GzipStatus::trailing);
      // The reset keeps next_in and avail_in, so the next member is read from where this one
      // stopped. produced runs on, so the cap covers all members together.
      if (inflateReset(&zs) != Z_OK) return fail(GzipStatus::corrupt);
      continue;
    }
    if (rc == Z_OK) continue;
    if (rc == Z_BUF_ERROR) {
      // No progress possible: either out of output room (handled on the next
      // turn) or out of input before the member ended.
      if (zs.avail_out == 0) continue;
      if (zs.avail_in == 0) {
        if (inLeft == 0) return fail(GzipStatus::truncated);
        continue;
      }
      return fail(GzipStatus::corrupt);
    }
    return fail(GzipStatus::corrupt);  // Z_DATA_ERROR, Z_NEED_DICT, Z_MEM_ERROR
  }

  out.resize(produced);
  return GunzipResult{GzipStatus::ok, std::move(out)};
}

std::string gzip(std::string_view bytes) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  std::string out;
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (zs.avail_in == 0 && inLeft > 0) {
      uInt n = static_cast<uInt>(std::min<std::size_t>(inLeft, UINT_MAX));
      zs.next_in = const_cast<Bytef*>(in);
      zs.avail_in = n;
      in += n;
      inLeft -= n;
    }
    std::size_t used = out.size();
    out.resize(used + kFirstChunk + zs.avail_in / 2);
    uInt room = static_cast<uInt>(out.size() - used);
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    zs.avail_out = room;
    // Once the last slice is handed over, the flush stays Z_FINISH until Z_STREAM_END, as zlib
    // requires. Empty input starts with it and still gives a complete member.
    rc = deflate(&zs, inLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
    // Cuts off the room deflate left unused, so the next turn appends right after the real bytes.
    out.resize(used + (room - zs.avail_out));
    if (rc == Z_BUF_ERROR) rc = Z_OK;  // no progress this turn; more room next
  }
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  return out;
}

}  // namespace eng
