#pragma once
// Addresses of house ads: a domain from the configuration or the server followed by a path from the
// server, appended as it stands. The path is the server's too, so the result is checked: it must be
// an http or https address whose host (and port) are exactly the domain's, so that no path can lead
// a picture fetch or a child's tap to another host.
#include <optional>
#include <string>
#include <string_view>

namespace Tarn::SDK::Ads {

// Domain + path, or nothing (one error line naming what) when the result would not be an http or https
// address on the domain's own host, or holds spaces, control characters or backslashes.
std::optional<std::string> HouseUrl(std::string_view _domain, std::string_view _path, const char* _what);

}  // namespace Tarn::SDK::Ads
