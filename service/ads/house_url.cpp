#include "service/ads/house_url.h"

#include <cctype>

#include "platform/core/log.h"
#include "platform/net/http_client.h"

namespace Tarn::SDK::Ads {
namespace {

// "scheme://authority" of an http or https address, lower-cased scheme; empty when it is neither.
std::string origin(std::string_view url) {
  std::string scheme;
  size_t colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  for (char c : url.substr(0, colon)) scheme += char(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return {};
  size_t start = colon + 3;
  size_t end = url.find_first_of("/?#", start);
  std::string_view authority = url.substr(start, end == std::string_view::npos ? url.size() - start : end - start);
  // Credentials in front of the host are how "domain" + "@elsewhere" would move the address.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
  return scheme + "://" + std::string(authority);
}

// For the log: a server's text with its control characters shown as '?', one line whatever it holds.
std::string printable(std::string s) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return s;
}

bool plain(std::string_view s) {
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F || c == '\\') return false;
  return true;
}

}  // namespace

std::optional<std::string> HouseUrl(std::string_view domain, std::string_view path, const char* what) {
  std::string url = std::string(domain) + std::string(path);
  std::string want = origin(domain);
  if (want.empty() || !plain(url) || origin(url) != want) {
    eng::logError("HouseAds: %s: '%s' is not an http(s) address on the host of '%s'; not used", what,
                  printable(eng::redactUrl(url)).c_str(), printable(eng::redactUrl(std::string(domain))).c_str());
    return std::nullopt;
  }
  return url;
}

}  // namespace Tarn::SDK::Ads
