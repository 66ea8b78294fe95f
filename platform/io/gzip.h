#pragma once
// Whole-buffer gzip (RFC 1952) with a hard cap on the inflated size.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

enum class GzipStatus {
  ok,
  notGzip,    // empty input or no gzip magic / deflate method at the start
  truncated,  // input ended inside a member
  corrupt,    // bad deflate data, header flags, CRC-32 or length trailer
  tooLarge,   // inflated size would exceed the cap
  trailing,   // bytes after the last member that do not start another member
};

const char* gzipStatusText(GzipStatus status);

struct GunzipResult {
  GzipStatus status = GzipStatus::notGzip;
  std::string data;  // the inflated bytes; empty unless status is ok

  bool ok() const { return status == GzipStatus::ok; }
  explicit operator bool() const { return ok(); }
};

// Accepts one or more complete members back to back (as gzip(1) writes for
// concatenated files) and nothing else: any other byte after the last member
// fails the whole input, since a body with junk behind it cannot be trusted
// to be the reply that was sent. Memory use stays within maxOut + 1 bytes of
// output whatever the input claims, so a gzip bomb ends in tooLarge.
GunzipResult gunzip(std::string_view bytes, std::size_t maxOut);

// One gzip member at the default level; empty only if zlib runs out of memory.
std::string gzip(std::string_view bytes);

}  // namespace eng
