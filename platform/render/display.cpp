/*
 * Opens the SDL window and its OpenGL ES 2.0 context, feeds events to the program, draws the
 * current world through its onRender hook and shows each frame. pumpEvents() also moves the hook
 * to a new world, so it has to run before that world's first drawing. present() takes the
 * requested screenshots and counts frames, and finish() reports those that failed or were never
 * reached. The destructor undoes as much of open() as was done, which lets open() return at any
 * failure without cleaning up.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/events.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

namespace eng {
namespace {
// Set as the last step of a successful open(), so a display that failed to open is not found here.
GlDisplay* g_active = nullptr;
}  // namespace

GlDisplay* GlDisplay::active() { return g_active; }

void installGlDisplay() {
  setDisplayFactory([](const Options&) -> std::unique_ptr<Display> { return std::make_unique<GlDisplay>(); });
}

GlDisplay::GlDisplay() = default;

GlDisplay::~GlDisplay() {
  if (g_active == this) g_active = nullptr;
  // attached_ may point to a world that is already gone, so it is followed only when it is still
  // the current one.
  if (attached_ && World::current() == attached_) attached_->onRender = nullptr;
  // The renderer goes while its context still exists, and the context before its window.
  renderer_.reset();
  if (context_) {
    gl::contextDestroyed();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlDisplay::open(const Options& o, std::string& error) {
  headless_ = o.headless;
  screenshots_ = o.screenshots;
  if (headless_) {
    // The final 0 keeps a value already set in the environment. SDL picks its video driver when
    // the subsystem starts, so this has to come first.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  videoInit_ = true;
  // SDL reads these attributes when it creates the window and context; set later they would have
  // no effect.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | (headless_ ? 0 : SDL_WINDOW_RESIZABLE);
  window_ = SDL_CreateWindow("Nail Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create an OpenGL ES 2.0 context: ") + SDL_GetError();
    return false;
  }
  gl::contextCreated();
  // True only when the swap waits for the screen; a headless run or a refused interval leaves it
  // false.
  paced_ = !headless_ && SDL_GL_SetSwapInterval(1) == 0;
  if (headless_) SDL_GL_SetSwapInterval(0);
  GLint stencil = 0;
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  if (stencil < 8) logError("display: %d stencil bits, sprite masks need 8", int(stencil));
  renderer_ = std::make_unique<Renderer>();
  if (!renderer_->ok()) {
    error = "the sprite shaders do not build on this GL (see the log)";
    return false;
  }
  resized();
  g_active = this;
  logInfo("display: %dx%d, %s, %s", width_, height_, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

void GlDisplay::resized() {
  // The size in pixels, which can exceed the window's size on high density screens.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  app::setScreenSize(width_, height_);
}

void GlDisplay::attach(World& w) {
  if (attached_ == &w && w.onRender) return;
  attached_ = &w;
  // An existing hook is kept and runs first, so the renderer draws after whatever it does.
  auto earlier = w.onRender;
  w.onRender = [this, earlier, world = &w] {
    if (earlier) earlier();
    if (renderer_) renderer_->renderAll(*world);
  };
}

void GlDisplay::pumpEvents() {
  if (!window_) return;
  // Catches both a change of world and a world whose hook was cleared.
  if (World* w = World::current(); w && (w != attached_ || !w->onRender)) attach(*w);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The program sees every event, including those handled below, and sees a size change before
    // the new size is stored.
    dispatchEvent(e);
    switch (e.type) {
      case SDL_QUIT:
        app::quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
        break;
      case SDL_KEYDOWN:
        // Key repeat is left out, as holding F11 would otherwise flip the mode over and over.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !headless_) {
          bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      default:
        break;
    }
  }
}

std::shared_ptr<Texture> GlDisplay::readScreen() const {
  if (!context_) return nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return readFramebuffer({0, 0, width_, height_}, true);
}

void GlDisplay::present() {
  if (!window_) return;
  for (const Screenshot& s : screenshots_) {
    // The picture is read before the swap, because the back buffer's content is undefined after
    // it.
    if (s.frame != frame_) continue;
    auto shot = readScreen();
    if (shot && shot->savePng(s.path)) {
      logInfo("screenshot of frame %ld: %s", frame_, s.path.c_str());
    } else {
      logError("screenshot of frame %ld: cannot write %s", frame_, s.path.c_str());
      shotErrors_.push_back("--screenshot " + std::to_string(s.frame) + ":" + s.path + ": cannot write the file");
    }
  }
  SDL_GL_SwapWindow(window_);
  // Waits until GL has carried out the frame's commands.
  if (headless_) glFinish();
  ++frame_;
}

bool GlDisplay::finish(std::string& error) {
  std::vector<std::string> errors = shotErrors_;
  // frame_ goes up after each present(), so a shot numbered frame_ or higher was not taken: with
  // frame_ at 10, a request for 9 had its turn and one for 10 did not.
  for (const Screenshot& s : screenshots_)
    if (s.frame >= frame_)
      errors.push_back("--screenshot " + std::to_string(s.frame) + ":" + s.path + ": the run ended after " +
                       std::to_string(frame_) + " frames, before that frame");
  error.clear();
  for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
  return errors.empty();
}

}  // namespace eng
