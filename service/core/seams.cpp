/*
 * Holds one process-wide instance of each link table; the accessors return references, so entries
 * filled in by one part are seen by its callers.
 */
#include "service/core/seams.h"

namespace Tarn::SDK::Seams {
namespace {
Net g_net;
Scenario g_scenario;
HouseAds g_houseAds;
Dialogs g_dialogs;
Locales g_locales;
}  // namespace

Net& net() { return g_net; }
Scenario& scenario() { return g_scenario; }
HouseAds& houseAds() { return g_houseAds; }
Dialogs& dialogs() { return g_dialogs; }
Locales& locales() { return g_locales; }

void reset() {
  g_net = {};
  g_scenario = {};
  g_houseAds = {};
  g_dialogs = {};
  g_locales = {};
}

}  // namespace Tarn::SDK::Seams
