#pragma once
// One request to a server: its address, form fields, kind and the receiver of its reply.
#include <any>
#include <string>

#include "service/net/net_types.h"

namespace Tarn::SDK::Net {

class NetInfo {
 public:
  // Address: _url + ("/api" when _isApi) + the command's path + the authentication suffix.
  NetInfo(DL_OnReceive _onReceive, std::any _objectExtra, PostParams _postParams, Commands::E _eNetCommand,
          const std::string& _url, bool _isApi);
  // An events upload to that address, with neither an extra object nor the suffix.
  NetInfo(DL_OnReceive _onReceive, PostParams _postParams, const std::string& _urlRequestEvents);

  const char* netCommand() const { return Commands::GetValue(me_netCommand); }
  // Turns an init request into the reserve GET of the start-up scenario.
  NetInfo& SetReserve();

  DL_OnReceive mDL_onReceive;
  std::any m_objectExtra;
  // Holds the account token: log it only through eng::redactUrl.
  std::string m_urlRequest;
  PostParams ml_postParams;
  Commands::E me_netCommand;
};

}  // namespace Tarn::SDK::Net
