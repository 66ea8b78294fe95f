#pragma once
// Application services: URLs, quitting, identity, language, screen, power and frame rate.
#include <functional>
#include <string>
#include <string_view>

namespace eng::app {

// Opens http, https and market addresses with the platform opener (no shell is involved).
// Anything else, or an address with spaces or control characters, is refused and returns false.
bool openUrl(const std::string& url);
bool urlAllowed(std::string_view url);
// Tests and headless runs replace the opener.
void setUrlOpener(std::function<bool(const std::string&)> opener);

void quit();
bool quitRequested();
void resetQuit();

const std::string& packageId();
void setPackageId(std::string id);

// Device language as the platform's system-language index (English 10, Unknown 43).
int systemLanguage();
void setSystemLanguage(int index);  // --lang
// Maps a locale ("pt_BR", "zh-Hant", "en") to the index; unknown languages give 43.
int languageFromLocale(std::string_view locale);

struct ScreenSize {
  int width = 0, height = 0;
};
ScreenSize screenSize();
void setScreenSize(int width, int height);  // kept current by the window layer
// 0 unknown, 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right.
int orientation();
void setOrientation(int o);  // the window layer's report; 0 derives it from the size

// Screen sleep: never (false) or the system's timeout (true).
void setScreenSleep(bool allowed);
bool screenSleepAllowed();
void setTargetFrameRate(int fps);
int targetFrameRate();

const std::string& deviceName();
const std::string& deviceModel();

}  // namespace eng::app
