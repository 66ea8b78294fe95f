#pragma once
// Runs the game: applies the options, opens the display, and drives the world's frames.
#include <functional>
#include <memory>
#include <string>

#include "platform/app/options.h"

namespace eng {

class World;

// The window or offscreen surface. The render layer installs the real one; without it a plain
// window (or nothing, headless) is used.
class Display {
 public:
  virtual ~Display() = default;
  virtual bool open(const Options& options, std::string& error) = 0;
  // Reads platform events before the frame; sets quit through app::quit().
  virtual void pumpEvents() {}
  // After the world's frame: swap buffers (or finish the offscreen frame).
  virtual void present() {}
  // True when the display itself waits for the screen refresh.
  virtual bool paced() const { return false; }
  // Called once with the run's world, before the game's setup, so rendering hooks come first.
  virtual void attach(World&) {}
  // After the last frame: false with the reason when something the options asked of the display did
  // not happen (a --screenshot whose frame was never reached or whose file could not be written).
  virtual bool finish(std::string& error) = 0;
};
using DisplayFactory = std::function<std::unique_ptr<Display>(const Options&)>;
void setDisplayFactory(DisplayFactory factory);

// True when a windowed run can reach a display server (or SDL_VIDEODRIVER names one that needs none).
bool displayAvailable();

// Applies the options (data folder, settings, config, seed, language), calls early (work that needs no
// display, started so that it overlaps opening the display), opens the display, calls setup on the new
// world and runs frames until quit or --frames. Returns the process exit code.
int run(const Options& options, const std::function<void(World&)>& setup,
        const std::function<void()>& early = {});

// Seconds since the process started (for start-up figures).
double processSeconds();

// The game calls this whenever a screen it shows starts taking input; --bench reports the first time.
void noteInteractive();

}  // namespace eng
