/*
 * Drives the service layer's quit, rate and settings dialogs through a simulated game and checks
 * texts, layout, callbacks and stored settings. Each test first calls start(), which brings the
 * service up; the settings tests then go through open() and mostly answerGate() before they touch
 * a frame. Input goes in as taps at a position or as button clicks, and frames(n) then moves time
 * on by 0.1 s a frame so that fades and press animations can end. Results come back through
 * callbacks that append to vectors, so a test can check order and count as well as content.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/app/app.h"
#include "platform/core/random.h"
#include "platform/io/settings.h"
#include "scenes/service_object.h"
#include "service/core/seams.h"
#include "service/core/thread_timer.h"
#include "service/settings/frame_legal.h"
#include "service/settings/frame_parent_control.h"
#include "service/settings/frame_settings_language.h"
#include "service/settings/frames.h"
#include "service/settings/locales.h"
#include "service/settings/settings_seams.h"
#include "service/ui/button_dialog.h"
#include "service/ui/layout_app_quit.h"
#include "service/ui/layout_rate_app.h"
#include "service/ui/layout_settings.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;
using namespace Tarn::SDK::UI;

namespace {

// Base for the dialog tests. The ASSERT macros in its void helpers leave just the helper when they
// fail, so the test body still runs on after a failed start() or press().
class DialogsTest : public svc_test::ServiceTest {
 protected:
  // The service layer as the game starts it, laid out for the given orientation.
  void start(int orientation = _LANDSCAPE_LEFT) {
    // Orientation and screen size are set before the service is created, because the expected font
    // sizes further down depend on them.
    eng::app::setOrientation(orientation);
    if (orientation == _PORTRAIT) eng::app::setScreenSize(720, 1280);
    // Collects the reported session lengths in place of a network call. Like the Create callback
    // it captures this, so it writes into the fixture's vectors.
    Seams::net().sendSessionTime = [this](int seconds) { sessionTimes.push_back(seconds); };
    ConnectDialogSeams();
    scenes::registerService(*world);
    TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
    // Creation does not finish inside Create: the client id has to be answered and a few frames
    // must run before the single _INSTA result is there.
    answerClientId();
    frames(3);
    ASSERT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
  }
  void TearDown() override {
    // The openers set by tests capture a local vector by reference, which is gone by now, so the
    // opener is cleared before anything else is torn down.
    eng::app::setUrlOpener({});
    ServiceTest::TearDown();
    Locales::Destroy();
  }

  // A tap on an overlay button as the layouts deliver it.
  void tapDialog(eng::Object& button) {
    ASSERT_TRUE(button.activeInHierarchy()) << button.path();
    // The tap is given as a position, not as an object, so Layouts itself has to find the button
    // there. An inactive button is ruled out first because it could not be what the tap hits.
    Layouts::Instance()->OnTap(button.transform().position().xy());
  }
  // A press on a settings button: its animation, then the frame's handler.
  void press(AButtonSetting* b, IAView* frame) {
    ASSERT_NE(b, nullptr);
    // The click does not reach OnClick at once but after the press animation; the five frames (0.5
    // s) give it time to end. Tests that check the moment before call Click themselves.
    b->Click([frame](AButton* x) { frame->OnClick(x); });
    frames(5);
  }

  // Every result the Create callback delivers; start() demands exactly one.
  std::vector<ETarnResult> results;
  // Whole seconds, one entry for each session report sent.
  std::vector<int> sessionTimes;
};

// The service language stays at 15 throughout while the device language changes, so a title that
// followed the service would be the same in all five cases.
TEST_F(DialogsTest, QuitTextsFollowTheDeviceLanguageNotTheServiceLanguage) {
  struct Case {
    int device;
    const char* title1;
    const char* next;
    bool rtl;
  } cases[] = {
      {27, "Wyjdź z gry.", "v", false},
      {1, "الخروج من اللعبة.", "استمر", true},
      {17, "צא מהמשחק.", "\xD7\x9C\xD6\xB0\xD7\x94\xD6\xB7\xD7\x9E\xD7\xA9\xD7\x81\xD6\xB4\xD7\x99\xD7\x9A", true},
      {40, "退出游戏.", "继续", false},
      {43, "Exit the game.", "Continue", false},
  };
  // Stored before start(), so the service comes up with 15 as its language, which the assertion
  // after start() confirms.
  eng::settings().setInt(Locales::mk_language, 15);
  start();
  ASSERT_EQ(TarnCenter::This()->GetLanguage(), 15);
  TarnCenter::This()->AppQuitTry([](EButtonResponse) {});
  LayoutAppQuit* q = LayoutAppQuit::This();
  ASSERT_NE(q, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    eng::app::setSystemLanguage(c.device);
    // The argument is 15 in every round; the call is there to make the layout set its texts again
    // after the device language has changed.
    q->SetLanguage(15);
    EXPECT_EQ(q->mh_textTitle1->text(), c.title1);
    EXPECT_EQ(q->mh_textButContinue->text(), c.next);
    EXPECT_EQ(q->mh_textTitle1->anchor, c.rtl ? eng::TextAnchor::middleRight : eng::TextAnchor::middleLeft);
    // The panel is centred on its own origin, so its edges lie half a width to either side. A
    // right-to-left line therefore starts at a positive x and a left-to-right line at a negative
    // one.
    float panelRight = q->mh_spRenBg->size.x / 2, panelLeft = -panelRight;
    float x = q->mh_textTitle1->transform().localPosition().x;
    EXPECT_TRUE(c.rtl ? x > 0 : x < 0) << "the line starts at the reading side";
    // Nothing runs out of the panel.
    for (eng::TextMesh* t : {q->mh_textTitle1, q->mh_textTitle2}) {
      float w = t->measure().x;
      // A right-anchored text grows leftwards from its x, a left-anchored one rightwards. With x =
      // 1 and w = 1.5 a right-to-left line covers -0.5 to 1.
      float left = c.rtl ? t->transform().localPosition().x - w : t->transform().localPosition().x;
      EXPECT_GE(left, panelLeft) << t->text();
      // The small allowance absorbs float rounding when a line ends exactly at the edge.
      EXPECT_LE(left + w, panelRight + 1e-4f) << t->text();
    }
  }
}

TEST_F(DialogsTest, TheQuestionShrinksOnlyWhenItsWidestWordOverfillsThePanel) {
  start(_PORTRAIT);
  TarnCenter::This()->AppQuitTry([](EButtonResponse) {});
  LayoutAppQuit* q = LayoutAppQuit::This();
  // Short words fit, so the requested size 40 must come back unchanged.
  q->mh_textTitle2->setText("Short ?");
  q->SetSizetitle2(40);
  EXPECT_EQ(q->mh_textTitle2->fontSize, 40);
  // The text has no spaces and so counts as one very wide word that wrapping cannot break up.
  q->mh_textTitle2->setText("คุณต้องการออกไปข้างนอกจริงๆเหรอคุณต้องการออกไปข้างนอกจริงๆเหรอ");
  q->SetSizetitle2(40);
  float w = Layouts::This()->GetTextMeshWidth(*q->mh_textTitle2);
  EXPECT_LT(q->mh_textTitle2->fontSize, 40);
  // The bound is 0.8 x 0.8 x 1.05 = 0.672, so a width w of up to 0.336 passes. The 1.05 leaves 5
  // percent of slack, as the size is scaled once and not searched for.
  EXPECT_LE(2 * w, 0.8f * 0.8f * 1.05f) << "one proportional shrink brings it inside";
}

TEST_F(DialogsTest, QuitAnswersLaterOrYesAndYesEndsTheSession) {
  start();
  std::vector<EButtonResponse> answers;
  // Asks the quit question the way a game would: the dialog just reports the answer, and the
  // callback itself calls AppQuit on _YES. Nothing quits without that call.
  auto quitTry = [&] {
    TarnCenter::This()->AppQuitTry([&](EButtonResponse r) {
      answers.push_back(r);
      if (r == EButtonResponse::_YES) TarnCenter::This()->AppQuit();
    });
  };
  quitTry();
  LayoutAppQuit* q = LayoutAppQuit::This();
  // The full-screen collider goes on and off together with the dialog, so it must be enabled while
  // the question is open and released after the answer.
  auto* blocker = ColliderForMainCameraGames::Instance();
  EXPECT_TRUE(q->object().activeSelf());
  EXPECT_TRUE(blocker->mh_colliderFullScreen_2D->enabled());
  tapDialog(q->mh_textButContinue->object());
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
  EXPECT_FALSE(q->object().activeSelf());
  EXPECT_FALSE(blocker->mh_colliderFullScreen_2D->enabled());
  EXPECT_FALSE(eng::app::quitRequested());

  frames(25);  // 2.5 s of play
  quitTry();
  tapDialog(q->mh_textButAppQuit->object());
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], EButtonResponse::_YES);
  EXPECT_TRUE(eng::app::quitRequested());
  ASSERT_EQ(sessionTimes.size(), 1u);
  // The 25 frames alone make 2.5 s, which is 2 in whole seconds. The frames run by start() may
  // count too, hence a lower bound and not an exact value.
  EXPECT_GE(sessionTimes[0], 2);
  EXPECT_FALSE(ThreadTimer::This()->m_isRun) << "the session timer stopped";
  EXPECT_EQ(plugin->count("AppQuit"), 1);
}

// The answers are stored as a name plus the numeric response, so one vector shows both which
// callback ran and what it got.
TEST_F(DialogsTest, ASecondRateRequestWhileOneIsOpenIsRefused) {
  start();
  std::vector<std::string> answers;
  ASSERT_TRUE(TarnCenter::This()->RateApp([&](EButtonResponse r) { answers.push_back("first" + std::to_string(int(r))); }));
  LayoutRateApp* r = LayoutRateApp::This();
  EXPECT_TRUE(ThreadTimer::This()->m_isAppPause) << "the session timer pauses while the dialog is open";
  EXPECT_FALSE(TarnCenter::This()->RateApp([&](EButtonResponse) { answers.push_back("second"); }));
  tapDialog(r->mh_spRenBG->object());
  // Comparing the whole vector also proves that the refused request's callback was dropped and not
  // queued behind the first.
  EXPECT_EQ(answers, std::vector<std::string>{"first0"});
  EXPECT_FALSE(ThreadTimer::This()->m_isAppPause);
  EXPECT_FALSE(r->object().activeSelf());
  // Once the first request is answered the dialog is free again, so a new request is accepted and
  // gets its own callback.
  ASSERT_TRUE(TarnCenter::This()->RateApp([&](EButtonResponse x) { answers.push_back("third" + std::to_string(int(x))); }));
  tapDialog(r->mh_spRenClose->object());
  EXPECT_EQ(answers.back(), "third2") << "the close button answers later";
}

TEST_F(DialogsTest, RateTitleFollowsTheServiceLanguageAndTheLanguageButtonWraps) {
  eng::settings().setInt(Locales::mk_language, 30);
  start();
  TarnCenter::This()->RateApp([](EButtonResponse) {});
  LayoutRateApp* r = LayoutRateApp::This();
  EXPECT_EQ(r->mh_textTitle->text(), "Оценить сейчас!");
  EXPECT_EQ(r->mh_textTitle->fontSize, 110) << "landscape size 0.22 x 500";
  // 41 is the last language index: the tap on the title steps past it and must land on 0, not on
  // 42. Index 0 is the one logged as Afrikaans.
  r->m_systemLanguage = 41;
  tapDialog(r->mh_spRenTitle->object());
  EXPECT_EQ(r->m_systemLanguage, 0);
  EXPECT_EQ(r->mh_textTitle->text(), "Beoordeel nou!");
  EXPECT_TRUE(logged("SystemLanguage Set = Afrikaans"));
  ASSERT_EQ(r->mhl_spRenStars.size(), 5u);
  for (auto* star : r->mhl_spRenStars) EXPECT_NE(star->sprite, nullptr);
}

// The settings screen, opened through the service with its two callbacks.
class SettingsScreenTest : public DialogsTest {
 protected:
  // Opens the screen and waits for the parental gate. The first callback gets false when the
  // screen opens and true when it closes; the second reports the end of the closing fade. It takes
  // 3 s for the fades and the gate to appear, then 1.5 s more until the gate stops being paused.
  // Answers given before that would not count.
  void open() {
    TarnCenter::This()->LoadScenaSetting([this](bool s) { events.push_back(s ? "closed" : "open"); },
                                         [this] { events.push_back("finish"); });
    settings = LayoutSettings::This();
    ASSERT_NE(settings, nullptr);
    frames(30);
    gate = FrameParentControl::This();
    ASSERT_TRUE(gate && gate->object().activeInHierarchy());
    frames(15);
    ASSERT_FALSE(gate->isPause()) << "the gate takes answers";
  }
  // The right button is looked up at the time of the call, so this also works after a wrong
  // answer. The 3 s let the gate give way to the settings frame.
  void answerGate() {
    press(gate->AnswerButton(), gate);
    frames(30);
  }
  // Needs settings to be set, so it may be called after open() or after a test has assigned the
  // field itself.
  FrameSettings* settingsFrame() { return settings->mc_frames->mc_frameSettings; }
  bool fading() { return Fader::Instance()->object().activeSelf(); }

  // Both pointers are looked up and not owned; they stay null until open() or the test fills them.
  LayoutSettings* settings = nullptr;
  FrameParentControl* gate = nullptr;
  // The callbacks in the order they came: a full run reads open, closed, finish.
  std::vector<std::string> events;
};

TEST_F(SettingsScreenTest, OpeningAndClosingCallBackAtTheBlackMomentsAndFinishWhenClear) {
  start();
  // Loads the screen directly and not through open(), because the checks must fall between the
  // frames that open() would run in one go.
  TarnCenter::This()->LoadScenaSetting([this](bool s) { events.push_back(s ? "closed" : "open"); },
                                       [this] { events.push_back("finish"); });
  EXPECT_TRUE(events.empty()) << "not before the screen is black";
  // Seven frames are 0.7 s, just short of the 0.81 s fade; five more make 1.2 s, safely past it.
  // Closing below is timed the same way.
  frames(7);
  EXPECT_TRUE(events.empty()) << "the fade takes about 0.81 s";
  EXPECT_FALSE(LayoutSettings::This()->object().activeSelf());
  frames(5);
  EXPECT_EQ(events, std::vector<std::string>{"open"});
  EXPECT_TRUE(LayoutSettings::This()->object().activeSelf());
  settings = LayoutSettings::This();
  frames(30);
  gate = FrameParentControl::This();
  frames(15);
  answerGate();
  EXPECT_TRUE(settingsFrame()->object().activeInHierarchy());
  settings->Hide();
  frames(7);
  EXPECT_EQ(events, (std::vector<std::string>{"open"}));
  frames(5);
  EXPECT_EQ(events, (std::vector<std::string>{"open", "closed"}));
  EXPECT_FALSE(settings->object().activeSelf());
  EXPECT_TRUE(ColliderForMainCameraGames::Instance()->mh_colliderFullScreen_2D->enabled()) << "until clear";
  // The closing callback comes while the screen is still black; finish follows when the picture is
  // clear, and input stays blocked until then.
  frames(12);
  EXPECT_EQ(events, (std::vector<std::string>{"open", "closed", "finish"}));
  EXPECT_FALSE(fading());
  EXPECT_FALSE(ColliderForMainCameraGames::Instance()->mh_colliderFullScreen_2D->enabled());
}

TEST_F(SettingsScreenTest, GateQuestionsHaveDistinctAddendsAndExactlyOneRightButton) {
  start();
  open();
  for (uint64_t seed = 0; seed < 200; ++seed) {
    // A fixed seed for each round makes a failing question repeatable, and the messages name the
    // seed.
    eng::random::seed(seed);
    gate->InitLocal();
    int a = std::stoi(gate->mh_textNumber_1->text()), b = std::stoi(gate->mh_textNumber_2->text());
    ASSERT_GE(gate->m_rndAnswer, 5);
    ASSERT_LE(gate->m_rndAnswer, 9);
    ASSERT_EQ(a + b, gate->m_rndAnswer);
    // Equal addends could occur for the even answers: for 6 the pair 2 + 4 may be shown, but 3 + 3
    // may not.
    ASSERT_NE(a, b) << "seed " << seed;
    ASSERT_GE(a, 0);
    std::set<int> shown;
    int right = 0;
    for (auto* button : gate->ml_butFrameParentControl) {
      shown.insert(button->number());
      // The comparison adds 1 for each match. The set above drops repeated numbers, so equal sizes
      // mean that all buttons differ.
      right += button->number() == gate->m_rndAnswer;
    }
    ASSERT_EQ(shown.size(), gate->ml_butFrameParentControl.size()) << "seed " << seed;
    ASSERT_EQ(right, 1);
  }
}

TEST_F(SettingsScreenTest, AWrongAnswerAsksAgainAndTheRightOneOpensTheSettings) {
  start();
  open();
  ButtonFrameParentControl* wrong = nullptr;
  for (auto* b : gate->ml_butFrameParentControl)
    if (b->number() != gate->m_rndAnswer) wrong = b;
  press(wrong, gate);
  // The right answer is given here on purpose: if it were taken during the shake, the settings
  // frame would open and the checks below would fail.
  gate->OnAnswer(gate->m_rndAnswer);  // during the shake: ignored
  frames(12);
  EXPECT_TRUE(gate->object().activeInHierarchy());
  EXPECT_EQ(gate->mh_textNumber_answer->text(), "?");
  EXPECT_FALSE(settingsFrame()->object().activeInHierarchy());
  answerGate();
  EXPECT_TRUE(settingsFrame()->object().activeInHierarchy());
  EXPECT_FALSE(gate->object().activeInHierarchy());
  EXPECT_EQ(events, std::vector<std::string>{"open"});
}

TEST_F(SettingsScreenTest, TheGateCloseButtonLeavesTheSettingsScreen) {
  start();
  open();
  press(gate->mc_butBack, gate);
  // Four seconds cover the fade to black and the fade back, so all three events have arrived.
  frames(40);
  EXPECT_EQ(gate->mh_textNumber_answer->text(), "-99");
  EXPECT_EQ(events, (std::vector<std::string>{"open", "closed", "finish"}));
  EXPECT_FALSE(settings->object().activeSelf());
}

TEST_F(SettingsScreenTest, TheMusicSwitchStoresItsKeyAtTheEndOfItsAnimation) {
  start();
  open();
  answerGate();
  ButtonSettingSwitch* music = settingsFrame()->mc_butMusic;
  ASSERT_TRUE(music->m_status);
  music->Click([](AButton*) {});
  // If this press counted, the switch would end up where it began and the checks for false below
  // would fail.
  music->Click([](AButton*) {});  // a second press while it moves is ignored
  EXPECT_TRUE(TarnCenter::This()->GetMusic()) << "not before the animation ends";
  frames(3);
  EXPECT_FALSE(music->m_status);
  // The key holds 1 when music is off, the reverse of what GetMusic returns. The default of -1
  // tells a stored value from a missing one.
  EXPECT_EQ(eng::settings().getInt(TarnCenter::mk_music, -1), 1);
  EXPECT_FALSE(TarnCenter::This()->GetMusic());
  EXPECT_TRUE(TarnCenter::This()->GetSound());
}

TEST_F(SettingsScreenTest, ARowPressedTwiceQuicklyReportsOneClickAfterItsAnimation) {
  std::vector<std::string> opened;
  eng::app::setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  start();
  open();
  EXPECT_TRUE(opened.empty());
  answerGate();
  FrameSettings* f = settingsFrame();
  ButtonSetting* more = f->mmh_buttons[1];
  // Fixes which row index 1 is, so a changed row order fails here and not at the address check.
  ASSERT_EQ(more->eButton(), EButtonSettings::_MORE_GAMES);
  more->Click([f](AButton* b) { f->OnClick(b); });
  more->Click([f](AButton* b) { f->OnClick(b); });
  EXPECT_TRUE(opened.empty()) << "not before the press animation ends";
  frames(5);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://search?q=pub:Tarn");
  EXPECT_EQ(more->transform().localScale().x, 1.f) << "the press bump ends where it started";
}

TEST_F(SettingsScreenTest, OneLanguageDisablesTheLanguageRow) {
  start();
  // The locales are replaced before open(), so the screen opens with a single language: one
  // column, 10, and one flag to match.
  Locales::Destroy();
  Locales::Source one;
  one.table = [] { return std::string("\t\t10\r\nsettings\r\n\tlanguage\tLanguage\r\n"); };
  one.flags = [] { return std::vector<std::pair<std::string, eng::SpritePtr>>{{"10_en", std::make_shared<eng::Sprite>()}}; };
  Locales::Create(one);
  open();
  answerGate();
  ButtonSetting* row = settingsFrame()->mmh_buttons[0];
  ASSERT_EQ(row->eButton(), EButtonSettings::_LANGUAGE);
  EXPECT_EQ(row->yImageWithBox().spRen()->color, Layouts::This()->GetButtonColorDisabled());
  // The disabled row is still pressed in the usual way; what matters is that the language choice
  // stays closed.
  press(row, settingsFrame());
  EXPECT_FALSE(settingsFrame()->mc_frameSettingsLanguage->object().activeSelf());
}

TEST_F(SettingsScreenTest, ChoosingALanguageAndClosingTheChoiceRelabelsEveryView) {
  start();
  open();
  answerGate();
  FrameSettings* f = settingsFrame();
  press(f->mmh_buttons[0], f);
  FrameSettingsLanguage* choice = f->mc_frameSettingsLanguage;
  ASSERT_TRUE(choice->object().activeInHierarchy());
  frames(10);
  ButtonSettingsLanguage* german = nullptr;
  // Picks the button by language id, as its place in the list depends on the order of the flags.
  for (auto* b : choice->ml_buttonSetingLanguageItems)
    if (b->languageID() == 15) german = b;
  ASSERT_NE(german, nullptr);
  ASSERT_EQ(choice->ml_buttonSetingLanguageItems.size(), 5u);
  press(german, choice);
  EXPECT_EQ(eng::settings().getInt(Locales::mk_language, -1), 15) << "stored at once";
  EXPECT_EQ(choice->mh_textTitle->text(), "Sprache wählen");
  EXPECT_EQ(settings->ml_buttonFrame[0]->textName()->text(), "Settings") << "the others wait for the close";
  // Leaving the choice is what relabels the other views. Until then they keep the old language
  // although the new one is already stored.
  press(dynamic_cast<AButtonSetting*>(choice->mh_transButBack->get<ButtonSetting>()), choice);
  frames(10);
  EXPECT_EQ(settings->ml_buttonFrame[0]->textName()->text(), "Einstellungen");
  EXPECT_EQ(settings->ml_buttonFrame[1]->textName()->text(), "Rechtliches");
  EXPECT_EQ(f->mmh_buttons[1]->mh_text->text(), "Mehr Spiele");
  EXPECT_EQ(f->mc_butMusic->mh_text->text(), "Musik:");
  EXPECT_EQ(gate->mh_textTitle1->text(), "Für Eltern");
  EXPECT_FALSE(choice->object().activeSelf());
  EXPECT_TRUE(f->enabled()) << "the settings frame takes presses again";
  // The tabs were spaced again for the longer words.
  float x0 = settings->ml_buttonFrame[0]->transform().localPosition().x;
  float x1 = settings->ml_buttonFrame[1]->transform().localPosition().x;
  // The second tab starts one label width plus a gap of 0.055 after the first, measured with the
  // new word.
  EXPECT_NEAR(x1 - x0, Layouts::This()->GetTextMeshWidth(*settings->ml_buttonFrame[0]->textName()) + 0.055f, 1e-4f);
  EXPECT_EQ(TarnCenter::This()->GetLanguage(), 15);
}

TEST_F(SettingsScreenTest, LegalLinksOpenTheSiteWithTheDocumentPathThroughTheSafeOpener) {
  std::vector<std::string> opened;
  eng::app::setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  start();
  open();
  answerGate();
  press(settings->ml_buttonFrame[1], settingsFrame());
  FrameLegal* legal = settings->mc_frames->mc_frameLegal;
  ASSERT_TRUE(legal->object().activeInHierarchy());
  struct Case {
    size_t row;
    const char* path;
  } cases[] = {{1, "/terms"}, {0, "/policy"}};
  for (const Case& c : cases) {
    press(legal->mmh_buttons[c.row], legal);
    FrameLegalDetails* page = legal->mc_frameLegalDetails;
    ASSERT_TRUE(page->object().activeInHierarchy());
    frames(10);
    EXPECT_FALSE(page->mh_textBody->text().empty());
    // Calls the handler directly, without the press animation, so the opener has been called by
    // the next line.
    page->OnClick(page->mh_transBodyLink->get<ButtonSetting>());
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), TarnCenter::This()->urlYourSite() + c.path);
    // The page is closed again so that the next case starts from the legal list.
    press(page->mc_butBack, page);
    frames(10);
    EXPECT_FALSE(page->object().activeSelf());
  }
  // A site address that is not a web address is never handed to the opener.
  TarnCenter::Instance()->m_urlYourSite = "javascript:alert(1)";
  press(legal->mmh_buttons[0], legal);
  frames(10);
  // The vector still holds the addresses from the loop, so the count is compared and not
  // emptiness.
  size_t before = opened.size();
  legal->mc_frameLegalDetails->OnClick(legal->mc_frameLegalDetails->mh_transBodyLink->get<ButtonSetting>());
  EXPECT_EQ(opened.size(), before);
}

TEST_F(SettingsScreenTest, ThePageScrollsOnlyWithinItsDocument) {
  start();
  open();
  answerGate();
  press(settings->ml_buttonFrame[1], settingsFrame());
  FrameLegal* legal = settings->mc_frames->mc_frameLegal;
  press(legal->mmh_buttons[0], legal);
  frames(10);
  FrameLegalDetails* page = legal->mc_frameLegalDetails;
  Scroll* scroll = page->mh_boxColliderScroll->object().get<Scroll>();
  auto contentY = [&] { return scroll->mh_transScroll->transform().localPosition().y; };
  EXPECT_FLOAT_EQ(contentY(), 2);
  // A drag has to begin with Down before Moving has a position to measure from.
  scroll->Down(0);
  scroll->Moving(-0.5f);
  EXPECT_FLOAT_EQ(contentY(), 2) << "not below its top";
  for (float y = 0.1f; y < 40; y += 0.1f) scroll->Moving(y);
  float pageY = scroll->mh_transFrameLegalDetails->transform().position().y;
  float linkY = page->mh_transBodyLink->transform().position().y;
  // With the page at y = -1 the link line must end at -0.79 or above and below -0.59: 0.21 is the
  // margin to the limit and 0.2 the allowed overshoot of a single step.
  EXPECT_GE(linkY - 0.21f, pageY) << "the link line stops once it is in view";
  EXPECT_LT(linkY - 0.21f - 0.2f, pageY) << "one step past the limit at most";
  // Without this check a document too short to scroll could pass the two limits above.
  EXPECT_GT(contentY(), 2.5f) << "a long document does scroll";
}

TEST_F(SettingsScreenTest, ProfileAndSupportRowsDoNothing) {
  start();
  open();
  answerGate();
  // The trailing underscore keeps the local name from hiding the fixture's frames().
  Frames* frames_ = settings->mc_frames;
  // The frames are shown directly because the support tab is hidden and offers no press that would
  // lead there.
  frames_->Show(frames_->mc_frameSuport);
  press(frames_->mc_frameSuport->mmh_buttons[0], frames_->mc_frameSuport);
  frames_->Show(frames_->mc_frameProfile);
  press(frames_->mc_frameProfile->mmh_buttons[0], frames_->mc_frameProfile);
  EXPECT_TRUE(frames_->mc_frameProfile->object().activeInHierarchy());
  EXPECT_TRUE(settings->object().activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"open"});
  EXPECT_FALSE(settings->ml_buttonFrame[2]->object().activeSelf()) << "the support tab is never shown";
}

}  // namespace
