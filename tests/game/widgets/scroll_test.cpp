// Scroll lists: following the finger, the glide after a fling, spring-back at the ends, presses only
// for a still list, layout and bounds, the chosen marker and the gift blocks at the end of decor lists.
// Every run uses a fixed frame time of 0.02 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/gifts/gift_schedule.h"
#include "game/hand/e_group_panel.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_button.h"
#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"

using namespace salon;

namespace {

constexpr float kDt = 0.02f;
constexpr float kButton = 0.3f, kGap = 0.05f, kPitch = kButton + kGap;

class CountingButton : public C_ScrollButton {
 public:
  int clicks = 0;
  void f_Clik() override { ++clicks; }
};

class Receiver : public eng::Component, public I_ChoiseGroup {
 public:
  std::vector<std::pair<E_GroupPanel, int>> got;
  void f_ChoiseGroup(E_GroupPanel) override {}
  void f_ClikScrollButton(E_GroupPanel _enum, int _id) override { got.push_back({_enum, _id}); }
};

// A list at the origin with its touch area, a content object and buttons along its axis.
class ScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink gathers error lines for the test that expects a refusal. It captures this fixture,
    // so TearDown() has to remove it before the fixture goes.
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      if (l == eng::LogLevel::error) errors.push_back(s);
    });
    w.setFixedDt(kDt);
  }
  void TearDown() override {
    giftSchedule() = nullptr;
    eng::setLogSink({});
  }

  // Builds a list by hand: the touch area on the list object, the scroller and the layout on a
  // child content object, and the buttons under the content. The members point to the newest list,
  // while made keeps growing, so a test that builds several lists and looks up buttons by index
  // must clear made between them.
  template <class List = C_Scroll, class Muve = C_ScrollHorizontalMuve, class Filter = C_ScrollSizeFilterHorizontal>
  List* build(int buttons, eng::Vec2 bounds) {
    eng::Object* o = w.create("List");
    List* l = o->add<List>();
    list = l;
    list->mc_collider = o->add<eng::BoxCollider2D>();
    list->mc_collider->size = {2, 2};
    eng::Object* c = w.create("Content", o);
    content = c;
    muve = c->add<Muve>();
    muve->mt_trans = c;
    // x is the lower and y the upper bound of the content's position. With m_setMinMaxPos true
    // they stay as given; with false the layout works them out from the buttons.
    muve->m_minMaxPos = bounds;
    muve->m_distanceBorder = 0.3f;
    muve->m_speed = 10;
    muve->m_setMinMaxPos = true;  // the layout tests clear it
    filter = c->add<Filter>();
    filter->m_offset = kGap;
    list->c_scrollMuve = muve;
    list->c_siseFilter = filter;
    for (int i = 0; i < buttons; ++i) addButton(c);
    return l;
  }
  CountingButton* addButton(eng::Object* parent) {
    eng::Object* b = w.create("Button", parent);
    auto* btn = b->add<CountingButton>();
    btn->mc_collider = b->add<eng::BoxCollider2D>();
    btn->mc_collider->size = {kButton, kButton};
    made.push_back(btn);
    return btn;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) w.frame(kDt);
  }
  // As the touch controller does: one drag call each frame while the finger is down.
  void touch(eng::Vec2 from, eng::Vec2 to, int moveFrames, int holdFrames = 0) {
    // Each frame runs before its drag call, and the release follows the last drag with no frame in
    // between, so the content has had no frame to follow the final finger position. With both
    // counts at 0 there is no drag call, just down and up.
    list->f_Down(from);
    for (int i = 1; i <= moveFrames; ++i) {
      w.frame(kDt);
      list->f_Drag(eng::lerp(eng::Vec3{from.x, from.y, 0}, eng::Vec3{to.x, to.y, 0}, float(i) / moveFrames).xy());
    }
    for (int i = 0; i < holdFrames; ++i) {
      w.frame(kDt);
      list->f_Drag(to);
    }
    list->f_Up(to);
  }
  float x() const { return content->transform().localPosition().x; }
  float y() const { return content->transform().localPosition().y; }
  void setX(float v) { content->transform().setLocalPosition({v, 0, -0.1f}); }

  eng::World w;
  C_Scroll* list = nullptr;
  eng::Object* content = nullptr;
  C_ScrollMuve* muve = nullptr;
  C_ScrollSizeFilter* filter = nullptr;
  std::vector<CountingButton*> made;
  std::vector<std::string> errors;
};

TEST_F(ScrollTest, OnlyAReleaseOfAStillListPressesTheButtonUnderTheFinger) {
  struct Case {
    const char* name;
    float fingerMove;  // along x
    int moveFrames, holdFrames;
    bool press;
  } cases[] = {
      {"tap", 0, 0, 0, true},
      {"tiny wobble", 0.04f, 3, 5, true},
      // The content lags behind the finger; a short move still counts until the content has caught up.
      {"quick move released at once", 0.1f, 1, 0, true},
      {"move that the content followed", 0.1f, 1, 10, false},
      {"long drag", 0.6f, 10, 0, false},
      {"drag and back to the start", 0.5f, 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(8, {-2, 0});
    list->f_Init();
    // f_Init() leaves the list hidden, so the test shows it and turns on its touch area directly
    // instead of waiting for the slide that f_Activ() starts.
    list->object().setActive(true);
    list->f_ActivCollider(true);
    // At -1 the content is in the middle of its bounds, so no move in the table brings an end into
    // play. Button 3 then lies at -1 + 3 x 0.35 = 0.05, inside the touch area around the origin.
    setX(-1);
    eng::Vec2 at{made[3]->object().transform().position().x, 0};
    if (std::string(c.name) == "drag and back to the start") {
      list->f_Down(at);
      // The finger goes 0.45 away and is then held at the start for 30 frames, which gives the
      // content time to return. No press is expected although the net movement is about zero: what
      // counts is that the list moved during the touch.
      for (int i = 0; i < 10; ++i) {
        w.frame(kDt);
        list->f_Drag({at.x + 0.05f * i, 0});
      }
      for (int i = 0; i < 30; ++i) {
        w.frame(kDt);
        list->f_Drag(at);
      }
      list->f_Up(at);
    } else {
      touch(at, {at.x + c.fingerMove, 0}, c.moveFrames, c.holdFrames);
    }
    int total = 0;
    for (auto* b : made) total += b->clicks;
    EXPECT_EQ(total, c.press ? 1 : 0);
    if (c.press) EXPECT_EQ(made[3]->clicks, 1);
    // Button areas are on only for the hit test of a release; the list's own area is back on.
    for (auto* b : made) EXPECT_FALSE(b->mc_collider->enabled());
    EXPECT_TRUE(list->mc_collider->enabled());
    w.destroyNow(&list->object());
    made.clear();
  }
}

TEST_F(ScrollTest, AFlingGlidesOnLessThanOneUnitAndSlowsToAStop) {
  build(20, {-6, 0});
  list->f_Init();
  list->object().setActive(true);
  setX(-2);
  touch({0, 0}, {-0.8f, 0}, 8);  // 0.1 per frame: a fast fling to the left
  EXPECT_TRUE(muve->m_inertia);
  float v0 = muve->m_currentSpeed;  // 10 x the last step
  EXPECT_GT(v0, 0.5f);
  float released = x(), last = x();
  int frames = 0;
  // The glide lasts as long as the speed takes to fall to zero. At 0.5 a second each frame takes
  // off 0.01, so a start speed of 0.8 would last 80 frames. The cap of 1000 ends the loop if the
  // glide does not stop by itself.
  while (muve->m_inertia && frames < 1000) {
    run(1);
    ++frames;
    EXPECT_LE(x(), last + 1e-6f) << "frame " << frames;  // never back
    last = x();
  }
  EXPECT_FALSE(muve->m_inertia);
  EXPECT_LT(x(), released - 0.1f);
  EXPECT_GT(x(), released - 1);
  // The speed falls by 0.5 a second from 10 x the last step.
  EXPECT_NEAR(frames, v0 / (0.5f * kDt), 2);
  run(20);
  EXPECT_FLOAT_EQ(x(), last);
}

TEST_F(ScrollTest, ReleasingAStillFingerStartsNoGlide) {
  build(20, {-6, 0});
  list->f_Init();
  list->object().setActive(true);
  setX(-2);
  // Held still for 60 frames, 1.2 seconds, the finger lets the content catch up. Its last step
  // shrinks to almost nothing, which leaves no speed for a glide.
  touch({0, 0}, {-0.8f, 0}, 8, 60);
  EXPECT_FALSE(muve->m_inertia);
  float at = x();
  run(30);
  EXPECT_FLOAT_EQ(x(), at);
}

TEST_F(ScrollTest, ATapAfterAFlingDoesNotGlideAgain) {
  build(20, {-6, 0});
  list->f_Init();
  list->object().setActive(true);
  setX(-2);
  touch({0, 0}, {-0.8f, 0}, 8);
  run(200);
  float rest = x();
  // This touch makes no drag call, so a speed left over from the fling would show up here as a
  // second glide.
  touch({0, 0}, {0, 0}, 0);
  EXPECT_FALSE(muve->m_inertia);
  run(30);
  EXPECT_FLOAT_EQ(x(), rest);
}

TEST_F(ScrollTest, ReleasedPastAnEndTheContentEasesBackWithoutGliding) {
  struct Case {
    const char* name;
    float start, pull, bound;
  } cases[] = {{"past the upper end", -0.1f, 0.6f, 0}, {"past the lower end", -1.9f, -0.6f, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(8, {-2, 0});
    list->f_Init();
    list->object().setActive(true);
    setX(c.start);
    touch({0, 0}, {c.pull, 0}, 6);
    EXPECT_FALSE(muve->m_inertia);
    EXPECT_TRUE(muve->m_returnBorder);
    float out = x();
    ASSERT_TRUE(c.pull > 0 ? out > c.bound : out < c.bound);
    run(1);
    // Each frame closes 10 x 0.02 = 0.2 of the remaining distance: content 0.4 past the end is
    // 0.32 past it one frame later. After 100 more frames practically nothing is left.
    EXPECT_NEAR(x(), out + (c.bound - out) * 10 * kDt, 1e-5f);
    run(100);
    EXPECT_NEAR(x(), c.bound, 1e-3f);
    w.destroyNow(&list->object());
  }
}

TEST_F(ScrollTest, AGlideThatRunsPastAnEndStopsAndSpringsBackToIt) {
  build(8, {-2, 0});
  list->f_Init();
  list->object().setActive(true);
  setX(-1.5f);
  // The finger's move aims the content at -1.9, short of the bound at -2, so it is still inside at
  // release and crosses the end by gliding alone. The lowest point is tracked in each frame
  // because the final position cannot show that the end was crossed.
  touch({0, 0}, {-0.4f, 0}, 4);  // fling toward the lower end
  ASSERT_TRUE(muve->m_inertia);
  ASSERT_GT(x(), -2);
  float lowest = x();
  for (int i = 0; i < 200; ++i) {
    run(1);
    lowest = std::min(lowest, x());
  }
  EXPECT_LT(lowest, -2);  // it did run past the end
  EXPECT_FALSE(muve->m_inertia);
  EXPECT_NEAR(x(), -2, 1e-3f);
}

TEST_F(ScrollTest, PullingOutwardPastAnEndFollowsTheFingerMoreStiffly) {
  struct Case {
    float overshoot;
    float factor;  // of the normal follow speed
  } cases[] = {{0, 1}, {0.15f, 0.5f}, {0.3f, 0.1f}, {0.8f, 0.1f}};
  // The resistance grows over m_distanceBorder, which is 0.3 here. The factors fit 1 - overshoot /
  // 0.3, so 0.15 gives 0.5. At 0.3 this would reach 0 and the content would stop following, so the
  // factor has a floor of 0.1, which also holds at 0.8.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overshoot);
    build(8, {-2, 0});
    list->f_Init();
    list->object().setActive(true);
    w.frame(kDt);
    setX(c.overshoot);
    float t = muve->f_Speed(content->transform().position().x + 1);  // pulling further out
    EXPECT_NEAR(t, 10 * c.factor * kDt, 1e-4f);
    // Pushing back inside is never resisted.
    EXPECT_NEAR(muve->f_Speed(content->transform().position().x - 1), 10 * kDt, 1e-6f);
    w.destroyNow(&list->object());
  }
}

TEST_F(ScrollTest, ButtonsAreLaidOutWithTheGapAndTheLowerBoundFollowsTheLastButton) {
  build(5, {-0.5f, 0});
  muve->m_setMinMaxPos = false;
  list->f_Reset();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(made[size_t(i)]->m_id, i);
    EXPECT_FLOAT_EQ(made[size_t(i)]->object().transform().localPosition().x, i * kPitch);
  }
  // The last button is at 4 x 0.35 = 1.4, so content at -1.4 brings it to where the first one
  // started. That is the lower bound, and it replaces the -0.5 given to build().
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.x, -4 * kPitch);
  // Laying the same buttons out again keeps the list scrollable.
  list->f_Reset();
  list->f_Reset();
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.x, -4 * kPitch);
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.y, 0);
}

TEST_F(ScrollTest, AListShorterThanItsWindowDoesNotScroll) {
  struct Case {
    const char* name;
    int buttons;
    bool fixed;
    eng::Vec2 expect;
  } cases[] = {
      {"one button", 1, false, {0, 0}},
      {"two buttons that fit", 2, false, {0, 0}},
      {"authored bounds stay", 1, true, {-3, 0}},
      {"no buttons", 0, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.buttons, {-3, 0});
    // Far left: every button lies left of the screen centre, where the lower bound would stop the last.
    list->m_offsetBorder = -1.5f;
    muve->m_setMinMaxPos = c.fixed;
    list->f_Init();
    EXPECT_EQ(muve->m_minMaxPos, c.expect);
    if (!c.fixed) {
      list->object().setActive(true);
      touch({0, 0}, {-0.6f, 0}, 10);
      run(150);
      EXPECT_NEAR(x(), 0, 1e-3f);
    }
    w.destroyNow(&list->object());
  }
}

TEST_F(ScrollTest, VerticalListRunsDownAndScrollsUpToItsLastButton) {
  auto* l = build<C_Scroll, C_ScrollVerticalMuve, C_ScrollSizeFilterVertical>(6, {0, 0});
  muve->m_setMinMaxPos = false;
  static_cast<C_ScrollVerticalMuve*>(muve)->m_span = 3 * kPitch;  // four buttons fit
  l->f_Init();
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(made[size_t(i)]->object().transform().localPosition().y, -i * kPitch);
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.x, 0);
  // The last button is 5 x 0.35 = 1.75 below the first and the window spans 1.05, so 0.7, two
  // pitches, is left to scroll. Moving the content up reveals the lower buttons, so here the upper
  // bound is worked out and the lower one is 0.
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.y, 2 * kPitch);
  l->object().setActive(true);
  touch({0, 0}, {0, 2}, 10);  // far past the end
  run(200);
  EXPECT_NEAR(y(), 2 * kPitch, 1e-3f);
  // A vertical list that fits does not scroll.
  for (int i = 0; i < 3; ++i) made[size_t(i)]->object().setActive(false);
  // Hidden buttons are left out of the new layout. The three that remain span 0.7, less than the
  // window's 1.05, and the bound stops at 0 instead of turning negative.
  l->f_Reset();
  EXPECT_FLOAT_EQ(muve->m_minMaxPos.y, 0);
}

TEST_F(ScrollTest, ChoosingAButtonMovesTheMarkerAndANegativeIdClearsIt) {
  build(4, {-1, 0});
  eng::Object* marker = w.create("Marker", content);
  filter->mt_choiseButton = marker;
  list->f_Init();
  list->f_ChoiseButton(2);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->parent(), &made[2]->object());
  EXPECT_EQ(marker->transform().localPosition(), (eng::Vec3{0, 0, -0.01f}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(made[size_t(i)]->m_work, i == 2);
  list->f_ChoiseButton(-1);
  EXPECT_FALSE(marker->activeSelf());
  for (auto* b : made) EXPECT_FALSE(b->m_work);
  list->f_ChoiseButton(1);
  list->f_ChoiseButton(4);  // past the list: refused, the choice stays
  EXPECT_TRUE(made[1]->m_work);
  EXPECT_EQ(marker->parent(), &made[1]->object());
  // The one error comes from id 4, as the ids run from 0 to 3. Clearing with -1 is a normal
  // request and logs nothing.
  EXPECT_EQ(errors.size(), 1u);
}

// A decor list of six items and two gift blocks of two items each, at its end.
class GiftBlockTest : public ScrollTest {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    // The six plain buttons are made first and the gift buttons after them, so made holds ids 0 to
    // 5, then 6 and 7 for block 0, and 8 and 9 for block 1.
    fingers = build<C_ScrollFingers>(6, {0, 0});
    muve->m_setMinMaxPos = false;
    for (int j = 0; j < 2; ++j) {
      S_ItemsBlock block{"gift " + std::to_string(j), {}};
      for (int k = 0; k < 2; ++k) block.mg_blockShop.push_back(&addButton(content)->object());
      fingers->c_itemsBlock.push_back(block);
    }
  }
  C_ScrollFingers* fingers = nullptr;
};

TEST_F(GiftBlockTest, GiftBlocksShowOnlyOnceTheirGiftWasCollectedAndIdsNeverShift) {
  struct Case {
    const char* name;
    bool schedule;
    int currentDay;
    bool currentCollected;
    int buttons;
  } cases[] = {
      {"no gift schedule", false, 0, false, 6},
      {"first gift not collected", true, 0, false, 6},
      {"first gift collected", true, 1, false, 8},
      {"every gift collected", true, 1, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S_GiftsInfoBlock g;
    g.m_activ = true;
    // Gifts below the current id count as collected, and the current one does too when m_giftsDone
    // is set. Id 1 therefore opens block 0, giving 8 buttons, and with the mark set block 1 as
    // well, giving 10. Without a schedule neither block opens.
    g.m_id = c.currentDay;
    g.m_giftsDone = c.currentCollected;
    giftSchedule() = c.schedule ? std::function<S_GiftsInfoBlock()>([g] { return g; }) : nullptr;
    fingers->f_Init();
    fingers->f_Activ(true);
    ASSERT_EQ(filter->c_buttons.size(), size_t(c.buttons));
    for (int i = 0; i < c.buttons; ++i) {
      EXPECT_EQ(filter->c_buttons[size_t(i)], made[size_t(i)]);
      EXPECT_EQ(made[size_t(i)]->m_id, i);
    }
    for (size_t i = size_t(c.buttons); i < made.size(); ++i) EXPECT_FALSE(made[i]->object().activeSelf());
    fingers->f_Activ(false);
  }
}

TEST_F(GiftBlockTest, ShowingPopsInAndThenTakesTouchesHidingIsAtOnce) {
  fingers->f_Init();
  EXPECT_FALSE(fingers->object().activeSelf());
  EXPECT_EQ(fingers->object().transform().localScale().x, 0);
  // The list grows from scale 0, and the test expects full size and a working touch area after 25
  // frames, half a second. Hiding has no such delay, unlike a plain C_Scroll, which takes a
  // second.
  fingers->f_Activ(true);
  EXPECT_FALSE(fingers->mc_collider->enabled());
  run(25);
  EXPECT_NEAR(fingers->object().transform().localScale().x, 1, 1e-4f);
  EXPECT_TRUE(fingers->mc_collider->enabled());
  fingers->f_Activ(false);
  EXPECT_FALSE(fingers->object().activeSelf());
}

TEST_F(ScrollTest, DecorButtonsReportTheirItemAndAChosenDecorButtonClearsTheChoice) {
  struct Case {
    E_GroupPanel group;
    bool chosen;
    int reported;
    bool staysChosen;
  } cases[] = {
      {E_GroupPanel::rings, false, 3, false},
      {E_GroupPanel::rings, true, 3, false},
      {E_GroupPanel::braslet, true, 3, false},
      {E_GroupPanel::photoHand, false, 3, true},
      {E_GroupPanel::photoHand, true, -1, true},
      {E_GroupPanel::jewelry, true, -1, true},
  };
  eng::Object* level = w.create("Level");
  auto* receiver = level->add<Receiver>();
  // The rings and braslet buttons report their id on a press and drop their own mark. In the other
  // two groups a chosen button reports -1, which asks to clear the choice, and leaves its mark for
  // the receiver to change. A button that was not chosen does not mark itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.group));
    receiver->got.clear();
    eng::Object* o = w.create("Button");
    auto* b = o->add<C_ScrollFingersButton>();
    b->c_mg = level;
    b->e_enum = c.group;
    b->f_Init(3);
    b->f_Work(c.chosen);
    b->f_Clik();
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0].first, c.group);
    EXPECT_EQ(receiver->got[0].second, c.reported);
    EXPECT_EQ(b->m_work, c.staysChosen && c.chosen);
  }
}

TEST_F(ScrollTest, AChosenLiftButtonRisesAndBobsAndARestingOneIsLeftAlone) {
  eng::Object* o = w.create("Button");
  auto* b = o->add<C_ScrollButtonLift>();
  b->mt_trans = w.create("Visual", o);
  b->mt_shadow = w.create("Shadow", o);
  b->f_Work(false);
  EXPECT_FALSE(b->routineRunning("IEWork"));
  b->f_Work(true);
  run(26);  // half a second and a frame
  EXPECT_TRUE(b->routineRunning("IEWait"));
  run(25);  // half way through the hover
  EXPECT_NEAR(b->mt_trans->transform().localPosition().y, C_ScrollButtonLift::kLift / 2, 0.01f);
  // Clearing the choice in the middle of the hover must end the waiting routine and bring the
  // button and its shadow back to rest within 20 frames, 0.4 seconds.
  b->f_Work(false);
  run(20);
  EXPECT_FLOAT_EQ(b->mt_trans->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(b->mt_shadow->transform().localScale().x, b->m_restShadow);
  EXPECT_FALSE(b->routineRunning("IEWait"));
}

}  // namespace

namespace {

TEST_F(ScrollTest, ShowingSlidesTheContentToRestThenTakesTouchesAndHidingTakesASecond) {
  struct Case {
    const char* name;
    bool vertical;
    float rest;
  } cases[] = {{"horizontal: to the upper bound", false, 0}, {"vertical: to the lower bound", true, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.vertical)
      build<C_Scroll, C_ScrollVerticalMuve, C_ScrollSizeFilterVertical>(6, {0.5f, 0.5f});
    else
      build(6, {-1.5f, 0});
    auto axis = [&] { return c.vertical ? y() : x(); };
    list->f_Init();
    EXPECT_FALSE(list->object().activeSelf());
    list->f_Activ(true);
    EXPECT_NE(axis(), c.rest);  // displaced, to slide in
    EXPECT_FALSE(list->mc_collider->enabled());
    // That is 30 frames for six buttons at 0.1 seconds each, 25 for the slide and 5 to spare.
    run(6 * 5 + 30);  // 0.1 s a button, then half a second of slide
    EXPECT_NEAR(axis(), c.rest, 1e-4f);
    EXPECT_TRUE(list->mc_collider->enabled());
    // The touch area goes off at once, but the object stays for a second: after 45 frames, 0.9
    // seconds, it is still active, and after 55, 1.1 seconds, it is hidden. Its scale is still 1
    // then, while a C_ScrollFingers list waits at scale 0.
    list->f_Activ(false);
    EXPECT_FALSE(list->mc_collider->enabled());
    run(45);
    EXPECT_TRUE(list->object().activeSelf());
    run(10);
    EXPECT_FALSE(list->object().activeSelf());
    EXPECT_EQ(list->object().transform().localScale().x, 1);
    // Asked to hide again while hidden, it stays hidden.
    list->f_Activ(false);
    EXPECT_FALSE(list->object().activeSelf());
    w.destroyNow(&list->object());
    made.clear();
  }
}

}  // namespace
