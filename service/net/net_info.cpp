/*
 * Builds the two usual kinds of request from ready parts and can rewrite one in place as the
 * reserve request.
 */
#include "service/net/net_info.h"

#include "service/core/dev_info.h"
#include "service/core/tarn_ads.h"
#include "service/net/build_config.h"
#include "service/net/net_base.h"

namespace Tarn::SDK::Net {

// With "/api" and _DUVORED_INIT the address is url + "/api/init" + suffix.
NetInfo::NetInfo(DL_OnReceive onReceive, std::any objectExtra, PostParams postParams, Commands::E command,
                 const std::string& url, bool isApi)
    : mDL_onReceive(std::move(onReceive)),
      m_objectExtra(std::move(objectExtra)),
      m_urlRequest(url + (isApi ? "/api" : "") + Commands::GetValue(command) + NetBase::_AUTH_TOKEN),
      ml_postParams(std::move(postParams)),
      me_netCommand(command) {}

NetInfo::NetInfo(DL_OnReceive onReceive, PostParams postParams, const std::string& urlRequestEvents)
    : mDL_onReceive(std::move(onReceive)),
      m_urlRequest(urlRequestEvents),
      ml_postParams(std::move(postParams)),
      me_netCommand(Commands::_EVENTS) {}

// Only the command and address change; receiver, extra object and form fields stay, so the reply
// still reaches the first caller.
NetInfo& NetInfo::SetReserve() {
  DevInfo* dev = DevInfo::This();
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  me_netCommand = Commands::_DUVORED_RESERVE;
  // Without a device object the store segment is "0".
  m_urlRequest = BuildConfig::UrlReserve() + "/stat/init/" + (dev ? dev->STORE_TYPE() : std::string("0")) + "/" +
                 (ads ? ads->tarnAdsAccountId() : std::string());
  return *this;
}

}  // namespace Tarn::SDK::Net
