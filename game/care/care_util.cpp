/*
 * Lets care code read and change pictures, alphas and scales without testing for null first:
 * setters skip a null pointer and getters return 0 for it. It also looks up the current client's
 * picture and passes a click to the level in use, if there is one.
 */
#include "game/care/care_util.h"

#include <set>
#include <string>

#include "game/flow/c_game_manenger.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

int careClientId() { return C_CharacterController::_get ? C_CharacterController::_get->m_idCharacter : 0; }

eng::SpritePtr careClientSprite(const std::vector<eng::SpritePtr>& _table, const char* _owner) {
  int id = careClientId();
  if (id >= 0 && id < int(_table.size())) return _table[size_t(id)];
  static std::set<const void*> warned;
  // Tables are told apart by address, so two with equal contents are each reported once.
  if (warned.insert(&_table).second)
    eng::logError("care: %s: no picture for client %d (%zu in the table)", _owner, id, _table.size());
  return nullptr;
}

void careSetAlpha(eng::SpriteRenderer* _sr, float _alpha) {
  if (_sr) _sr->color.a = _alpha;
}

float careAlpha(const eng::SpriteRenderer* _sr) { return _sr ? _sr->color.a : 0; }

void careSetScale(eng::Object* _o, float _s) {
  if (_o) _o->transform().setLocalScale({_s, _s, 1});
}

float careScale(const eng::Object* _o) { return _o ? _o->transform().localScale().x : 0; }

void careClickLevel() {
  if (C_GameManenger::_get && C_GameManenger::_get->a_usedLevel) C_GameManenger::_get->a_usedLevel->f_Click();
}

}  // namespace salon
