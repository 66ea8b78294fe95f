#pragma once
// The service-net tests: a real dev server on loopback with its request log, the transport on a small
// service object (ads facade, local store, device record), and a frame pump with a fixed frame time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "service/core/tarn_ads.h"
#include "service/net/net_request.h"
#include "tests/platform/net/net_test_util.h"
#include "tests/service/core/service_fixture.h"

namespace netsvc_test {

inline const std::string kDevData = NS_TEST_DATA "/devserver";
inline const std::string kNetData = NS_TEST_DATA "/service_net";
constexpr const char* kAccount = "acc42";
// Distinctive, so a test can tell that no log line ever carries it.
constexpr const char* kToken = "s3cr3t-t0ken";
constexpr float kDt = 0.1f;

struct Logged {
  std::string method, path, query;
  std::vector<std::pair<std::string, std::string>> fields;
  std::optional<std::string> acceptEncoding;
  int status = 0;

  // The first value of a field, or nothing.
  std::optional<std::string> field(const std::string& name) const;
  int count(const std::string& name) const;
  std::vector<std::string> names() const;
};

class NetTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Dev server with the given options (a --scenario and --log are added unless given), then the
  // "servers" configuration pointing at it; extraConfig is merged into the configuration's JSON.
  void startServer(std::vector<std::string> args = {}, const std::string& extraServers = "");
  // Every server base at a loopback port where nothing listens.
  void useRefusingServer();
  // A fresh world without transport, device record, local store or server (for table cases).
  void restart();
  // The transport hosted on a plain service object, as the service start-up would make it.
  void startTransport(std::function<void(Tarn::SDK::Ads::TarnAds&)> configure = {},
                      const std::string& clientId = "client-1");

  // Frames of kDt (with a short real pause for the loopback exchange) until cond holds; false when
  // the real-time cap ran out first.
  bool pumpUntil(const std::function<bool()>& cond, std::chrono::milliseconds cap = std::chrono::seconds(15));
  // Frames covering at least this much frame time.
  void pumpFor(float frameSeconds);
  double now() const { return world->time().time(); }

  std::vector<Logged> requests() const;
  std::vector<Logged> requestsTo(const std::string& path) const;
  Tarn::SDK::Net::NetRequest& net() { return *Tarn::SDK::Net::NetRequest::Instance(); }
  // Log lines captured so far that contain the text.
  bool anyLogContains(const std::string& text);

  std::unique_ptr<nettest::TempDir> tmp;
  std::unique_ptr<nettest::DevServerProcess> server;
  std::string logPath;
  eng::Object* host = nullptr;
  Tarn::SDK::Ads::TarnAds* ads = nullptr;
};

}  // namespace netsvc_test
