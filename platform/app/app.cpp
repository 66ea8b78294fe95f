/*
 * Holds process-wide application settings and wraps the SDL and system calls behind them. Most
 * setters only store a value that the matching getter returns, while language, orientation and
 * device names are worked out when asked for. openUrl passes each address through urlAllowed
 * before any opener sees it. Only the quit flag is atomic, so the other globals need their callers
 * to avoid concurrent changes.
 */
#include "platform/app/app.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

#include "platform/core/log.h"

namespace eng::app {
namespace {

std::function<bool(const std::string&)> g_opener;
std::atomic<bool> g_quit{false};
std::string g_package = "com.tarn.nailsalon";
// Negative means not detected yet.
int g_language = -1;
ScreenSize g_screen{1280, 720};
// Zero makes orientation() derive the answer from the screen size.
int g_orientation = 0;
bool g_sleep = true;
int g_fps = 60;

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool urlAllowed(std::string_view url) {
  // Comparing as unsigned lets bytes from 0x80 up pass; as signed chars they would count as below
  // 0x20.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme = lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
  if (scheme == "market") return !rest.empty();
  return false;
}

bool openUrl(const std::string& url) {
  if (!urlAllowed(url)) {
    logError("openUrl refused: only http, https and market addresses are opened");
    return false;
  }
  // A replacement opener gets only addresses that passed the check, and its result is returned
  // unchanged.
  if (g_opener) return g_opener(url);
  // SDL starts the desktop's opener directly (fork and exec), never through a shell.
  if (SDL_OpenURL(url.c_str()) != 0) {
    logError("openUrl failed: %s", SDL_GetError());
    return false;
  }
  return true;
}

void setUrlOpener(std::function<bool(const std::string&)> opener) { g_opener = std::move(opener); }

void quit() { g_quit = true; }
bool quitRequested() { return g_quit; }
void resetQuit() { g_quit = false; }

const std::string& packageId() { return g_package; }
void setPackageId(std::string id) { g_package = std::move(id); }

int languageFromLocale(std::string_view locale) {
  std::string l = lower(locale);
  // "pt_BR.UTF-8" splits into "pt" and "br.utf-8" and gives 28; a locale without a separator is
  // all language.
  std::string lang = l.substr(0, l.find_first_of("_-.@"));
  std::string rest = lang.size() < l.size() ? l.substr(lang.size() + 1) : "";
  if (lang == "zh") {
    // Region codes count only at the start of the rest, so "zh-Hans-HK" gives 40 by its script
    // although "zh_HK" gives 41. Plain "zh" gives 6.
    if (rest.find("hant") != std::string::npos || rest.rfind("tw", 0) == 0 || rest.rfind("hk", 0) == 0 ||
        rest.rfind("mo", 0) == 0)
      return 41;
    if (rest.find("hans") != std::string::npos || rest.rfind("cn", 0) == 0 || rest.rfind("sg", 0) == 0) return 40;
    return 6;
  }
  // Several codes share an index, such as the older "iw" and "in" with "he" and "id".
  static const std::pair<const char*, int> table[] = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
      {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
      {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
      {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28},
      {"ro", 29}, {"ru", 30}, {"sh", 31}, {"hr", 31}, {"sr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33},
      {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hi", 42},
  };
  for (auto& [code, index] : table)
    if (lang == code) return index;
  return 43;
}

// The result is cached, so later locale changes go unnoticed. An index set beforehand skips
// detection, and setting a negative one makes the next call detect again.
int systemLanguage() {
  if (g_language >= 0) return g_language;
  int found = 43;
  // LANG is consulted only when SDL returns no locale list at all.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      std::string l = locales[0].language;
      if (locales[0].country) l += std::string("_") + locales[0].country;
      found = languageFromLocale(l);
    }
    SDL_free(locales);
  } else if (const char* env = std::getenv("LANG")) {
    if (*env && std::string_view(env) != "C" && std::string_view(env) != "POSIX") found = languageFromLocale(env);
  }
  g_language = found;
  return found;
}

void setSystemLanguage(int index) { g_language = index; }

ScreenSize screenSize() { return g_screen; }
void setScreenSize(int w, int h) { g_screen = {w, h}; }

int orientation() {
  if (g_orientation) return g_orientation;
  if (g_screen.width <= 0 || g_screen.height <= 0) return 0;
  // A square screen counts as landscape.
  return g_screen.width >= g_screen.height ? 3 : 1;
}
void setOrientation(int o) { g_orientation = o; }

void setScreenSleep(bool allowed) {
  g_sleep = allowed;
  // Before SDL video is running, only the flag is recorded.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (allowed)
      SDL_EnableScreenSaver();
    else
      SDL_DisableScreenSaver();
  }
}
bool screenSleepAllowed() { return g_sleep; }
// The lower bound keeps the rate above zero for code that divides by it.
void setTargetFrameRate(int fps) { g_fps = std::clamp(fps, 1, 240); }
int targetFrameRate() { return g_fps; }

const std::string& deviceName() {
  static const std::string name = [] {
    char host[256] = {0};
    // Passing one byte less than the zeroed buffer keeps a terminator even if the name is cut
    // short.
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) return std::string(host);
    return std::string("desktop");
  }();
  return name;
}

const std::string& deviceModel() {
  // Computed on the first call and kept, so the returned reference stays valid; a typical value is
  // "Linux x86_64".
  static const std::string model = [] {
    struct utsname u;
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.machine;
    return std::string("desktop");
  }();
  return model;
}

}  // namespace eng::app
