#pragma once
// Platform log: information and error levels, to SDL_Log and stderr.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { info, error };

void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(LogLevel level, const std::string& text);

// Text from outside (server replies, files, the plugin) for a log line: control characters and bytes
// that are not UTF-8 are escaped (\n, \x1b, ...), and anything past maxBytes is cut with a note of the
// full size. Every line is escaped on its way out anyway; this also keeps it short.
constexpr std::size_t kLogTextMax = 300;
std::string logSafe(std::string_view text, std::size_t maxBytes = kLogTextMax);

// Tests capture log lines; an empty function restores the default sink.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace eng
