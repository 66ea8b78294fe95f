#pragma once
// The album level and the photo store. The level shows the kept photos as framed thumbnails and the
// chosen one large; the frame button cycles the frame design of every photo, the delete button
// deletes the chosen one when held.
//
// Photo store: one PNG per slot, "Image_<slot>" in the data folder, slots 0 to N - 1 (N = the number
// of thumbnails). Each kept photo goes to the slot after the last one written ("LastIndex"), wrapping
// after the last, so a full ring replaces its oldest photo. Files are replaced whole (written beside
// and renamed), so a crash never leaves a broken photo in place of the older one. A missing file is an
// empty slot; an empty or undecodable one is too, logged once per slot.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/album/c_button_albom.h"
#include "game/flow/a_level.h"
#include "game/flow/a_obj.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ScrollAlbom;
class C_ScrollButtomFrameAlbom;

class C_MG_Albom : public A_Level {
 public:
  ~C_MG_Albom() override;

  std::vector<eng::SpritePtr> ms_frame;                    // frame designs
  int m_indexImage = 0;                                    // slot of the last photo written
  std::vector<C_ScrollButtomFrameAlbom*> c_scrollButton;   // thumbnail i shows slot i
  C_ScrollAlbom* c_scroll = nullptr;
  eng::Object* mg_panel = nullptr;                         // shown while a photo exists
  std::array<C_ButtonAlbom*, 3> c_button{};                // by E_ButtonAlbom
  A_ActivObj* c_frame = nullptr;                           // the large view
  eng::SpriteRenderer* ms_frameWork = nullptr;
  eng::SpriteRenderer* ms_image = nullptr;
  int m_choiseImage = -1;                                  // chosen slot
  int m_choiseFrame = 0;                                   // chosen frame design
  static C_MG_Albom* _get;

  void f_Init() override;
  eng::Routine IEActiv() override;
  void f_ChoiseImg(int _id);
  void f_ClikButton(E_ButtonAlbom _enum);
  void f_DeliteImg();

  // Photo store.
  static std::string f_Path(int _index);
  static std::string f_Name(int _index);  // the file's name in the data folder
  // Writes the next slot of the ring; false (logged) when it cannot be written, and the ring stays.
  bool f_Save(std::string_view _byte);
  // The photo of a slot, or null for an empty slot.
  eng::SpritePtr f_Load(int _index);
  bool f_CheckImage() const;
  int slots() const { return int(c_scrollButton.size()); }

 private:
  void f_SetFrame();
  bool initialised_ = false;
  std::set<int> damagedLogged_;  // slots whose damaged file was reported
};

}  // namespace salon
