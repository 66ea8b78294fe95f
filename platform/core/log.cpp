#include "platform/core/log.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

std::mutex g_mutex;
LogSink g_sink;
bool g_outputSet = false;

void sdlOutput(void*, int, SDL_LogPriority priority, const char* message) {
  std::fprintf(stderr, "%s %s\n", priority >= SDL_LOG_PRIORITY_ERROR ? "[E]" : "[I]", message);
}

std::string format(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

}  // namespace

void setLogSink(LogSink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

void logLine(LogLevel level, const std::string& text) {
  LogSink sink;
  {
    std::lock_guard lock(g_mutex);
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
