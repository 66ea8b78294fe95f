// How a run of the executable ends: an automation run that did not do all it was asked to fails, and
// a second copy on the same data folder is turned away.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/io/files.h"

namespace fs = std::filesystem;

namespace {

// code keeps -1 unless the run ended by itself, so a failed start or a death by signal can never
// match an expected exit code of 0, 1 or 2.
struct ExeRun {
  int code = -1;
  std::string out;
};

// Runs the built executable through the shell and collects everything it prints. The 2>&1 sends
// its error output into the same pipe, so a test can look for a message in out whichever stream
// carried it.
ExeRun runGame(const std::string& args) {
  ExeRun r;
  std::string command = std::string(NS_BINARY_DIR) + "/nailsalon --headless --size 160x90 " + args + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The loop above has read to the end of the output, so pclose only has to wait for the exit
  // status. That status is packed and must be unpacked with WEXITSTATUS, which is valid only when
  // WIFEXITED holds.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class RunnerExeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and the test name keep tests that run at the same time apart. A folder left
    // by an earlier process with the same id is removed before the new one is made.
    dir = fs::temp_directory_path() / ("ns_runner_" + std::to_string(getpid()) + "_" + test);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Servers on a closed loopback port: nothing waits for the network.
    config = file("config.json", R"({"servers": {"scenario": "http://127.0.0.1:9", "session": "http://127.0.0.1:9",
        "event": "http://127.0.0.1:9", "crash": "http://127.0.0.1:9", "events": "http://127.0.0.1:9/NN",
        "reserve": "http://127.0.0.1:9"}})");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Puts a file beside the data folder, not inside it, and returns its full path for the command
  // line.
  std::string file(const std::string& name, const std::string& text) {
    std::string path = (dir / name).string();
    EXPECT_TRUE(eng::writeFileAtomic(path, text));
    return path;
  }
  // The trailing space lets a case append its own arguments directly. The paths go to the shell
  // unquoted, so the temporary folder's path must not contain spaces.
  std::string common() const {
    return "--fixed-dt 0.02 --data-dir " + (dir / "data").string() + " --config " + config + " ";
  }
  fs::path dir;
  std::string config;
};

TEST_F(RunnerExeTest, ARunThatDoesNotDoAllItWasAskedFails) {
  struct Case {
    const char* what;
    std::string script;  // empty: no --script
    std::string args;
    int code;
    std::string message;
  };
  std::string shot = (dir / "shot.png").string();
  // Exit code 1 stands for a run that started but fell short, 2 for arguments that were refused.
  // The last case passes --fixed-dt a second time, after the 0.02 from common(), and expects the
  // small value to be refused.
  const Case cases[] = {
      {"a script that finishes", "wait 3\nlog done\n", "--frames 20", 0, ""},
      {"a script cut short by --frames", "log one\nwait 500\nlog never\n", "--frames 20", 1,
       "script line 2: the run ended before the script did"},
      {"a screenshot frame never reached", "", "--frames 10 --screenshot 50:" + shot, 1,
       "--screenshot 50:" + shot + ": the run ended after 10 frames"},
      {"a screenshot that cannot be written", "", "--frames 10 --screenshot 5:/proc/nope/x.png", 1,
       "--screenshot 5:/proc/nope/x.png: cannot write the file"},
      {"a screenshot that is taken", "", "--frames 10 --screenshot 9:" + shot, 0, ""},
      {"a frame time too small to be one", "", "--frames 10 --fixed-dt 0.00001", 2, "--fixed-dt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string args = common() + c.args;
    // Each case with a script overwrites the same run.script, which works because runGame returns
    // only after the previous run has ended.
    if (!c.script.empty()) args += " --script " + file("run.script", c.script);
    ExeRun r = runGame(args);
    EXPECT_EQ(r.code, c.code) << r.out;
    if (!c.message.empty()) {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
  }
  // Two cases name this file: frame 50 of a 10-frame run is never reached, while frame 9 is, so
  // the file must come from the second of them.
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(RunnerExeTest, ASecondCopyOnTheSameDataFolderIsTurnedAway) {
  std::string error;
  // This test process plays the copy that is already running.
  ASSERT_TRUE(eng::lockDataDir((dir / "data").string(), error)) << error;
  ExeRun r = runGame(common() + "--frames 5");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("another copy of the game is running on the data folder"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir / "data" / "settings.dat")) << "it stopped before touching the saves";
}

}  // namespace
