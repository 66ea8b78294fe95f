/*
 * Plays care tools against their treatment spots in the fixture's world and checks what is left on
 * the spot, the tool and the level. A typical test builds a tool and its spots, links them through
 * c_target, brings the tool in with popIn, then moves it with stroke or with f_Down, f_Drag and
 * f_Up. Progress is read straight from the spot's scale, alpha or counter after run has let time
 * pass. The level tests also fill c_instrument, because unlocking tools, moving to the next
 * problem and leaving are decided from there.
 */
#include <cmath>
#include <functional>

#include "game/hand/c_character_controller.h"
#include "platform/anim/animator.h"
#include "tests/game/care/care_fixture.h"

using namespace caretest;

namespace {

// The builders in kKinds and the frame-rate test use the inherited helpers from outside the class,
// so those members of CareFixture have to stay public.
class CareTest : public CareFixture {};

// Each kind of spot with its tool, and how far its treatment has come.
struct Kind {
  const char* name;
  std::function<C_Instrument*(CareTest&, Vec2 spot)> build;  // the tool, with one spot at `spot`
  // Rises from 0 as the first spot is treated. What it reads differs by tool, so compare it only
  // with the perSecond of the same row.
  std::function<float(C_Instrument*)> progress;
  // Progress gained in one second of holding the tool on the spot: 0.5 s at 0.6 gives 0.3.
  float perSecond;
};

// Index 0 is read without a check, so the tool must already have a spot linked.
C_Target* only(C_Instrument* t) { return t->c_target[0]; }

// Every builder puts the tool at {-1, 0}, away from the spot, and links exactly one spot. The
// casts in the progress lambdas rely on the spot type linked by the builder of the same row, so
// change the two together.
const Kind kKinds[] = {
    {"cleaner on dirt",
     [](CareTest& f, Vec2 at) {
       auto* t = f.tool<C_InstrumentDirty>({-1, 0});
       t->c_target = {f.dirt(at)};
       return t;
     },
     [](C_Instrument* t) { return static_cast<C_TargetDirty*>(only(t))->mt_gel->transform().localScale().x; }, 1},
    {"sponge on foam",
     [](CareTest& f, Vec2 at) {
       auto* t = f.tool<C_InstrumentSponge>({-1, 0});
       // The foam gets a bare object here; in the unlocking test the same argument is the dirt
       // spot's gel.
       t->c_target = {f.foam(at, f.w.create("Blob"))};
       return t;
     },
     [](C_Instrument* t) { return static_cast<C_TargetBubbles*>(only(t))->ms_bubble->color.a; }, 0.6f},
    {"napkin on a wipe spot",
     [](CareTest& f, Vec2 at) {
       // Wiping fades the picture out, so this row measures 1 minus alpha: after half a second at
       // 0.6 per second alpha is about 0.7 and the progress 0.3.
       auto* t = f.tool<C_InstrumentNapkin>({-1, 0});
       t->mt_napkin = f.w.create("Piece", &t->object());
       t->mt_napkinChild = f.w.create("Wipe", t->mt_napkin);
       t->mt_ray = t->mt_napkin;
       t->c_target = {f.wipe(at, f.picture(f.w.create("Foam"), "Picture"))};
       return t;
     },
     [](C_Instrument* t) { return 1 - static_cast<C_TargetNapkin*>(only(t))->ms_sr->color.a; }, 0.6f},
    {"gel tube on old gel",
     [](CareTest& f, Vec2 at) {
       auto* t = f.tool<C_InstrumentGel>({-1, 0});
       t->mt_tubik = f.w.create("Tube", t->mt_trans);
       t->c_target = {f.gel(at)};
       return t;
     },
     [](C_Instrument* t) { return static_cast<C_TragetGel*>(only(t))->mt_gel->transform().localScale().x; }, 1},
    {"forceps on a hangnail",
     [](CareTest& f, Vec2 at) {
       auto* t = f.tool<C_InstrumentForceps>({-1, 0});
       t->m_offsetDrag = {0, 0.1f};
       t->c_target = {f.nailClear(at)};
       return t;
     },
     [](C_Instrument* t) { return static_cast<C_TargetNailClear*>(only(t))->m_progress; }, 0.6f},
};

// Two strokes with a lift between them must add up. For the sponge, 0.5 s gives 0.3 and a further
// 0.25 s brings it to 0.45; starting again from nothing would give only 0.15.
TEST_F(CareTest, LiftingTheToolMidSpotKeepsThePartialProgressAndGoesOnFromIt) {
  for (const Kind& k : kKinds) {
    C_Instrument* t = k.build(*this, {0.5f, 0});
    // Napkin, sponge: only usable once unlocked.
    popIn({t});
    t->f_UsedInstrument(true);
    // An entry is a point and the seconds spent there. The stroke ends by lifting the tool unless
    // the last argument is false.
    stroke(t, {{{0.5f, 0}, 0.5f}});
    float held = k.progress(t);
    EXPECT_NEAR(held, 0.5f * k.perSecond, 0.03f) << k.name;
    EXPECT_FALSE(only(t)->m_used) << k.name;
    run(1);  // back at its place, touchable again
    // Compared without the 0.03 tolerance, because the second at rest must neither add progress
    // nor let it decay.
    EXPECT_FLOAT_EQ(k.progress(t), held) << k.name;
    EXPECT_TRUE(t->mc_collider->enabled()) << k.name;
    stroke(t, {{{0.5f, 0}, 0.25f}});
    EXPECT_NEAR(k.progress(t), 0.75f * k.perSecond, 0.03f) << k.name;
    t->object().parent()->setActive(false);  // out of the next case's way
    only(t)->object().setActive(false);
  }
}

// The dirt lies where both tools can reach it but is linked only to the cleaner; the forceps have
// their own spot at {1.5, 0}. Half a second of the forceps must leave the gel scale at 0, and the
// same half second of the cleaner brings it to 0.5.
TEST_F(CareTest, ASpotIsTreatedOnlyByItsOwnTool) {
  C_TargetDirty* spot = dirt({0.5f, 0});
  auto* cleaner = tool<C_InstrumentDirty>({-1, 0.5f});
  cleaner->c_target = {spot};
  auto* forceps = tool<C_InstrumentForceps>({-1, -0.5f});
  forceps->m_offsetDrag = {0, 0.1f};
  forceps->c_target = {nailClear({1.5f, 0})};
  popIn({cleaner, forceps});
  stroke(forceps, {{{0.5f, 0}, 0.5f}});
  EXPECT_EQ(spot->mt_gel->transform().localScale().x, 0);
  EXPECT_FALSE(spot->mc_collider->enabled());  // only the held tool's spots take the working point
  run(1);
  stroke(cleaner, {{{0.5f, 0}, 0.5f}});
  EXPECT_NEAR(spot->mt_gel->transform().localScale().x, 0.5f, 0.03f);
}

TEST_F(CareTest, AToolsOwnTouchAreaOverItsWorkingPointDoesNotHideTheSpot) {
  C_TargetDirty* spot = dirt({0.5f, 0});
  auto* cleaner = tool<C_InstrumentDirty>({-1, 0});
  cleaner->mc_collider->offset = {0, -0.1f};  // the area covers the working point
  cleaner->c_target = {spot};
  popIn({cleaner});
  // Dirt needs 1 s, so 1.2 s is enough to finish it. The tool stays held, so the spot has to be
  // finished under the tool's own area and not by the release.
  stroke(cleaner, {{{0.5f, 0}, 1.2f}}, false);
  EXPECT_TRUE(spot->m_used);
}

TEST_F(CareTest, ToolsOfAProblemUnlockInOrderOnceTheToolBeforeIsBack) {
  C_TargetDirty* d = dirt({0.5f, 0});
  auto* cleaner = tool<C_InstrumentDirty>({-1, 0.5f});
  auto* sponge = tool<C_InstrumentSponge>({1, 0.5f});
  auto* napkin = tool<C_InstrumentNapkin>({1, -0.5f});
  napkin->mt_napkin = w.create("Piece", &napkin->object());
  napkin->mt_ray = napkin->mt_napkin;
  // The spots are stacked at one place: the foam works on the dirt's gel and the wipe spot on the
  // foam's bubble, so each tool treats what the one before it left.
  C_TargetBubbles* f = foam({0.5f, 0}, d->mt_gel);
  cleaner->c_target = {d};
  sponge->c_target = {f};
  napkin->c_target = {wipe({0.5f, 0}, f->ms_bubble)};
  cleaner->c_nextInstrument = sponge;
  sponge->c_nextInstrument = napkin;
  level->c_instrument = {S_Instrument{{cleaner, sponge, napkin}}};
  popIn({cleaner, sponge, napkin});

  auto touchable = [](C_Instrument* t) { return t->mc_collider->enabled(); };
  // Red below 1 counts as grey, so the exact tint can change without breaking the test.
  auto grey = [](C_Instrument* t) { return t->ms_srInstrument[0]->color.r < 1; };
  EXPECT_TRUE(touchable(cleaner));
  EXPECT_FALSE(touchable(sponge) || touchable(napkin));
  EXPECT_TRUE(grey(sponge) && grey(napkin));

  // The last dirt spot treated while still holding the cleaner unlocks nothing yet.
  stroke(cleaner, {{{0.5f, 0}, 1.1f}}, false);
  EXPECT_TRUE(d->m_used);
  EXPECT_FALSE(touchable(sponge));
  cleaner->f_Up({0.5f, 0});
  run(0.5f);
  EXPECT_TRUE(touchable(sponge) && !grey(sponge));
  // A finished tool is locked and grey again, just like one whose turn has not come, so a single
  // tool is ready at a time.
  EXPECT_FALSE(touchable(cleaner));
  EXPECT_TRUE(grey(cleaner));
  EXPECT_FALSE(touchable(napkin));

  // At 0.6 per second a full progress of 1 takes about 1.67 s, which 1.8 s covers.
  stroke(sponge, {{{0.5f, 0}, 1.8f}});
  run(0.5f);
  EXPECT_TRUE(touchable(napkin) && !grey(napkin));
  EXPECT_EQ(d->mt_gel->transform().localScale().x, 0);  // the sponge scrubbed the cleaner away
}

// Counts requests for the next level: each request restarts the leaving routine of the shown level.
struct CountingClearHand : C_MG_ClearHand {
  int leaving = 0;
  // This is a plain function that hands on the base routine, so the count rises at the call itself
  // and not when the routine is first stepped. Checks made right after f_Click depend on that.
  eng::Routine IEDiactiv() override {
    ++leaving;
    return C_MG_ClearHand::IEDiactiv();
  }
};

TEST_F(CareTest, TheLastSpotOfTheLastProblemAsksForChooseFingerExactlyOnce) {
  auto* counting = w.create("Counting")->add<CountingClearHand>();
  // The counting level takes a slot in the level list and is also the shown level, so the request
  // to leave reaches its IEDiactiv.
  manager->a_levels[1] = counting;
  manager->a_usedLevel = counting;
  auto* g = tool<C_InstrumentGel>({-1, 0});
  g->mt_tubik = w.create("Tube", g->mt_trans);
  g->c_target = {gel({0.5f, 0})};
  auto* f = tool<C_InstrumentForceps>({1, 0});
  f->m_offsetDrag = {0, 0.1f};
  f->c_target = {nailClear({-0.5f, 0})};
  auto* first = tool<C_InstrumentForceps>({1, 0.6f});
  first->m_offsetDrag = {0, 0.1f};
  first->c_target = {nailClear({0, 0.6f})};
  counting->c_instrument = {S_Instrument{{first}}, S_Instrument{{g, f}}};
  popIn({first});

  // At 0.6 per second 1.3 s comes to only 0.78, yet that finishes the nail: it counts as treated
  // before the steady rate alone would reach 1.
  stroke(first, {{{0, 0.6f}, 1.3f}});
  run(2);
  EXPECT_EQ(counting->m_idProblem, 1);
  EXPECT_TRUE(g->object().activeSelf());
  EXPECT_EQ(counting->leaving, 0);

  // Both tools finish; both fly back and tell the level, one after the other.
  stroke(g, {{{0.5f, 0}, 1.1f}});
  stroke(f, {{{-0.5f, 0}, 1.3f}});
  run(1.5f);
  EXPECT_EQ(counting->leaving, 1);
  EXPECT_EQ(manager->e_nextLevel, E_Levels::choiseFinger);
  // A click after the request must not restart the leaving routine.
  counting->f_Click();
  EXPECT_EQ(counting->leaving, 1);
}

TEST_F(CareTest, LevelClickMovesOnOnlyWhenTheProblemIsFinished) {
  struct Case {
    const char* name;
    bool spotLeft;       // the problem's tool still has an untreated spot
    int problems;
    // Runs one past the last problem when the level is done: with a single problem the click moves
    // it from 0 to 1 and the leaving starts.
    int wantProblem;     // m_idProblem after the click
    bool wantLeave;
  };
  const Case cases[] = {
      {"untreated spot", true, 1, 0, false},
      {"tool without spots, one problem", false, 1, 1, true},
      {"tool without spots, two problems", false, 2, 1, false},
  };
  for (const Case& c : cases) {
    auto* counting = w.create("Counting")->add<CountingClearHand>();
    manager->a_usedLevel = counting;
    auto* t = tool<C_InstrumentForceps>({1, 0});
    if (c.spotLeft) t->c_target = {nailClear({0, 0})};
    // The same tool goes into every problem. With no spots left the second problem is therefore
    // finished too, and one click must still advance by one only.
    for (int i = 0; i < c.problems; ++i) counting->c_instrument.push_back(S_Instrument{{t}});
    step();
    counting->f_Click();
    step();
    EXPECT_EQ(counting->m_idProblem, c.wantProblem) << c.name;
    EXPECT_EQ(counting->leaving, c.wantLeave ? 1 : 0) << c.name;
    // Routines the manager still runs for this case must not go on into the next one, which shows
    // another level.
    manager->stopAllRoutines();
  }
}

TEST(CareStroke, OneStrokeHasTheSameOutcomeAt30_60And120FramesPerSecond) {
  struct Outcome {
    float partial;  // blob of the spot passed over briefly
    bool treated;   // the spot held on
    int arrows;     // help arrows still shown while held
  };
  auto play = [](float fps) {
    // The test runner does not manage this fixture, so it needs its own TestBody to be created at
    // all, and SetUp and TearDown are called by hand. dt is set first so that SetUp already sees
    // the frame length.
    struct Run : CareTest {
      void TestBody() override {}
    } f;
    f.dt = 1 / fps;
    f.SetUp();
    auto* c = f.tool<C_InstrumentDirty>({-1, 0});
    C_TargetDirty* a = f.dirt({0, 0});
    C_TargetDirty* b = f.dirt({0.6f, 0});
    c->c_target = {a, b};
    f.popIn({c});
    // The path spends 0.2 s beside the spots, 0.55 s on the first and 1.3 s on the second. At 1
    // per second the first stops at 0.55 and the second is finished.
    f.stroke(c, {{{-0.4f, 0}, 0.2f}, {{0, 0}, 0.55f}, {{0.6f, 0}, 1.3f}});
    Outcome o{a->mt_gel->transform().localScale().x, b->m_used, 0};
    f.TearDown();
    return o;
  };
  Outcome at30 = play(30), at60 = play(60), at120 = play(120);
  for (const Outcome& o : {at60, at120}) {
    // One frame at 30 per second, the coarsest rate, is worth 1/30 of progress, so the results may
    // differ by that much.
    EXPECT_NEAR(o.partial, at30.partial, 1 / 30.f);
    EXPECT_EQ(o.treated, at30.treated);
  }
  EXPECT_NEAR(at30.partial, 0.55f, 1 / 30.f);
  EXPECT_TRUE(at30.treated);
}

TEST_F(CareTest, NailClearBarShowsOnlyWhileTheToolIsHeldAndNeverOnceTreated) {
  auto* f = tool<C_InstrumentForceps>({-1, 0});
  f->m_offsetDrag = {0, 0.1f};
  C_TargetNailClear* spot = nailClear({0.5f, 0});
  f->c_target = {spot};
  popIn({f});
  auto barShown = [&] { return spot->c_progress->object().activeSelf(); };
  EXPECT_FALSE(barShown());
  stroke(f, {{{0.5f, 0}, 0.5f}}, false);
  EXPECT_TRUE(barShown());
  EXPECT_NEAR(spot->c_progress->ms_progress->size.x, 0.3f, 0.02f);
  f->f_Up({0.5f, 0});
  run(0.5f);
  EXPECT_FALSE(barShown());
  stroke(f, {{{0.5f, 0}, 0.05f}}, false);
  EXPECT_NEAR(spot->c_progress->ms_progress->size.x, 0.33f, 0.02f);  // shown again where it was
  // The holds add up to 1.35 s, which is 0.81 at 0.6 per second, yet the progress must read
  // exactly 1: finishing the spot fills the rest.
  stroke(f, {{{0.5f, 0}, 0.8f}});
  EXPECT_TRUE(spot->m_used);
  EXPECT_FLOAT_EQ(spot->m_progress, 1);
  run(0.6f);
  EXPECT_FALSE(barShown());
  // Picking the tool up again must not bring back the bar of a treated spot.
  f->f_Down({-1, 0});
  run(0.5f);
  EXPECT_FALSE(barShown());
}

TEST_F(CareTest, HelpArrowsPointAtUntreatedSpotsUntilTheToolWorks) {
  auto* c = tool<C_InstrumentDirty>({-1, 0});
  C_TargetDirty* a = dirt({0, 0});
  C_TargetDirty* b = dirt({0.6f, 0.3f});
  a->m_used = true;
  c->c_target = {a, b};
  popIn({c});
  a->m_used = true;
  c->f_Down({-1, 0});
  // The whole list is compared, so the treated spot must be absent and the other one listed once.
  EXPECT_EQ(help->l_usedTargetArrow, (std::vector<eng::Object*>{&b->object()}));
  EXPECT_TRUE(help->mt_arrow[0]->activeSelf());
  c->f_Drag({0.6f, 0.3f});
  EXPECT_FALSE(help->mt_arrow[0]->activeSelf());
}

// Client 7 has no entry in a list of one picture, so the spot must keep the sprite it had. The
// second f_Init meets the same gap and must not log it again.
TEST_F(CareTest, AClientWithoutASpotPictureKeepsThePictureAndIsLoggedOnce) {
  auto* model = w.create("Model")->add<C_CharacterController>();
  model->f_Init();
  model->m_idCharacter = 7;
  C_TargetDirty* d = dirt({0, 0});
  auto pic = eng::Sprite::make(eng::Texture::create(2, 2), 100);
  d->ms_sr->sprite = pic;
  d->ms_sprite = {eng::Sprite::make(eng::Texture::create(2, 2), 100)};
  d->f_Init();
  d->f_Init();
  EXPECT_EQ(d->ms_sr->sprite, pic);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("no picture for client 7") != std::string::npos; }),
            1);
}

TEST_F(CareTest, TheOldGelFadesByItselfOnceDissolved) {
  auto* t = tool<C_InstrumentGel>({-1, 0});
  t->mt_tubik = w.create("Tube", t->mt_trans);
  C_TragetGel* g = gel({0.5f, 0});
  t->c_target = {g};
  popIn({t});
  stroke(t, {{{0.5f, 0}, 1.1f}});
  EXPECT_TRUE(g->m_used);
  EXPECT_FALSE(g->ms_sr->enabled());
  run(1.5f);
  // The gel loses 0.3 alpha per second, so 1.5 s leaves 0.55. The tolerance also takes in the 0.1
  // s the tool was held past the finish, worth 0.03. A full fade takes about 3.3 s, which the next
  // run completes.
  EXPECT_NEAR(g->ms_srGel->color.a, 1 - 0.3f * 1.5f, 0.05f);
  run(2.5f);
  EXPECT_EQ(g->ms_srGel->color.a, 0);
  EXPECT_EQ(g->mt_gel->transform().localScale().x, 0);
}

}  // namespace
