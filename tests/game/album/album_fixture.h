#pragma once
// The whole game scene on a data folder of its own, for the photo and the album: real photo files,
// the settings store in that folder, and a restart that builds the game again on both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/album/c_button_albom.h"
#include "game/album/c_mg_albom.h"
#include "game/album/c_photo.h"
#include "game/album/c_scroll_albom.h"
#include "game/album/c_scroll_buttom_frame_albom.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/styling/c_mg_choise_finger.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/render/texture.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"

namespace albumtest {

using namespace salon;

class AlbumFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("ns_album_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::setDataDir(dir.string());
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      if (l == eng::LogLevel::error && s.rfind("C_MG_Albom", 0) == 0) errors.push_back(s);
    });
    start();
  }
  void TearDown() override {
    w.reset();
    eng::input().reset();
    eng::setLogSink({});
    std::filesystem::remove_all(dir);
  }
  // A run of the game on the data folder: the settings store is read from its file again.
  void start() {
    w.reset();
    svc.reset();  // a double clears the service hooks when it goes
    svc = std::make_unique<salon::testing::ServiceDouble>();
    eng::app::setScreenSize(width, height);
    eng::openSettings((dir / "settings.dat").string());
    eng::input().reset();
    w = std::make_unique<eng::World>();
    w->setFixedDt(0.02f);
    w->onInput = [this] { eng::input().beginFrame(w->time().frame()); };
    svc->created = true;
    scenes::buildGame(*w);
    w->frame(0.02f);
    albom = C_MG_Albom::_get;
    photo = C_Photo::_get;
    ASSERT_TRUE(albom && photo);
  }
  void run(float s) {
    for (int i = 0; i < int(s / 0.02f + 0.5f); ++i) w->frame(0.02f);
  }
  bool unlocked() { return C_TouchController::_get->m_clik && C_TouchController::_get->m_isWork; }
  // Shows a level and waits until it takes touches.
  void open(E_Levels level, float extra = 1) {
    C_GameManenger::f_ChoiseLevel(level);
    for (int i = 0; i < 500; ++i) {
      if (unlocked() && C_GameManenger::_get->a_usedLevel == C_GameManenger::_get->a_levels[size_t(level)]) break;
      w->frame(0.02f);
    }
    ASSERT_EQ(C_GameManenger::_get->a_usedLevel, C_GameManenger::_get->a_levels[size_t(level)]);
    run(extra);
  }

  // A small PNG whose first pixel tells photos apart.
  static std::string png(uint8_t tag) {
    auto t = eng::Texture::create(6, 4);
    t->fill({tag, 40, 90, 255});
    return *t->encodePng();
  }
  std::string slotFile(int i) const { return (dir / ("Image_" + std::to_string(i))).string(); }
  bool has(int i) const { return std::filesystem::exists(slotFile(i)); }
  std::string bytes(int i) const {
    std::ifstream in(slotFile(i), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(int i, const std::string& b) const { std::ofstream(slotFile(i), std::ios::binary) << b; }
  int photoFiles() const {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) n += e.path().filename().string().rfind("Image_", 0) == 0;
    return n;
  }
  int shownThumbnails() const {
    int n = 0;
    for (C_ScrollButtomFrameAlbom* t : albom->c_scrollButton) n += t->object().activeSelf();
    return n;
  }

  int width = 640, height = 360;
  std::filesystem::path dir;
  std::vector<std::string> errors;
  std::unique_ptr<salon::testing::ServiceDouble> svc;
  std::unique_ptr<eng::World> w;
  C_MG_Albom* albom = nullptr;
  C_Photo* photo = nullptr;
};

}  // namespace albumtest
