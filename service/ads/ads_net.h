#pragma once
// The transport as the ad engine uses it: NetRequest, or a stand-in a test puts in its place.
#include "service/net/net_request.h"

namespace Tarn::SDK::Ads {

// Null while there is no transport; requests are then answered as failed ones.
Net::INetRequest* AdsNet();
// Replaces the transport for the ad engine (tests); null restores NetRequest.
void SetAdsNet(Net::INetRequest* _netRequest);

// Error and warning self-reports; a log line without a transport.
void AdsCrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                   const std::string& _message);
void AdsCrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                  const std::string& _message);

}  // namespace Tarn::SDK::Ads
