/*
 * Picks each server base and the request timeout from the configuration, falling back to the
 * built-in constants. The configuration is read again on each call, so nothing is cached here.
 */
#include "service/net/build_config.h"

#include "platform/app/config.h"
#include "platform/core/log.h"

namespace Tarn::SDK::Net {
namespace {

std::string base(const char* key, const char* builtIn) {
  std::string path = std::string("servers.") + key;
  std::string url = eng::config().getString(path, builtIn);
  while (!url.empty() && url.back() == '/') url.pop_back();
  // A value of only slashes ends up empty too and takes the built-in base.
  if (url.empty()) {
    eng::logError("config: %s is empty; the built-in server is used", path.c_str());
    return builtIn;
  }
  return url;
}

}  // namespace

std::string BuildConfig::UrlDuvored() { return base("scenario", _URL_DUVORED); }
std::string BuildConfig::UrlSession() { return base("session", _URL_SESSION); }
std::string BuildConfig::UrlEvent() { return base("event", _URL_EVENT); }
std::string BuildConfig::UrlCrashReport() { return base("crash", _URL_CRASH_REPORT); }
std::string BuildConfig::UrlReserve() { return base("reserve", _URL_RESERVE); }

std::string BuildConfig::UrlEvents() {
  std::string url = base("events", _URL_EVENTS);
  // Just logged: a base without the marker is still used as it stands.
  if (url.find("NN") == std::string::npos)
    eng::logInfo("config: servers.events has no \"NN\"; every upload goes to the same host");
  return url;
}

long BuildConfig::RequestTimeoutMs() {
  int64_t ms = eng::config().getInt("servers.timeout_ms", _REQUEST_TIMEOUT_MS);
  // Only a negative value falls back; 0 passes through as no limit.
  return ms < 0 ? _REQUEST_TIMEOUT_MS : long(ms);
}

}  // namespace Tarn::SDK::Net
