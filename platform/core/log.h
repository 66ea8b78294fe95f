#pragma once
// Platform log: information and error levels, to SDL_Log and stderr.
#include <cstdarg>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { info, error };

void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(LogLevel level, const std::string& text);

// Tests capture log lines; an empty function restores the default sink.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace eng
