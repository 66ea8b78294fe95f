#pragma once
// The HUD: its buttons by E_Button, the game camera and the screen-edge anchors.
#include <array>
#include <functional>

#include "game/flow/c_button.h"
#include "game/flow/e_levels.h"

namespace eng {
class Camera;
}

namespace salon {

class C_UI : public eng::Component {
 public:
  ~C_UI() override;

  std::array<C_Button*, kButtonSlots> c_button{};  // slot 2 stays empty
  eng::Camera* mc_camera = nullptr;
  eng::Object* mt_leftAnchor = nullptr;
  eng::Object* mt_rightAnchor = nullptr;
  static C_UI* _get;

  void f_Init();
  static void f_InitButton();
  static void f_Clik(E_Button _enum);
  static void f_ActivButton(E_Button _enum);
  static void f_DiactivButton(E_Button _enum);
  static void f_DiactivButtons();
  static eng::Camera* f_GetCamera();
  static float f_GetBorder(bool _left);
  // Puts the anchors at the screen edges again (the window was resized).
  void placeAnchors();

  // Actions of buttons whose owners live outside the HUD: the start level sets the client choice; the
  // photo and the gifts set theirs. Unset hooks unlock input so the HUD never stays locked.
  struct Hooks {
    std::function<void(int)> choiseCharacter;  // arrowLeft -1, arrowRight +1
    std::function<void(bool)> photoSave;        // save true, delite false
    std::function<void()> giftWindow;
  };
  static Hooks& hooks();

 protected:
  void update() override;

 private:
  bool initialised_ = false;
  int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace salon
