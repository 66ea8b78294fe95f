#include <cstdio>
#include <string>

#include "platform/app/options.h"
#include "platform/app/runner.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = eng::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "nailsalon: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(eng::optionsHelp(), stdout);
    return 0;
  }
  if (!options->headless && !eng::displayAvailable()) {
    std::fprintf(stderr,
                 "nailsalon: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run headless instead: "
                 "%s --headless --frames 600\n",
                 argv[0]);
    return 1;
  }
  return eng::run(*options, scenes::registerAll);
}
