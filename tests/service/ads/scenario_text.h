/*
 * Builds scenario replies from the inside out: rule texts go into queue, queue texts into reply.
 * Values are written as given, without checks, so a test can form rules the service must turn
 * down.
 */
#pragma once
// Small builders of scenario texts for the table-like cases.
#include <string>
#include <vector>

namespace ads_test {

inline std::string rule(int id, int network, int limit, int value, int showTime, int price) {
  return "{\"U\":" + std::to_string(id) + ",\"A\":" + std::to_string(network) + ",\"L\":" + std::to_string(limit) +
         ",\"V\":" + std::to_string(value) + ",\"S\":" + std::to_string(showTime) + ",\"P\":" + std::to_string(price) +
         "}";
}

inline std::string queue(int format, const std::vector<std::string>& rules) {
  std::string r;
  // The comma goes before every item but the first, recognised by the text still being empty.
  for (const std::string& x : rules) r += (r.empty() ? "" : ",") + x;
  return "{\"A\":" + std::to_string(format) + ",\"R\":[" + r + "]}";
}

inline std::string reply(const std::vector<std::string>& queues) {
  std::string q;
  for (const std::string& x : queues) q += (q.empty() ? "" : ",") + x;
  return "{\"E\":\"\",\"Q\":[" + q + "]}";
}

}  // namespace ads_test
