#pragma once
// The game's saved progress in the settings store: colour slots, used fingers, mat, album and gift time.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace salon {

class C_PlayerPrefs : public eng::Component {
 public:
  // Authored: run the clear routine at every start-up.
  bool m_clear = false;
  static C_PlayerPrefs* _get;

  ~C_PlayerPrefs() override;
  void f_Init();
  void f_ClearPlayerPrefs();

  static void f_SaveColor(int _id, eng::Color _color, eng::Vec2 _pos);
  static void f_SetClearColor(int _id);
  static bool f_GetUsedColor(int _id);
  static std::string f_GetColor(int _id);
  static float f_GetColorPosX(int _id);
  static float f_GetColorPosY(int _id);

  static void f_SetUsedFinger(int _idFinger, bool _used);
  static bool f_GetUsedFinger(int _idFinger);
  static void f_SetMat(int _id);
  static int f_GetMat();
  static void f_SetAlbomImage(int _id);
  static int f_GetAlbomImage();
  static void f_SetAlbomFrame(int _id);
  static int f_GetAlbomFrame();

  static void f_SetTime(const std::string& _currenttime);
  static std::string f_GetLastTime(const std::string& _value);

  // "RRGGBBAA", upper case.
  static std::string colorText(eng::Color c);
  static constexpr int kColorSlots = 6;
};

}  // namespace salon
