#pragma once
// The GL ES 2 display: an SDL window (or, headless, an offscreen surface) with its context, the
// renderer, platform events, F11 fullscreen, and --screenshot.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/runner.h"
#include "platform/render/texture.h"

struct SDL_Window;

namespace eng {

class Renderer;
class World;

// Makes eng::run open a GlDisplay.
void installGlDisplay();

class GlDisplay : public Display {
 public:
  GlDisplay();
  ~GlDisplay() override;

  // Headless: sets SDL_VIDEODRIVER=offscreen, SDL_AUDIODRIVER=dummy and MESA_GLES_VERSION_OVERRIDE=2.0
  // where they are unset, and renders into an offscreen surface of --size.
  bool open(const Options& options, std::string& error) override;
  // Hands every SDL event to the listeners (eng::dispatchEvent), then handles quit, resize and F11.
  // Attaches to the current world first if nothing is attached yet.
  void pumpEvents() override;
  // Writes the screenshots due after this frame, then swaps (headless: waits for the frame with
  // glFinish). Screenshot frame numbers count presented frames from 0, as eng::run counts them: the
  // first frame is 0, and `--frames N` ends with frame N-1.
  void present() override;
  bool paced() const override { return paced_; }
  bool finish(std::string& error) override;

  // The display that is open now (the last one opened and not yet destroyed), or null.
  static GlDisplay* active();

  // Makes the world's render hook draw every camera (an earlier hook still runs, first); attaching to
  // the same world again changes nothing. eng::run's world is attached on the first pumpEvents.
  void attach(World& world) override;
  Renderer* renderer() const { return renderer_.get(); }
  // The frame drawn so far on the screen, opaque, as it is shown (row 0 at the bottom).
  std::shared_ptr<Texture> readScreen() const;
  int width() const { return width_; }
  int height() const { return height_; }
  long framesPresented() const { return frame_; }

 private:
  void resized();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  World* attached_ = nullptr;
  std::vector<Screenshot> screenshots_;
  std::vector<std::string> shotErrors_;
  int width_ = 0, height_ = 0;
  long frame_ = 0;
  bool headless_ = false, paced_ = false, videoInit_ = false;
};

}  // namespace eng
