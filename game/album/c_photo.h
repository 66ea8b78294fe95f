#pragma once
// Takes a photo of the styled hand or finger: poses it, renders the capture area off screen, flashes,
// and shows the picture in a tilted frame until the player keeps it (into the album) or discards it.
// Main thread only. Without a GL display the capture is an empty picture (the camera logs why).
//
//   photo->f_Init();       // at start-up and after each photo: everything of the photo hidden
//   photo->f_Screen();     // the camera button: pose, capture, flash, frame, keep and discard pop in
//   photo->f_Save(true);   // the HUD's save button (false: delite); then the tab that was open again
#include <memory>

#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace salon {

class C_Scroll;
class C_Button;
class C_MG_Albom;

class C_Photo : public eng::Component {
 public:
  ~C_Photo() override;

  C_MG_Albom* c_albom = nullptr;
  eng::BoxCollider2D* mc_collider = nullptr;  // the capture area: its world centre and size
  eng::Object* mg_frame = nullptr;            // shown once the picture is taken
  eng::Object* mt_frame = nullptr;            // scaled and tilted as the frame pops up
  eng::SpriteRenderer* ms_frame = nullptr;
  eng::SpriteRenderer* ms_image = nullptr;    // the captured picture
  eng::SpriteRenderer* ms_light = nullptr;    // white flash
  eng::SpriteRenderer* ms_bg = nullptr;       // dims the level behind the frame
  C_Button* c_buttonSave = nullptr;
  C_Button* c_buttonDelite = nullptr;
  std::shared_ptr<eng::Texture> mt_screen;    // the last capture

  // Scene wiring of the levels the photo poses and restores; any of them may be absent.
  eng::Object* mg_tableFinger = nullptr;  // work-finger level's photo table
  C_Scroll* c_scrollFinger = nullptr;     // work-finger level's mat list
  eng::Object* mg_tableHand = nullptr;    // choose-finger level's photo table
  C_Scroll* c_scrollHand = nullptr;       // choose-finger level's mat list
  eng::Object* mt_hand = nullptr;         // the whole hand (choose-finger level)
  eng::Object* mt_finger = nullptr;       // the large finger (work-finger level)

  float m_lastScaleFinger = 1;  // finger scale before posing
  float m_lastPosFinger = 0;    // finger local y before posing
  // Added to the posed finger's local y: the scene's finger pivot may sit further from the nail than
  // the pose values assume (authored; 0 keeps them as they are).
  float m_fingerPoseOffsetY = 0;

  static C_Photo* _get;

  void f_Init();
  void f_Screen();
  void f_Save(bool _save);
  void f_SetHandScale(bool _foto);
  eng::Routine IEFotoWork();
  eng::Routine IEDiactiv();

  // Pixels per world unit of the capture: half the screen height, in whole pixels (the game camera
  // shows two units of height).
  static int captureScale(int _screenHeight) { return _screenHeight / 2; }
  // Finger pose for a nail shape: scale and local y.
  static eng::Vec2 fingerPose(int _idForm);

 private:
  void capture();
  bool busy_ = false;  // between f_Screen and the end of IEDiactiv
};

}  // namespace salon
