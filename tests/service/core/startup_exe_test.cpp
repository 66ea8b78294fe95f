// The executable starts headless through the preloader and the service start-up to the game scene.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Collects everything the command prints. If popen fails, status keeps the caller's value; the -1
// passed below does not count as a normal exit on Linux, so the test fails.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  // The output is read to its end first, so the command cannot block on a full pipe while pclose
  // waits for it.
  status = pclose(p);
  return out;
}

TEST(Startup, HeadlessGameStartsThroughThePreloaderAndLogsItsResult) {
  namespace fs = std::filesystem;
  // The process id keeps runs side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ns_startup_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string config = (dir / "config.json").string();
  {
    FILE* f = std::fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Servers on a closed loopback port fail at once, whatever the machine's name resolution does.
    std::fputs(R"({"tarn": {"account_id": "acc-1", "token": "secret-token-123", "plugin": {"client_id_delay": 0}},
                  "servers": {"scenario": "http://127.0.0.1:9", "session": "http://127.0.0.1:9",
                              "event": "http://127.0.0.1:9", "crash": "http://127.0.0.1:9",
                              "events": "http://127.0.0.1:9/NN", "reserve": "http://127.0.0.1:9"}})",
               f);
    // Closed before the start, so the buffered text is written out when the program reads it.
    std::fclose(f);
  }
  int status = -1;
  // 150 frames of 0.02 s give 3 s of game time, in which the start and the scene change must
  // happen. Standard error is merged in because the log lines are searched in one text.
  std::string out = run(std::string(NS_BINARY_DIR) + "/nailsalon --headless --size 320x180 --fixed-dt 0.02 --frames 150"
                                                     " --data-dir " + dir.string() + " --config " + config + " 2>&1",
                        status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("TarnPreloader: start result _INSTA"), std::string::npos) << out;
  EXPECT_NE(out.find("TarnPreloader: loading scene 1"), std::string::npos) << out;
  EXPECT_EQ(out.find("secret-token-123"), std::string::npos) << "the account token is never logged";
  EXPECT_TRUE(fs::exists(dir / "tarn_plugin_client_id")) << "the stand-in plugin keeps its client id";
  fs::remove_all(dir);
}

}  // namespace
