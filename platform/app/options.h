#pragma once
// Command-line options of the executable (the automation interface).
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Screenshot {
  long frame = 0;
  std::string path;
};

struct Options {
  std::string dataDir;     // empty: the platform's per-user folder
  std::string configPath;  // empty: built-in defaults
  bool headless = false;
  int width = 1280, height = 720;
  bool sizeSet = false;
  float fixedDt = 0;  // 0: frame time follows the clock
  long frames = -1;   // -1: run until quit
  bool seedSet = false;
  unsigned long long seed = 0;
  int lang = -1;  // -1: the device's language
  std::string replayPath, recordPath, scriptPath;
  std::vector<Screenshot> screenshots;
  bool bench = false;
  bool testPanel = false;  // open the service test panel (refused unless the service layer is in test mode)
  std::string control;     // "stdio", a loopback port ("0": any free one), or empty: no control channel
  bool monkeySet = false;  // --monkey: random touches from this seed
  unsigned long long monkeySeed = 0;
  bool help = false;
};

// Parses argv; on a bad or unknown option returns nothing and sets error to a one-line message.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);
const char* optionsHelp();

}  // namespace eng
