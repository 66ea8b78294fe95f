// The figure and the particles on the showcase: they load without an error line, a tap on the figure
// makes it cheer, and the one-shot burst hides itself and comes back.
#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/headless_screen.h"

#include "platform/anim/animator.h"
#include "platform/anim/particles.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "scenes/showcase.h"
#include "scenes/showcase_figure.h"

using namespace eng;

TEST(ShowcaseFigure, CheersWhenTappedAndTheBurstReturns) {
  testsupport::HeadlessScreen screen(640, 360);
  ASSERT_TRUE(screen.open()) << screen.error;
  eng::GlDisplay& display = screen.display;
  testsupport::ErrorLines errors;
  {
    World w;
    w.setFixedDt(0.05f);
    ASSERT_TRUE(installInput(w, screen.options, screen.error)) << screen.error;
    scenes::buildShowcase(w);
    scenes::addShowcaseFigure(w, w.find("Showcase/FigureSpot"));
    scenes::addShowcaseParticles(w, w.find("Showcase/ParticleSpot"));
    display.attach(w);
    Object* fig = w.find("Showcase/FigureSpot/Figure");
    Object* burst = w.find("Showcase/ParticleSpot/Burst");
    ASSERT_TRUE(fig && burst);
    auto* anim = fig->get<Animator>();
    ASSERT_TRUE(anim && anim->controller());
    for (int i = 0; i < 10; ++i) w.frame(0.05f);
    EXPECT_TRUE(anim->isState("Wave"));
    EXPECT_GT(w.find("Showcase/ParticleSpot/Fountain")->get<ParticleSystem>()->particleCount(), 5);

    // Tap the dress.
    Camera* cam = w.find("Camera")->get<Camera>();
    Vec2 px = cam->worldToScreen(fig->transform().transformPoint({0, 0.4f, 0}));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(px.x);
    e.button.y = int(px.y);
    input().handleEvent(e);
    w.frame(0.05f);  // the touch begins and the figure asks for the trigger
    w.frame(0.05f);  // the animator takes it
    EXPECT_TRUE(anim->isState("Happy"));
    e.type = SDL_MOUSEBUTTONUP;
    input().handleEvent(e);
    w.frame(0.05f);
    auto shot = display.readScreen();
    ASSERT_TRUE(shot);
    shot->savePng(std::string(NS_BINARY_DIR) + "/showcase_figure.png");
    for (int i = 0; i < 20; ++i) w.frame(0.05f);
    EXPECT_TRUE(anim->isState("Wave"));

    bool hid = false, back = false;
    for (int i = 0; i < 80 && !back; ++i) {
      w.frame(0.05f);
      if (!burst->activeSelf()) hid = true;
      if (hid && burst->activeSelf()) back = true;
    }
    EXPECT_TRUE(hid);
    EXPECT_TRUE(back);
  }
  input().reset();
  errors.fail();
  assets().clear();
}
