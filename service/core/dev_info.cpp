/*
 * Holds the device facts the service layer reports, in a single instance. Create sets the package
 * name and store type, and OnCreate later fills in what the plugin answered; until then those
 * fields keep the defaults of DevInfoBase. Model, language, orientation and screen size are not
 * stored but asked of the platform on each call.
 */
#include "service/core/dev_info.h"

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "service/core/db_local.h"
#include "service/core/seams.h"

namespace Tarn::SDK {
namespace {

// Indexed by the platform's system-language number; the gaps the servers do not know report "EN".
constexpr const char* kLanguageCodes[] = {
    "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL",  // 0-9
    "EN", "EE", "EN", "FI", "FR", "DE", "GR", "HE", "HU", "EN",  // 10-19
    "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL", "PT", "RO",  // 20-29
    "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI",  // 30-39
    "ZH", "ZH",                                                  // 40-41
};

}  // namespace

std::unique_ptr<DevInfo> DevInfo::s_this;

void DevInfo::Create(const std::string& packageName, EStoreType storeType) {
  if (s_this) return;
  s_this.reset(new DevInfo());
  s_this->m_packageName = packageName;
  // Kept as the decimal text of the enum's number, not its name.
  s_this->m_storeType = std::to_string(int(storeType));
}

DevInfo* DevInfo::This() { return s_this.get(); }
void DevInfo::Destroy() { s_this.reset(); }

// The bound comes from the table's size, 42 entries, so 7 gives "CZ" while -1 and 42 both give
// "EN".
const char* DevInfo::LanguageCode(int index) {
  constexpr int n = int(sizeof kLanguageCodes / sizeof kLanguageCodes[0]);
  return index >= 0 && index < n ? kLanguageCodes[index] : "EN";
}

std::string DevInfo::MAKE() const { return eng::app::deviceName(); }
std::string DevInfo::MODEL() const { return eng::app::deviceModel(); }
std::string DevInfo::DEVICE_LANGUAGE() const { return LanguageCode(eng::app::systemLanguage()); }
int DevInfo::SCREEN_ORIENTATION() const { return eng::app::orientation(); }
int DevInfo::SCREEN_HEIGHT() const { return eng::app::screenSize().height; }
int DevInfo::SCREEN_WIDTH() const { return eng::app::screenSize().width; }

void DevInfo::OnCreate(int clientType, const std::string& clientId, const std::string& osVersion,
                       const std::string& bundleCode) {
  IdbLocal* db = dbLocal::This();
  // A reported id wins and is stored for later runs; an empty one falls back to the stored id.
  // Only when both are empty is the id cleared and the error logged, and also reported if a
  // crashError hook is set.
  if (!clientId.empty()) {
    m_clientId = clientId;
    if (db) db->clientID(clientId);
  } else if (db && !db->clientID().empty()) {
    m_clientId = db->clientID();
  } else {
    m_clientId.clear();
    eng::logError("DevInfo: OnCreate: the plugin reported no client id and none is stored");
    if (auto& report = Seams::net().crashError)
      report("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
  }
  // These are taken over whatever became of the client id.
  m_clientType = clientType;
  m_operating_system_version = osVersion;
  m_bundle_code = bundleCode;
}

}  // namespace Tarn::SDK
