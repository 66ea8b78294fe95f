/*
 * Drives a World by hand, frame by frame, to check the order of updates, templates, scene changes,
 * destruction and scene preparation. Requests such as destroy() and loadScene() take effect at the
 * end of a frame, so the tests look at the world both before and after calling frame(). Tag
 * components write their label to a log that the test owns, which shows who was updated and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

using namespace eng;

namespace {

// Without a log it does nothing on update, so tests can also use it as a plain component to count
// or look up.
struct Tag : Component {
  std::string label;
  std::vector<std::string>* log = nullptr;
  void update() override {
    if (log) log->push_back(label);
  }
};

TEST(World, PerFrameCallbacksRunInCreationOrderAndNewOnesStartNextFrame) {
  World w;
  std::vector<std::string> log;
  // Creates an object while the world is in the middle of its updates. The flag limits this to the
  // first update; otherwise each frame would add another "late".
  struct Spawner : Tag {
    void update() override {
      Tag::update();
      if (!spawned) {
        spawned = true;
        auto* t = object().world().create("late")->add<Tag>();
        t->label = "late";
        t->log = log;
      }
    }
    bool spawned = false;
  };
  for (auto name : {"a", "b"}) {
    auto* t = w.create(name)->add<Tag>();
    t->label = name;
    t->log = &log;
  }
  auto* s = w.create("s")->add<Spawner>();
  s->label = "s";
  s->log = &log;
  w.frame(0.1f);
  // "late" already exists at this point but was not updated in the frame that created it. In the
  // next frame it comes last, as the newest object.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "s"}));
  w.frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "s", "a", "b", "s", "late"}));
}

TEST(World, TemplatesAreBuiltFreshPerInstance) {
  World w;
  w.registerTemplate("Tarn/Thing", [](World& world, Object* parent) {
    Object* o = world.create("Thing", parent);
    world.create("Child", o)->add<Tag>()->label = "child";
    return o;
  });
  // The second instance is placed under the first, so each must find its own "Child" and not share
  // one. An unknown template name gives null rather than an empty object.
  Object* a = w.instantiate("Tarn/Thing");
  Object* b = w.instantiate("Tarn/Thing", a);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->findChild("Child"), b->findChild("Child"));
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(w.instantiate("Tarn/Missing"), nullptr);
}

TEST(World, SceneLoadAtEndOfFrameKeepsObjectsMarkedToSurvive) {
  World w;
  int built = 0;
  w.registerScene(0, [&](World& world) {
    ++built;
    world.create("scene0");
  });
  w.registerScene(1, [&](World& world) { world.create("scene1"); });
  // Builds scene 0 at once, without a frame, whereas loadScene(1) below only queues the change.
  w.loadSceneNow(0);
  Object* keep = w.create("service");
  Object* child = w.create("inner", keep);
  child->keepOnLoad();  // detaches from its parent: only roots survive
  keep->keepOnLoad();
  w.loadScene(1);
  EXPECT_NE(w.find("scene0"), nullptr);  // still there during this frame
  w.frame(0.1f);
  EXPECT_EQ(w.find("scene0"), nullptr);
  EXPECT_NE(w.find("scene1"), nullptr);
  EXPECT_NE(w.find("service"), nullptr);
  EXPECT_NE(w.find("inner"), nullptr);
  EXPECT_EQ(w.sceneIndex(), 1);
  // Scene 0 was built by loadSceneNow alone; moving to scene 1 must not run its builder again.
  EXPECT_EQ(built, 1);
}

TEST(World, DeferredAndImmediateDestroy) {
  World w;
  std::vector<std::string> log;
  Object* a = w.create("a");
  Object* b = w.create("b", a);
  auto* t = b->add<Tag>();
  t->label = "b";
  t->log = &log;
  a->destroy();
  a->destroy();  // twice is harmless
  EXPECT_NE(w.find("a/b"), nullptr);
  w.frame(0.1f);  // still updated in the frame it was destroyed in
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_EQ(w.find("a"), nullptr);

  Object* c = w.create("c");
  Object* d = w.create("d", c);
  d->destroy();  // a queued child of an object destroyed at once must not be touched later
  // Takes d along with its parent while d is still queued from the line above, so the following
  // frame meets a queue entry whose object is already gone.
  w.destroyNow(c);
  EXPECT_EQ(w.find("c"), nullptr);
  w.frame(0.1f);
  EXPECT_EQ(w.objectCount(), 0u);
}

TEST(World, DestroyingAComponentRemovesOnlyIt) {
  World w;
  Object* o = w.create("o");
  auto* t = o->add<Tag>();
  o->add<Tag>();
  t->destroy();
  // Destroying a component is deferred like destroying an object, so both are still listed until
  // the frame ends.
  EXPECT_EQ(o->getAll<Tag>().size(), 2u);
  w.frame(0.1f);
  EXPECT_EQ(o->getAll<Tag>().size(), 1u);
}

}  // namespace

namespace {

TEST(World, ScenePreparationStepsOncePerFrameUntilReadyAndOnlyOnce) {
  World w;
  int steps = 0, readyAfter = 3;
  // The third argument is the preparation step, which returns true once it is done. Here that is
  // the third call: one inside prepareScene and one in each of the next two frames.
  w.registerScene(1, [](World& world) { world.create("scene"); }, [&] { return ++steps >= readyAfter; });
  w.registerScene(2, [](World& world) { world.create("plain"); });
  EXPECT_TRUE(w.scenePrepared(2)) << "a scene without a preparation is always prepared";
  // Asking whether a scene is prepared must not start the preparation, which is why steps is still
  // 0 after the frame below.
  EXPECT_FALSE(w.scenePrepared(1));
  w.frame(0.016f);
  EXPECT_EQ(steps, 0) << "nothing runs before prepareScene";
  w.prepareScene(1);
  EXPECT_EQ(steps, 1) << "the first step runs at once";
  w.prepareScene(1);
  EXPECT_EQ(steps, 1) << "asking again starts nothing more";
  w.frame(0.016f);
  EXPECT_FALSE(w.scenePrepared(1));
  w.frame(0.016f);
  EXPECT_TRUE(w.scenePrepared(1));
  for (int i = 0; i < 3; ++i) w.frame(0.016f);
  EXPECT_EQ(steps, 3) << "a finished preparation is not called again";
  w.prepareScene(1);
  EXPECT_EQ(steps, 3);
}

}  // namespace
