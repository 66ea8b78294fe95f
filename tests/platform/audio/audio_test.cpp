// Audio with the dummy driver (a real mixer that plays to nowhere) and with no device at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

using namespace eng;

namespace {

const std::string kData = NS_SOURCE_DIR "/tests/platform/audio/data";

// Opens the mixer with the given driver; the previous device, if any, is closed first.
std::vector<std::string> reopen(const char* driver, bool& opened) {
  audio().close();
  setenv("SDL_AUDIODRIVER", driver, 1);
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, const std::string& s) { lines.push_back(s); });
  opened = audio().open();
  audio().open();  // the second call neither retries nor logs
  setLogSink({});
  audio().setSoundDir(kData);
  return lines;
}

// Polls until cond holds or about two seconds of wall time have passed.
template <class F>
bool eventually(F cond) {
  for (int i = 0; i < 200; ++i) {
    if (cond()) return true;
    SDL_Delay(10);
  }
  return cond();
}

class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    bool opened = false;
    auto lines = reopen("dummy", opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("driver dummy"), std::string::npos) << lines[0];
  }
  void TearDown() override { audio().close(); }
  World w;
};

TEST_F(AudioDevice, ClipsDecodeOnceByName) {
  AudioClipPtr tone = audio().clip("tone");
  ASSERT_TRUE(tone);
  EXPECT_TRUE(tone->chunk());
  EXPECT_NEAR(tone->length(), 0.5f, 0.01f);
  EXPECT_EQ(audio().clip("tone"), tone);
  std::vector<std::string> errors;
  setLogSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::error) errors.push_back(s);
  });
  EXPECT_FALSE(audio().clip("missing"));
  EXPECT_FALSE(audio().clip("missing"));
  EXPECT_FALSE(AudioClip::fromBytes("not a sound", "junk"));
  setLogSink({});
  ASSERT_EQ(errors.size(), 1u);  // one line per missing name
  EXPECT_NE(errors[0].find("missing"), std::string::npos);
}

TEST_F(AudioDevice, SourcePlaysPausesResumesAndStops) {
  auto* src = w.create("src")->add<AudioSource>();
  src->setClip(audio().clip("tone"));
  src->loop = true;
  src->setVolume(0.5f);
  src->play();
  EXPECT_TRUE(src->isPlaying());
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  src->unpause();
  EXPECT_TRUE(src->isPlaying());
  src->pause();
  src->play();  // resumes a paused source
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  src->play();
  src->setClip(audio().clip("blip"));  // a new clip stops the old one
  EXPECT_FALSE(src->isPlaying());
  src->loop = false;
  src->play();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_TRUE(eventually([&] { return !src->isPlaying(); }));  // a 0.1 s clip runs out
  src->setClip(nullptr);
  src->play();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioDevice, SourcesKeepTheirOwnChannels) {
  std::vector<AudioSource*> many;
  for (int i = 0; i < 40; ++i) {  // more than the mixer's first channels
    auto* s = w.create("s")->add<AudioSource>();
    s->setClip(audio().clip("tone"));
    s->loop = true;
    s->play();
    many.push_back(s);
  }
  for (auto* s : many) EXPECT_TRUE(s->isPlaying());
  many[3]->stop();
  EXPECT_FALSE(many[3]->isPlaying());
  EXPECT_TRUE(many[4]->isPlaying());
  // One-shots ride on the source: stop ends them, and they never make the source itself play.
  auto* fx = w.create("fx")->add<AudioSource>();
  fx->playOneShot(audio().clip("tone"));
  EXPECT_FALSE(fx->isPlaying());
  many[5]->object().setActive(false);  // deactivating stops a source
  EXPECT_FALSE(many[5]->isPlaying());
  many[6]->object().destroy();
  w.frame(0);
  EXPECT_TRUE(many[7]->isPlaying());
}

TEST_F(AudioDevice, MusicStreams) {
  MusicTrackPtr t = audio().musicTrack("tone");
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->length(), 0.5f, 0.02f);
  MusicPlayer& m = audio().music();
  m.setVolume(0.3f);
  m.play(t, true);
  EXPECT_TRUE(m.isPlaying());
  m.pause();
  EXPECT_FALSE(m.isPlaying());
  EXPECT_TRUE(m.isPaused());
  m.resume();
  EXPECT_TRUE(m.isPlaying());
  m.stop();
  EXPECT_FALSE(m.isPlaying());
  m.play(audio().musicTrack("blip"), false);
  EXPECT_TRUE(eventually([&] { return !m.isPlaying(); }));
}

TEST_F(AudioDevice, TheSameSoundStartedTwiceInAFramePlaysOnce) {
  w.frame(0);
  AudioClipPtr blip = audio().clip("blip");
  auto* a = w.create("a")->add<AudioSource>();
  auto* b = w.create("b")->add<AudioSource>();
  for (auto* s : {a, b}) s->setClip(blip);
  a->play();
  b->play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying()) << "the repeat joined the copy already playing";
  a->playOneShot(blip);
  EXPECT_EQ(Mix_Playing(-1), 1);
  w.frame(0);
  b->play();
  EXPECT_TRUE(b->isPlaying()) << "a later frame starts a copy of its own";
  EXPECT_EQ(Mix_Playing(-1), 2);
}

// The mixed output, as the disk driver writes it, of one click asked for by three buttons at once.
TEST(AudioMix, AClickStartedThreeTimesInAFrameStaysBelowFullScale) {
  std::string out = ::testing::TempDir() + "ns_mix_" + std::to_string(getpid()) + ".raw";
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  bool opened = false;
  reopen("disk", opened);
  ASSERT_TRUE(opened);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  ASSERT_EQ(format, AUDIO_S16LSB);
  audio().setSoundDir(NS_SOURCE_DIR "/assets/sounds");
  {
    World w;
    w.frame(0);
    AudioClipPtr click = audio().clip("click/click_01");  // peaks at -4 dBFS: three copies would clip
    ASSERT_TRUE(click && click->chunk());
    std::vector<AudioSource*> buttons;
    for (int i = 0; i < 3; ++i) {
      buttons.push_back(w.create("button")->add<AudioSource>());
      buttons.back()->setClip(click);
      buttons.back()->play();
    }
    SDL_Delay(Uint32(click->length() * 1000) + 300);
  }
  audio().close();
  unsetenv("SDL_DISKAUDIOFILE");
  std::string raw;
  if (FILE* f = std::fopen(out.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) raw.append(buf, n);
    std::fclose(f);
  }
  std::remove(out.c_str());
  int peak = 0;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    int v = int16_t(uint16_t(uint8_t(raw[i])) | uint16_t(uint8_t(raw[i + 1])) << 8);
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_GT(peak, 3000) << "the click was heard";
  EXPECT_LT(peak, 32767 * 7 / 10) << "one copy, mixed with headroom: far from clipping";
}

TEST(AudioSilent, EverythingWorksWithoutADevice) {
  bool opened = true;
  auto lines = reopen("nonexistent", opened);
  EXPECT_FALSE(opened);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("running silent"), std::string::npos) << lines[0];
  {
    World w;
    w.setFixedDt(0.1f);
    AudioClipPtr tone = audio().clip("tone");
    ASSERT_TRUE(tone);  // read, not decoded: the length still comes from the file
    EXPECT_FALSE(tone->chunk());
    EXPECT_NEAR(tone->length(), 0.5f, 0.001f);
    auto* src = w.create("src")->add<AudioSource>();
    src->setClip(tone);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    w.frame(0);
    w.frame(0);
    src->pause();  // paused time does not count
    w.frame(0);
    w.frame(0);
    src->unpause();
    w.frame(0);
    w.frame(0);
    EXPECT_TRUE(src->isPlaying());  // 0.4 s played
    w.frame(0);
    EXPECT_FALSE(src->isPlaying());  // 0.5 s: over
    src->loop = true;
    src->play();
    for (int i = 0; i < 20; ++i) w.frame(0);
    EXPECT_TRUE(src->isPlaying());
    src->playOneShot(tone);
    src->playOneShot(nullptr);
    src->setVolume(2);
    EXPECT_EQ(src->volume(), 1);
    src->stop();
    EXPECT_FALSE(src->isPlaying());

    MusicPlayer& m = audio().music();
    m.play(audio().musicTrack("blip"), false);
    EXPECT_TRUE(m.isPlaying());
    w.frame(0);
    w.frame(0);
    EXPECT_FALSE(m.isPlaying());
    m.play(nullptr);
    m.pause();
    m.resume();
    m.stop();
  }
  // The next open tries the device again.
  reopen("dummy", opened);
  EXPECT_TRUE(opened);
  audio().close();
}

}  // namespace
