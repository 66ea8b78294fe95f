/*
 * Starts the game from the command line: parses the options, checks for a display, then hands a
 * setup callback to the engine's run loop. The callback installs input and the optional script,
 * control and monkey drivers before audio and scenes. Exit code 2 means bad options or failed
 * setup and 1 a missing display; otherwise the code comes from the run or the script.
 */
#include <cstdio>
#include <string>

#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/app/runner.h"
#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "scenes/game_control.h"
#include "scenes/game_monkey.h"
#include "scenes/game_script_host.h"
#include "scenes/scenes.h"
#include "scenes/test_panel_layout.h"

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
                 "%s --headless --frames 600 --screenshot 599:shot.png\n",
                 argv[0]);
    return 1;
  }
  eng::installGlDisplay();
  // The callback returns nothing, so it reports failure through this captured variable.
  int setupError = 0;
  int code = eng::run(*options, [&](eng::World& world) {
    std::string err;
    if (!eng::installInput(world, *options, err)) {
      std::fprintf(stderr, "nailsalon: %s\n", err.c_str());
      setupError = 2;
      // Asking the app to quit does not leave the callback; the return is what skips the remaining
      // setup.
      eng::app::quit();
      return;
    }
    if (!options->scriptPath.empty() && !scenes::installScript(world, options->scriptPath, err)) {
      std::fprintf(stderr, "nailsalon: %s\n", err.c_str());
      setupError = 2;
      eng::app::quit();
      return;
    }
    if (!options->control.empty() && !scenes::installControl(world, *options, err)) {
      std::fprintf(stderr, "nailsalon: %s\n", err.c_str());
      setupError = 2;
      eng::app::quit();
      return;
    }
    if (options->monkeySet && !scenes::installMonkey(world, *options, err)) {
      std::fprintf(stderr, "nailsalon: %s\n", err.c_str());
      setupError = 2;
      eng::app::quit();
      return;
    }
    eng::audio().open();
    scenes::registerAll(world);
    scenes::installTestPanel(world, options->testPanel);
  }, scenes::preloadFirstScene);
  // A setup failure outranks whatever code the run ended with.
  if (setupError) return setupError;
  // The script's verdict counts only after a run that itself ended with 0, so it cannot hide an
  // engine failure.
  if (code == 0) code = scenes::scriptExitCode();
  return code;
}
