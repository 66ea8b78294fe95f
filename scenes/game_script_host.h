#pragma once
// Runs an automation script against the game scene: taps and drags go through the platform's input
// path (as mouse events, finger 0), objects are found by their scene paths.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/script.h"

namespace eng {
class Object;
class World;
class Texture;
}  // namespace eng

namespace scenes {

class GameScriptHost : public eng::ScriptHost {
 public:
  void touch(eng::TouchPhase phase, eng::Vec2 screenPixel) override;
  std::optional<eng::Vec2> screenPoint(const std::string& objectPath) override;
  std::optional<eng::Vec2> screenPoint(const std::string& objectPath, eng::Vec2 worldOffset) override;
  bool visible(const std::string& objectPath) override;
  bool screenshot(const std::string& path) override;
  bool dump(const std::string& path) override;
  std::string level() override;
  bool inputUnlocked() override;
  bool goLevel(const std::string& name) override;
  std::optional<int> count(const std::string& path) override;
  std::optional<int> setting(const std::string& key) override;
  bool fileExists(const std::string& name) override;

  // The JSON written by dump: the shown level, the HUD buttons shown, whether input is locked, and
  // every active touch area with its object path and screen rectangle.
  std::string dumpJson() override;
  // Screenshots are taken once the frame has been drawn.
  bool writePendingShots() override;

 private:
  std::vector<std::string> pendingShots_;
};

// An active touch area (box collider) of the shown scene, with its rectangle in screen pixels.
struct TouchArea {
  eng::Object* object;
  float x, y, w, h;  // top left corner and size
};
std::vector<TouchArea> touchAreas();

// Loads --script FILE and runs it each frame; the run ends with exit code 1 when the script fails.
// Returns false with a message when the file cannot be read or parsed.
bool installScript(eng::World& world, const std::string& path, std::string& error);
// Exit code of the script run, asked when the run has ended: 0, or 1 when it failed or when the run
// ended before its last command had run to its end (logged with that command's line).
int scriptExitCode();
// A --script is loaded and has neither finished nor failed.
bool scriptRunning();

}  // namespace scenes
