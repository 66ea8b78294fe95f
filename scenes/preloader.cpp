/*
 * Builds the splash scene: a camera, a picture with a title over it, and the object whose
 * TarnPreloader component carries the start-up on from there.
 */
#include "scenes/preloader.h"

#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/core/tarn_preloader.h"

namespace scenes {

void buildPreloader(eng::World& w) {
  eng::Object* camObj = w.create("PreloaderCamera");
  auto* cam = camObj->add<eng::Camera>();
  cam->orthoSize = 1;
  cam->background = eng::Color::rgb(0xFDE7F0);

  eng::Object* splash = w.create("Splash");
  auto* panel = w.create("Panel", splash)->add<eng::SpriteRenderer>();
  panel->sprite = eng::assets().sprite("tarn/splash");
  eng::Object* title = w.create("Title", splash);
  // Below the middle of the screen, and 0.1 nearer than the panel so that the splash picture does
  // not cover the title.
  title->transform().setLocalPosition({0, -0.78f, -0.1f});
  auto* text = title->add<eng::TextMesh>();
  text->fontSize = 12;
  text->setText("Nail Salon");

  w.create("Preloader")->add<Tarn::SDK::TarnPreloader>();
}

}  // namespace scenes
