/*
 * Pairs arrows with spots by index and moves them in an endless routine. f_SetHelpArrow places the
 * arrows, stores their spots and restarts the routine, while f_RemuveTargetHelp hides the arrow of
 * one spot. The index ties mt_arrow, l_usedTargetArrow and the routine's curves together, so
 * entries must not be shifted.
 */
#include "game/flow/c_help.h"

#include "game/flow/c_curve.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace salon {

C_Help* C_Help::_get = nullptr;

C_Help::~C_Help() {
  if (_get == this) _get = nullptr;
}

void C_Help::f_Init() {
  if (!_get) _get = this;
  if (!mt_arrow.empty() && mt_arrow[0]->activeSelf()) {
    stopAllRoutines();
    l_usedTargetArrow.clear();
    for (eng::Object* a : mt_arrow) a->setActive(false);
  }
}

void C_Help::f_SetHelpArrow(const std::vector<eng::Object*>& _pos) {
  C_Help* h = _get;
  if (!h) return;
  // Too many spots are logged but not refused: with 5 spots and 3 arrows the first three are
  // marked.
  if (_pos.size() > h->mt_arrow.size()) eng::logError("C_Help: %zu spots but %zu arrows", _pos.size(), h->mt_arrow.size());
  std::vector<eng::Curve> curves;
  std::vector<eng::Object*> used;
  // Arrows take the depth of this object, whatever the depth of the spots.
  float z = h->transform().position().z;
  for (size_t i = 0; i < _pos.size() && i < h->mt_arrow.size(); ++i) {
    eng::Object* arrow = h->mt_arrow[i];
    eng::Vec3 spot = _pos[i]->transform().position();
    arrow->transform().setPosition({spot.x, spot.y, z});
    arrow->setActive(true);
    float y = arrow->transform().position().y;
    curves.push_back(C_Curve::f_GetCurve(y, y + 0.08f, y, 0.5f));
    used.push_back(_pos[i]);
  }
  h->l_usedTargetArrow = std::move(used);
  // Without the stop, two routines would write the positions of the same arrows.
  h->stopRoutine("IEWorkArrow");
  h->startRoutine(h->IEWorkArrow(std::move(curves)), "IEWorkArrow");
}

void C_Help::f_RemuveTargetHelp(eng::Object* _target) {
  C_Help* h = _get;
  if (!h || !_target) return;
  for (size_t i = 0; i < h->l_usedTargetArrow.size(); ++i)
    if (h->l_usedTargetArrow[i] == _target) {
      if (i < h->mt_arrow.size()) h->mt_arrow[i]->setActive(false);
      // Kept as an empty entry so the later arrows still match their spots.
      h->l_usedTargetArrow[i] = nullptr;
      return;
    }
}

// The curves are taken by value because the routine lives on after f_SetHelpArrow has returned.
eng::Routine C_Help::IEWorkArrow(std::vector<eng::Curve> _muveY) {
  // Never ends by itself; a pass takes about one second, and hidden arrows are moved along with
  // the others.
  for (;;) {
    float step = 0;
    while (step < 1) {
      step += eng::time().dt();
      for (size_t i = 0; i < _muveY.size() && i < mt_arrow.size(); ++i) {
        eng::Vec3 p = mt_arrow[i]->transform().localPosition();
        mt_arrow[i]->transform().setLocalPosition({p.x, _muveY[i].evaluate(step), p.z});
      }
      co_await eng::nextFrame();
    }
  }
}

}  // namespace salon
