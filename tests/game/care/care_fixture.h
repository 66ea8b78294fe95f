/*
 * Builds the scene that care tests share and moves it forward one fixed frame at a time. SetUp
 * prepares the help, the manager and the level, and the builders then hang tools and spots in the
 * same world, with their parts already wired. A test usually makes its tools and spots, calls
 * popIn so that the tools can be touched, and drives them with stroke, which alternates drags and
 * frames. Error lines logged on the way gather in one list for the test to check.
 */
#pragma once
// A small world for the care tools: a help object with arrows, a clear-hand level shown by a game
// manager, and builders of tools and spots at given places. Tools are driven by calling their touch
// operations once per frame, as the touch controller does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/care/c_instrument.h"
#include "game/care/c_mg_clear_hand.h"
#include "game/care/c_progress_bar.h"
#include "game/care/c_target.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_help.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace caretest {

using namespace salon;
using eng::Vec2;

class CareFixture : public ::testing::Test {
 public:
  void SetUp() override {
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      if (l == eng::LogLevel::error) errors.push_back(s);
    });
    w.setFixedDt(dt);
    help = w.create("Help")->add<C_Help>();
    for (int i = 0; i < 6; ++i) {
      eng::Object* a = w.create("Arrow" + std::to_string(i), &help->object());
      a->setActive(false);
      help->mt_arrow.push_back(a);
    }
    // The arrows are in the list before this call, so the help is set up with all six of them.
    help->f_Init();
    manager = w.create("Manager")->add<C_GameManenger>();
    level = w.create("Level")->add<C_MG_ClearHand>();
    manager->a_levels[1] = level;
    // This frame lets the new components start. The level in use is set after it, once the
    // manager's own start is over.
    step();
    manager->a_usedLevel = level;
    errors.clear();  // the manager starts without a service layer here
  }
  // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
  void TearDown() override { eng::setLogSink({}); }

  void step() { w.frame(dt); }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s at 1/60 s gives 30 steps even if the division
    // comes out slightly below 30.
    for (int i = 0; i < int(seconds / dt + 0.5f); ++i) step();
  }

  // A tool resting at `at`, shown and touchable once it has popped in (popIn).
  template <class Tool>
  Tool* tool(Vec2 at) {
    // The place keeps the resting position and the tool sits at its origin. The shadow is a child
    // of the place and not of the tool, so it does not travel along when the tool is dragged.
    eng::Object* place = w.create("Place");
    place->transform().setLocalPosition({at.x, at.y, -1});
    eng::Object* o = w.create("Tool", place);
    auto* t = o->add<Tool>();
    t->mt_trans = w.create("Art", o);
    t->ms_srInstrument = {t->mt_trans->template add<eng::SpriteRenderer>()};
    t->mc_collider = o->add<eng::BoxCollider2D>();
    t->mc_collider->size = {0.3f, 0.3f};
    t->mt_ray = w.create("Ray", o);
    t->mt_ray->transform().setLocalPosition({0, -0.1f, 0});
    t->mg_shadow = w.create("Shadow", place);
    o->setActive(false);
    return t;
  }
  void popIn(const std::vector<C_Instrument*>& tools) {
    // All the tools are initialised before the first is activated, and the half second after that
    // covers their pop-in.
    for (C_Instrument* t : tools) t->f_Init();
    for (C_Instrument* t : tools) t->f_Activ(true);
    run(0.5f);
  }

  eng::Object* spotObject(const char* name, Vec2 at) {
    eng::Object* o = w.create(name);
    o->transform().setLocalPosition({at.x, at.y, 0});
    return o;
  }
  eng::BoxCollider2D* area(eng::Object* o) {
    auto* c = o->add<eng::BoxCollider2D>();
    c->size = {0.2f, 0.2f};
    return c;
  }
  eng::SpriteRenderer* picture(eng::Object* parent, const char* name) {
    return w.create(name, parent)->add<eng::SpriteRenderer>();
  }
  C_TargetDirty* dirt(Vec2 at) {
    eng::Object* o = spotObject("Dirt", at);
    auto* t = o->add<C_TargetDirty>();
    t->mc_collider = area(o);
    t->ms_sr = picture(o, "Picture");
    t->ms_srGel = picture(o, "Cleaner");
    // The same object is reached in two ways, as a renderer and as an object, so both fields must
    // point to one picture.
    t->mt_gel = &t->ms_srGel->object();
    return t;
  }
  // The blob comes from the caller, so the foam can be tied to the picture of another spot, or to
  // none with null.
  C_TargetBubbles* foam(Vec2 at, eng::Object* blob) {
    eng::Object* o = spotObject("Foam", at);
    auto* t = o->add<C_TargetBubbles>();
    t->mc_collider = area(o);
    t->ms_bubble = picture(o, "Foam");
    t->mt_dirty = blob;
    return t;
  }
  // No picture is made here: the napkin works on the renderer it is given, such as one belonging
  // to a spot built earlier.
  C_TargetNapkin* wipe(Vec2 at, eng::SpriteRenderer* what) {
    eng::Object* o = spotObject("Wipe", at);
    auto* t = o->add<C_TargetNapkin>();
    t->mc_collider = area(o);
    t->ms_sr = what;
    return t;
  }
  C_TragetGel* gel(Vec2 at) {
    eng::Object* o = spotObject("Gel", at);
    auto* t = o->add<C_TragetGel>();
    t->mc_collider = area(o);
    t->ms_sr = picture(o, "Old");
    t->ms_srGel = picture(o, "Remover");
    t->mt_gel = &t->ms_srGel->object();
    return t;
  }
  C_TargetNailClear* nailClear(Vec2 at) {
    eng::Object* o = spotObject("Hangnail", at);
    auto* t = o->add<C_TargetNailClear>();
    t->mc_collider = area(o);
    t->ms_sr = picture(o, "Picture");
    eng::Object* bar = w.create("Bar", o);
    t->c_progress = bar->add<C_ProgressBar>();
    t->c_progress->ms_progress = picture(bar, "Fill");
    t->c_progress->ms_progress->drawMode = eng::DrawMode::sliced;
    // The bar starts hidden, after its component and fill picture are in place.
    bar->setActive(false);
    return t;
  }

  // Finger down on the tool, a drag to each point for the given seconds, and up.
  struct Hold {
    Vec2 at;
    float seconds;
  };
  // With lift set to false the finger stays down at the end, so a test can look at the tool in
  // mid-drag or go on from there.
  void stroke(C_Instrument* t, const std::vector<Hold>& holds, bool lift = true) {
    t->f_Down(t->transform().position().xy());
    for (const Hold& h : holds)
      for (int i = 0; i < int(h.seconds / dt + 0.5f); ++i) {
        // The drag comes before the frame, so each frame already sees the finger at its new point.
        t->f_Drag(h.at);
        step();
      }
    // Without any holds the finger goes down and comes up at the origin, with no frame in between.
    if (lift) t->f_Up(holds.empty() ? Vec2{0, 0} : holds.back().at);
  }

  // Serves as both the fixed step and the length of a frame, so the two stay equal. The pointers
  // below refer to components that live in the world w.
  float dt = 1 / 60.f;
  eng::World w;
  C_Help* help = nullptr;
  C_GameManenger* manager = nullptr;
  C_MG_ClearHand* level = nullptr;
  std::vector<std::string> errors;
};

}  // namespace caretest
