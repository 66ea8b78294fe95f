#pragma once
// An album thumbnail: the photo of one slot in the current frame design. A thumbnail stands for its
// slot, so the list's numbering does not change its id; it is shown only while its slot has a photo.
// The chosen one stands lifted above its shadow and bobs.
#include "game/widgets/c_scroll_button.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_MG_Albom;

class C_ScrollButtomFrameAlbom : public C_ScrollButtonLift {
 public:
  C_MG_Albom* c_mg = nullptr;
  eng::SpriteRenderer* ms_image = nullptr;
  eng::SpriteRenderer* ms_frame = nullptr;

  C_ScrollButtomFrameAlbom();
  // Called by the list's layout: the look at rest; the id is not taken.
  void f_Init(int _id) override;
  void f_Activ(bool) override {}  // no pop-in: a thumbnail shows with its photo
  // The photo of slot _id; hidden without one.
  void f_Activ(const eng::SpritePtr& _sprite, int _id) override;
  void f_SetFrame(const eng::SpritePtr& _sprite);
  // Does nothing while hidden.
  void f_Work(bool _work) override;
  void f_Clik() override;

  static constexpr float kScale = 0.25f;  // of the photo and frame
};

}  // namespace salon
