#pragma once
// A clean device for service-layer tests: a data folder of its own, an empty settings store and
// configuration, and a 1280x720 English device in no particular orientation.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"

namespace testsupport {

// Returns the new data folder (removed and made again); the caller removes it when done.
inline std::string freshServiceDevice(const std::string& prefix) {
  static int n = 0;
  std::string dir =
      (std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()) + "_" + std::to_string(n++)))
          .string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  eng::setDataDir(dir);
  eng::openSettings(dir + "/settings.dat");
  eng::setConfig(*eng::Config::parse("{}"));
  eng::app::setScreenSize(1280, 720);
  eng::app::setOrientation(0);
  eng::app::setSystemLanguage(10);
  eng::app::resetQuit();
  return dir;
}

}  // namespace testsupport
