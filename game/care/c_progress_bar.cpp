/*
 * Sets the fill's width straight from a progress value, or slides it from its drawn width to
 * m_progress, which the caller sets first.
 */
#include "game/care/c_progress_bar.h"

#include "game/flow/c_curve.h"
#include "platform/core/world.h"

namespace salon {

void C_ProgressBar::f_Init() {
  A_ActivObj::f_Init();
  f_SetProgress(0);
}

void C_ProgressBar::f_SetProgress(float _progress) {
  if (ms_progress) ms_progress->size.x = _progress;
}

void C_ProgressBar::f_Activ(float _progress) {
  m_progress = _progress;
  f_SetProgress(_progress);
  A_ActivObj::f_Activ(true);
}

eng::Routine C_ProgressBar::IEAddProgress() {
  // The end value is fixed here, so changing m_progress during the slide does not redirect it.
  eng::Curve c = C_Curve::f_GetCurve(ms_progress ? ms_progress->size.x : 0, m_progress);
  float step = 0;
  while (step < 1) {
    step += 5 * eng::time().dt();
    f_SetProgress(c.evaluate(step));
    co_await eng::nextFrame();
  }
}

}  // namespace salon
