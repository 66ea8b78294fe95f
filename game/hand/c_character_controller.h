#pragma once
// The hand model: the current client, nail shape and finger, the pictures of every nail, the decor
// placed on each nail and the rings and bracelet on the hand. Levels and tools change the hand only
// through it. Painting settings go on to the nail painter when there is one.
//
// Ids index the authored tables; an id outside its table is logged and the call changes nothing.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/hand/e_group_panel.h"
#include "game/hand/hand_records.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Nail;

class C_CharacterController : public eng::Component {
 public:
  static constexpr int kFingers = 5;
  static constexpr int kDecorLists = 5;  // 0 white stickers, 1 colour stickers, 2 jewels, 3 rings, 4 bracelets

  ~C_CharacterController() override;

  I_ChoiseGroup* c_mg = nullptr;    // the work-finger level
  I_NailPainter* c_draw = nullptr;  // the nail painter; null: painting calls are skipped
  int m_idCharacter = 0;
  E_GroupPanel e_groupPanel = E_GroupPanel::lack;
  std::vector<eng::SpritePtr> ms_hand;                 // by client id
  std::vector<C_Nail*> c_nailHand;                     // by finger id
  std::vector<S_ItemsDecorInfoFinger> s_itemsDecor = std::vector<S_ItemsDecorInfoFinger>(kFingers);
  std::vector<eng::SpritePtr> ms_bgNail;               // by shape id; also the mask and touch area
  std::vector<S_PatternInfo> ms_colorNail;             // by shape id: colour layer sprite by finger id
  std::vector<S_Materials> c_material;                 // by shape id
  std::vector<eng::SpritePtr> ms_bleskNail;            // by shape id
  int m_idForm = 0;
  int m_idFinger = 0;
  std::vector<eng::SpriteRenderer*> ms_mat;
  std::vector<eng::SpritePtr> ms_matSprite;
  int m_idMat = 0;
  std::vector<S_PatternInfo> c_pattern = std::vector<S_PatternInfo>(3);  // white, colour, white 0 by shape
  std::array<S_ItemsInfo, kDecorLists> c_items{};
  eng::Object* mt_nail = nullptr;                      // parent of decor placed on the work nail
  std::array<std::string, 3> mg_items{};               // template paths: white sticker, colour sticker, jewel
  eng::Color mc_whiteStickColor{1, 1, 1, 1};
  static C_CharacterController* _get;

  // Tells the size-and-rotate control the scale and rotation of the item being worked on (a new item
  // or a touched one); the panel's builder connects it.
  std::function<void(float _scale, float _rotate)> f_SetStartWork;

  void f_Init();
  void f_InitStick();
  void f_InitDecorHand();
  void f_Clear();
  void f_ClearFinger();

  bool f_SetNailForm(int _idForm);
  void f_SetNailForm();
  eng::SpritePtr f_GetHand() const;
  std::array<eng::SpritePtr, 3> f_GetNail() const;  // base, colour layer of the current finger, shine
  eng::SpritePtr f_GetNail(int _idForm, int _idFinger) const;
  NailMaterial f_GetMaterial(int _idFinger) const;
  eng::SpritePtr f_GetSprite(int _idForm, int _idFinger) const;

  void f_SetWorkFinger();
  void f_Done();
  std::vector<S_ItemsDecorInfo> f_GetItemsDecor(int _idDecor) const;
  std::vector<S_ItemsDecorInfo> f_GetItemsDecor(int _idFinger, int _idItems) const;

  void f_SetColor();
  void f_SetColor(eng::Color _color);
  void f_SetDiametr(float _diametr, bool _spray, bool _vata);
  bool f_SetVata(bool _vata);
  void f_SetWhitePatterColor(eng::Color _color);
  void f_SetPattern(int _idPattern);
  // The picture f_SetPattern hands to the painter: in the white group pattern 0 is the shape's variant.
  eng::SpritePtr f_GetPatternSprite(int _idPattern) const;

  void f_SetItems(int _idStick);
  void f_SetClikItems(C_ItemsDecorFinger* _items);
  std::pair<float, float> f_GetTransformInfo() const;
  std::pair<float, float> f_GetTransformInfoItems(int _id) const;
  void f_SetScale(float _scale);
  void f_SetRotate(float _rotate);
  void f_SetWhiteStickColor(eng::Color _color);
  void f_ActivItemsColliderItems(bool _activ);
  void f_ActivItemsCollider(E_GroupPanel _enum);
  void f_RemuveItems();
  void f_RemuveItems(C_ItemsDecorFinger* _items);
  int f_CheckWorkItems() const;

  void f_ChoiseDecorHand(E_GroupPanel _enum, int _id);

  void f_SetActiveChoiseFinger(bool _activ, bool _activHelp);
  void f_ChoiseFinger(int _idFinger, bool _clear);

  void f_SetMat();
  void f_SetMat(int _idMat);

  // Decor list of a styling group: white stickers 0, colour stickers 1, any other group 2.
  static int decorList(E_GroupPanel _enum);

 private:
  bool formOk(int _idForm) const;
  bool fingerOk(int _idFinger) const;
  void tellStartWork(C_ItemsDecorFinger* _items);
  // The decor list (0 to 2) holding a placed item, or -1.
  int placedList(const C_ItemsDecorFinger* _items) const;
  bool initialised_ = false;
};

}  // namespace salon
