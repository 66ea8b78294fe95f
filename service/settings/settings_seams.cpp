/*
 * Fills function slots of the service core with lambdas that do their work only when called. The
 * dialog slots create their layout on demand and then ask This(), which may be null; each has a
 * fallback for that case, so the caller still gets an answer.
 */
#include "service/settings/settings_seams.h"

#include "service/core/seams.h"
#include "service/settings/locales.h"
#include "service/ui/layout_app_quit.h"
#include "service/ui/layout_rate_app.h"
#include "service/ui/layout_settings.h"

namespace Tarn::SDK::UI {

void ConnectDialogSeams() {
  Seams::Locales& l = Seams::locales();
  // A new service object starts from the stored choice again.
  l.create = [] {
    // Create does nothing while an instance exists, so Destroy has to come first. A pointer taken
    // earlier from This() must not be used afterwards.
    Locales::Destroy();
    Locales::Create();
  };
  l.getLanguage = [] {
    ILocales* locales = Locales::This();
    return locales ? locales->GetLanguage() : Locales::kEnglish;
  };
  Seams::Dialogs& d = Seams::dialogs();
  d.appQuitTry = [](DL_OnButtonResponce cb) {
    LayoutAppQuit::Create();
    if (LayoutAppQuit* q = LayoutAppQuit::This())
      q->Show(std::move(cb));
    else if (cb)
      cb(EButtonResponse::_NO);
  };
  d.rateApp = [](DL_OnButtonResponce cb) {
    LayoutRateApp::Create();
    LayoutRateApp* r = LayoutRateApp::This();
    return r ? r->Show(std::move(cb)) : false;
  };
  d.loadScenaSetting = [](DL_OnTarnSettingClosed onClosed, DL_OnTarnDone onFinish) {
    LayoutSettings::Create();
    if (LayoutSettings* s = LayoutSettings::This()) {
      s->Show(std::move(onClosed), std::move(onFinish));
      return;
    }
    // Without the screen the game is not left waiting.
    if (onClosed) onClosed(true);
    if (onFinish) onFinish();
  };
}

}  // namespace Tarn::SDK::UI
