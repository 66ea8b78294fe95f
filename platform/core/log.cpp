/*
 * Formats log messages, escapes what could break a line, and passes the result to an installed
 * sink or else to SDL's log. The printf-style functions expand their arguments and go through
 * logLine, which reads the shared sink under a mutex. logSafe uses the same escaper on shortened
 * text, and its escapes are plain ASCII, so logLine does not escape them a second time.
 */
#include "platform/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

std::mutex g_mutex;
LogSink g_sink;
bool g_outputSet = false;

// Everything below error priority, warnings included, is marked [I].
void sdlOutput(void*, int, SDL_LogPriority priority, const char* message) {
  std::fprintf(stderr, "%s %s\n", priority >= SDL_LOG_PRIORITY_ERROR ? "[E]" : "[I]", message);
}

std::string format(const char* fmt, va_list args) {
  // A va_list can be walked only once, so the measuring pass uses a copy and leaves args for the
  // writing pass.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // A formatting error and an empty result both give an empty string.
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

// Length of the well-formed UTF-8 sequence at p (1-4), or 0 when the bytes there are not one.
size_t utf8Length(const unsigned char* p, size_t left, uint32_t& cp) {
  unsigned char b = p[0];
  size_t n;
  uint32_t min;
  // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so none of them
  // is accepted as a lead byte.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, cp = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, cp = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (n > left) return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (p[i] & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the Unicode range. E0 80 80 decodes to 0,
  // below the three-byte minimum of 0x800, and is rejected.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// One log line can never become two, nor steer the terminal: C0 and C1 controls, DEL and stray bytes
// are written as escapes.
void appendEscaped(std::string& out, std::string_view in) {
  auto u = reinterpret_cast<const unsigned char*>(in.data());
  char hex[8];
  for (size_t i = 0; i < in.size();) {
    unsigned char b = u[i];
    if (b >= 0x20 && b < 0x7F) {
      out += char(b);
      ++i;
      continue;
    }
    if (b == '\n' || b == '\r' || b == '\t') {
      out += b == '\n' ? "\\n" : b == '\r' ? "\\r" : "\\t";
      ++i;
      continue;
    }
    uint32_t cp = 0;
    size_t n = b >= 0x80 ? utf8Length(u + i, in.size() - i, cp) : 0;
    if (n == 0) {
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
      // Only one byte is skipped, so a valid character right after a stray byte is still
      // recognised.
      ++i;
    } else if (cp < 0xA0) {
      std::snprintf(hex, sizeof hex, "\\u%04x", unsigned(cp));
      out += hex;
      i += n;
    } else {
      out.append(in.data() + i, n);
      i += n;
    }
  }
}

// A quick test that lets plain ASCII skip the copy. It is also true for valid non-ASCII text,
// which appendEscaped then copies unchanged.
bool needsEscape(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c >= 0x7F) return true;
  return false;
}

}  // namespace

std::string logSafe(std::string_view text, std::size_t maxBytes) {
  std::string out;
  // For the bytes 61 C3 A9 and a limit of 2, the byte after the cut is A9, a continuation, so the
  // cut moves back to 1 and drops the whole character.
  std::string_view kept = text.substr(0, std::min(text.size(), maxBytes));
  // Cut on a character boundary, so the cut itself leaves no stray byte behind.
  if (kept.size() < text.size())
    while (!kept.empty() && (static_cast<unsigned char>(text[kept.size()]) & 0xC0) == 0x80)
      kept.remove_suffix(1);
  appendEscaped(out, kept);
  if (kept.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}

void setLogSink(LogSink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

void logLine(LogLevel level, const std::string& raw) {
  std::string escaped;
  if (needsEscape(raw)) appendEscaped(escaped, raw);
  const std::string& text = escaped.empty() ? raw : escaped;
  LogSink sink;
  {
    std::lock_guard lock(g_mutex);
    // The sink is copied and called after the lock is released, so a sink that logs or calls
    // setLogSink does not deadlock on g_mutex.
    sink = g_sink;
#ifndef __ANDROID__
    if (!g_outputSet) {
      // SDL's own desktop output adds a category prefix; ours keeps lines greppable.
      SDL_LogSetOutputFunction(sdlOutput, nullptr);
      g_outputSet = true;
    }
#endif
  }
  if (sink) {
    sink(level, text);
    return;
  }
  if (level == LogLevel::error)
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
  else
    SDL_Log("%s", text.c_str());
}

void logInfo(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = format(fmt, args);
  va_end(args);
  logLine(LogLevel::info, s);
}

void logError(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = format(fmt, args);
  va_end(args);
  logLine(LogLevel::error, s);
}

}  // namespace eng
