/*
 * Wraps the settings store in static getters and setters, so apart from the start-up clear no
 * instance is needed to read or write progress. Values with an id get one key per id, the others a
 * fixed key. Each setter saves before it returns, and each getter supplies a default for a key
 * that was never written. The key texts are the saved format: changing one cuts players off from
 * what they stored.
 */
#include "game/flow/c_player_prefs.h"

#include <cmath>
#include <cstdio>

#include "platform/io/settings.h"

namespace salon {
namespace {

// A prefix of "Color_" and an id of 3 give "Color_3".
std::string key(const char* prefix, int id) { return prefix + std::to_string(id); }

// Every write goes straight to the store, as the progress must survive a crash right after it.
void commit() { eng::settings().save(); }

}  // namespace

C_PlayerPrefs* C_PlayerPrefs::_get = nullptr;

C_PlayerPrefs::~C_PlayerPrefs() {
  if (_get == this) _get = nullptr;
}

void C_PlayerPrefs::f_Init() {
  if (!_get) _get = this;
  if (m_clear) f_ClearPlayerPrefs();
}

// Resets slots 0 to 5 and the gift time; fingers, mat and album choices keep their values.
void C_PlayerPrefs::f_ClearPlayerPrefs() {
  auto& s = eng::settings();
  for (int id = 0; id < kColorSlots; ++id) {
    s.setInt(key("UsedColor_", id), 0);
    s.setString(key("Color_", id), "FFFFFFFF");
    s.setFloat(key("ColorPosX_", id), 0);
    s.setFloat(key("ColorPosY_", id), 0);
  }
  s.remove("Giv");
  commit();
}

std::string C_PlayerPrefs::colorText(eng::Color c) {
  // Clamps before scaling so each channel stays two digits: 0.5 becomes 127.5, rounds to 128 and
  // prints as 80, and 1.2 prints as FF. Eight digits and the terminator fit the buffer.
  auto b = [](float v) { return int(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

void C_PlayerPrefs::f_SaveColor(int _id, eng::Color _color, eng::Vec2 _pos) {
  auto& s = eng::settings();
  s.setInt(key("UsedColor_", _id), 1);
  s.setString(key("Color_", _id), colorText(_color));
  s.setFloat(key("ColorPosX_", _id), _pos.x);
  s.setFloat(key("ColorPosY_", _id), _pos.y);
  // One save covers all four values of the slot.
  commit();
}

// Only the flag is dropped. The colour and position stay readable, so ask f_GetUsedColor before
// using them.
void C_PlayerPrefs::f_SetClearColor(int _id) {
  eng::settings().setInt(key("UsedColor_", _id), 0);
  commit();
}

bool C_PlayerPrefs::f_GetUsedColor(int _id) { return eng::settings().getInt(key("UsedColor_", _id), 0) == 1; }
std::string C_PlayerPrefs::f_GetColor(int _id) {
  // The stored text has no "#"; it is added on reading. An unwritten slot gives "#FFFFFF", with
  // six digits instead of eight.
  return "#" + eng::settings().getString(key("Color_", _id), "FFFFFF");
}
float C_PlayerPrefs::f_GetColorPosX(int _id) { return eng::settings().getFloat(key("ColorPosX_", _id), 0); }
float C_PlayerPrefs::f_GetColorPosY(int _id) { return eng::settings().getFloat(key("ColorPosY_", _id), 0); }

void C_PlayerPrefs::f_SetUsedFinger(int _idFinger, bool _used) {
  eng::settings().setInt(key("Finger_", _idFinger), _used ? 1 : 0);
  commit();
}
bool C_PlayerPrefs::f_GetUsedFinger(int _idFinger) { return eng::settings().getInt(key("Finger_", _idFinger), 0) != 0; }

void C_PlayerPrefs::f_SetMat(int _id) {
  eng::settings().setInt("Mat", _id);
  commit();
}
// A mat that was never chosen reads as 0, the same as a saved id of 0.
int C_PlayerPrefs::f_GetMat() { return eng::settings().getInt("Mat", 0); }
void C_PlayerPrefs::f_SetAlbomImage(int _id) {
  eng::settings().setInt("LastIndex", _id);
  commit();
}
int C_PlayerPrefs::f_GetAlbomImage() { return eng::settings().getInt("LastIndex", 0); }
void C_PlayerPrefs::f_SetAlbomFrame(int _id) {
  eng::settings().setInt("FrameIndex", _id);
  commit();
}
int C_PlayerPrefs::f_GetAlbomFrame() { return eng::settings().getInt("FrameIndex", 0); }

void C_PlayerPrefs::f_SetTime(const std::string& _currenttime) {
  eng::settings().setString("Giv", _currenttime);
  commit();
}

std::string C_PlayerPrefs::f_GetLastTime(const std::string& _value) {
  auto& s = eng::settings();
  // The first call stores _value and returns it, and later calls ignore their argument until the
  // key is removed or f_SetTime replaces it.
  if (!s.has("Giv")) {
    s.setString("Giv", _value);
    commit();
  }
  return s.getString("Giv", "");
}

}  // namespace salon
