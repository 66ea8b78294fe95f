/*
 * Tests the object tree: how transforms combine through parents, what reparenting preserves, when
 * component callbacks fire and how components are found. Each test builds its own World, creates
 * named objects under parents and compares the outcome with values worked out by hand. Activation
 * changes act at once, while start, update and the end of a destroyed object need a call to
 * World::frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

using namespace eng;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPositionComposesParentScaleRotationAndTranslation) {
  World w;
  Object* p = w.create("p");
  Object* c = w.create("c", p);
  p->transform().setLocalPosition({10, 0, 0});
  p->transform().setLocalScale({2, 2, 1});
  p->transform().setLocalEuler({0, 0, 90});
  c->transform().setLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns by 90 degrees to
  // (0,2,0) and moves to (10,2,0).
  expectNear(c->transform().position(), {10, 2, 0});
  // Changing the parent later must reach the cached child matrix.
  p->transform().setLocalPosition({0, 0, 5});
  expectNear(c->transform().position(), {0, 2, 5});
  c->transform().setPosition({3, 3, 3});
  expectNear(c->transform().position(), {3, 3, 3});
  // Setting a world position solves for the local one. Less the parent's (0,0,5) it is (3,3,-2),
  // turned back by 90 degrees (3,-3,-2), and divided by the scale (1.5,-1.5,-2).
  expectNear(c->transform().localPosition(), {1.5f, -1.5f, -2});
}

TEST(Transform, EulerOrderIsZThenXThenY) {
  Mat4 r = Mat4::rotation({90, 90, 0});
  // x axis: z-rotation none, x-rotation keeps it, y-rotation by 90 sends +x to -z.
  expectNear(r.transformVector({1, 0, 0}), {0, 0, -1});
  Mat4 r2 = Mat4::rotation({90, 0, 90});
  // z first: +x → +y; then x by 90: +y → +z.
  expectNear(r2.transformVector({1, 0, 0}), {0, 0, 1});
  Mat4 m = Mat4::trs({1, 2, 3}, {10, 20, 30}, {2, 3, 4});
  Mat4 id = m * m.inverse();
  // Indices 0, 5, 10 and 15 are the diagonal of the 4x4 matrix. Uneven scale combined with
  // rotation makes this a real inverse and not just a transpose.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], (i % 5 == 0) ? 1.f : 0.f, 1e-5f);
}

TEST(Transform, ReparentKeepsWorldPlacementAndRefusesCycles) {
  World w;
  Object* a = w.create("a");
  Object* b = w.create("b");
  Object* c = w.create("c", a);
  a->transform().setLocalPosition({5, 5, 0});
  a->transform().setLocalScale({2, 2, 2});
  a->transform().setLocalEuler({0, 0, 30});
  c->transform().setLocalPosition({1, 0, 0});
  Vec3 before = c->transform().position();
  c->setParent(b);
  // b has no transform of its own, so c must take over a's scale of 2 and turn of 30 degrees in
  // its local values to stay at about (6.73, 6, 0).
  expectNear(c->transform().position(), before);
  expectNear(c->transform().lossyScale(), {2, 2, 2});
  EXPECT_NEAR(c->transform().worldRotationZ(), 30, 1e-4f);

  Object* d = w.create("d", c);
  c->setParent(d);  // would make c its own ancestor
  // The refused call leaves the old parent in place, and the path lookup below confirms that the
  // tree is intact.
  EXPECT_EQ(c->parent(), b);
  EXPECT_EQ(w.find("b/c/d"), d);
  EXPECT_EQ(d->path(), "b/c/d");
}

// Records each callback by name so that a test can compare the whole sequence. The vector is
// borrowed and must outlive the callbacks.
struct Lifecycle : Component {
  std::vector<std::string>* log;
  explicit Lifecycle(std::vector<std::string>* l) : log(l) {}
  void awake() override { log->push_back("awake"); }
  void onEnable() override { log->push_back("enable"); }
  void onDisable() override { log->push_back("disable"); }
  void start() override { log->push_back("start"); }
  void update() override { log->push_back("update"); }
  void onDestroy() override { log->push_back("destroy"); }
};

TEST(Object, ActivationFollowsTheHierarchyAndDrivesLifecycle) {
  World w;
  std::vector<std::string> log;
  Object* root = w.create("root");
  Object* mid = w.create("mid", root);
  Object* leaf = w.create("leaf", mid);
  root->setActive(false);
  leaf->add<Lifecycle>(&log);
  EXPECT_TRUE(log.empty());  // awake waits until the object is active in the hierarchy
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  w.frame(0.1f);
  EXPECT_TRUE(log.empty());

  // mid is hidden before root is shown, so the leaf has to wait for both ancestors.
  mid->setActive(false);
  root->setActive(true);
  EXPECT_TRUE(log.empty());  // mid still hides it
  mid->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
  // start does not come with activation but in the next frame, just before the first update, and
  // only once: two frames give one start and two updates.
  w.frame(0.1f);
  w.frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "update"}));

  log.clear();
  leaf->get<Lifecycle>()->setEnabled(false);
  w.frame(0.1f);
  root->setActive(false);
  root->setActive(true);  // a disabled component gets no enable on reactivation
  leaf->get<Lifecycle>()->setEnabled(true);
  // Destruction is deferred: the leaf still gets its update in the coming frame, and only then
  // disable and destroy.
  leaf->destroy();
  w.frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "enable", "update", "disable", "destroy"}));
  EXPECT_EQ(w.find("root/mid/leaf"), nullptr);
}

struct ITouch {
  virtual ~ITouch() = default;
  virtual int id() const = 0;
};
// ITouch is not a Component, so a lookup by interface has to cross from the component to its other
// base.
struct Button : Component, ITouch {
  int id() const override { return 7; }
};
struct Other : Component {};

TEST(Object, LookupByClassAndInterfaceAndInChildren) {
  World w;
  Object* root = w.create("root");
  Object* kid = w.create("kid", root);
  // Added first, so that the lookups must pass over a component that does not match.
  kid->add<Other>();
  kid->add<Button>();
  EXPECT_EQ(root->get<ITouch>(), nullptr);
  ASSERT_NE(kid->get<ITouch>(), nullptr);
  EXPECT_EQ(kid->get<ITouch>()->id(), 7);
  EXPECT_EQ(root->getInChildren<Button>(), kid->get<Button>());
  // The search upwards begins at the object itself.
  EXPECT_EQ(kid->getInParent<Button>(), kid->get<Button>());
  kid->setActive(false);
  // Inactive objects are skipped unless the caller passes true.
  EXPECT_EQ(root->getInChildren<Button>(), nullptr);
  EXPECT_EQ(root->getInChildren<Button>(true), kid->get<Button>());
  // Asking for the base class finds both components on kid; transforms do not count as components
  // here.
  EXPECT_EQ(root->getAllInChildren<Component>(true).size(), 2u);
}

}  // namespace
