#pragma once
// The service centre: the component on the persistent service object that starts the service layer
// and holds its app-level operations (music and sound switches, store and site pages, quitting).
#include <string>

#include "platform/core/object.h"
#include "service/core/i_tarn_center.h"

namespace Tarn::SDK {

class TarnCenter : public eng::Component, public ITarnCenter {
 public:
  static constexpr const char* kTemplatePath = "Tarn/TarnCenter";
  static constexpr const char* mk_music = "mk_musicTarnSetting";
  static constexpr const char* mk_sound = "mk_soundTarnSetting";
  static constexpr const char* mk_language = "mk_languageTarnCenter";

  // Builds the service layer from its template and reports _INSTA once the plugin has answered and
  // the start-up reply (or its fallback) has been applied; _ALREADY_INSTALLED at once when it exists.
  static void Create(DL_OnTarnResult _onTarnResult);
  // TarnCenter.this: empty until the service layer exists.
  static ITarnCenter* This();
  static TarnCenter* Instance();

  // Starts the parts of the service layer in their fixed order.
  void Init(DL_OnTarnResult _onTarnResult);
  // The reply of an init request (empty when it failed), for the scenario engine.
  static void OnInitReply(int32_t _eAdUnitType, const std::string& _json);
  // Runs once, when the first scenario reply has been applied.
  void OnDuvoredInitFirst();
  void SetMusic(bool _status);
  void SetSound(bool _status);
  void OnApplicationPause(bool _isPause);

  // Configured on the service object.
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isEventsActive = false;

  // ITarnCenterExtra
  const std::string& urlYourSite() const override { return m_urlYourSite; }
  bool RateApp(DL_OnButtonResponce _onButtonResponce) override;
  void RateAppGotoMarket() override;
  void OpenSite() override;
  void MoreGames() override;
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void CheckPermissionCamera(DL_OnButtonResponce) override {}
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

  // ITarnCenter
  eng::Component* serviceObject() const override { return m_serviceObject; }
  bool GetMusic() override;
  bool GetSound() override;
  int GetLanguage() override;
  void LoadScenaSetting(DL_OnTarnSettingClosed _onTarnSettingClosed, DL_OnTarnDone _onTarnFinish) override;
  void GetData(DL_OnGetData _onGetData) override;
  void ChangeOrientation(int _screenOrientation) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;
  void AppQuit() override;

 protected:
  void onDestroy() override;

 private:
  DL_OnTarnResult mDL_onTarnResult;
  eng::Component* m_serviceObject = nullptr;
  // Held here only when the scenario engine is not in this build.
  DL_OnTarnDone m_onInitDone;
  bool m_initFirstDone = false;
  int m_pauseConnection = 0, m_resumeConnection = 0;
};

}  // namespace Tarn::SDK
