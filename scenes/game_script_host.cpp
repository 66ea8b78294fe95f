/*
 * Lets scripts and other automation see and drive the running game: it finds objects by path,
 * turns them into screen points, feeds in touches, reads state and saves screenshots. Paths are
 * matched against the world's live object tree, and what is hidden counts as absent. A loaded
 * script advances in the input hook, while screenshots are only queued there and written at the
 * end of the frame. Both hooks share one file-level run, whose exit code records a failure of
 * either.
 */
#include "scenes/game_script_host.h"

#include <SDL.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "service/settings/frame_parent_control.h"
#include "service/ui/layouts.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

namespace UI = Tarn::SDK::UI;

// "@gate.answer" is the parental gate's button with the right number, "@gate.wrong" one with another.
Object* gateButton(bool right) {
  UI::FrameParentControl* gate = UI::FrameParentControl::This();
  if (!gate) return nullptr;
  // The comparison with right serves both names: true takes the button whose number equals the
  // answer, false the first one whose number differs. Empty entries are skipped.
  for (UI::ButtonFrameParentControl* b : gate->ml_butFrameParentControl)
    if (b && (b->number() == gate->m_rndAnswer) == right) return &b->object();
  return nullptr;
}

// A shown object below `o` along the names of `parts` from index i; "*" stands for any one name.
Object* findShownBelow(Object* o, const std::vector<std::string>& parts, size_t i) {
  // The whole path has matched. A hidden object gives null here, which sends the callers on to the
  // next sibling of the same name.
  if (i == parts.size()) return o->activeInHierarchy() ? o : nullptr;
  for (Transform* t : o->transform().children())
    if (parts[i] == "*" || t->object().name() == parts[i])
      if (Object* found = findShownBelow(&t->object(), parts, i + 1)) return found;
  return nullptr;
}

// The same walk as findShownBelow, but it adds up every shown match instead of stopping at the
// first.
int countShownBelow(Object* o, const std::vector<std::string>& parts, size_t i) {
  if (i == parts.size()) return o->activeInHierarchy() ? 1 : 0;
  int n = 0;
  for (Transform* t : o->transform().children())
    if (parts[i] == "*" || t->object().name() == parts[i]) n += countShownBelow(&t->object(), parts, i + 1);
  return n;
}

// Returns at least one part, even for an empty path, because the loop runs while a <= size.
// "Game/UI" gives "Game" with b = 4, then "UI" with b = 7, and ends at a = 8. Callers may
// therefore read parts[0].
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t a = 0; a <= path.size();) {
    size_t b = path.find('/', a);
    if (b == std::string::npos) b = path.size();
    parts.push_back(path.substr(a, b - a));
    a = b + 1;
  }
  return parts;
}

// Among siblings of the same name (the start level's clients) the path names the one shown; a "*"
// in the path matches any one name (a ring on whichever slot it sits).
Object* findShown(const std::string& path) {
  if (path == "@gate.answer" || path == "@gate.wrong") {
    Object* o = gateButton(path == "@gate.answer");
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  World* w = World::current();
  if (!w) return nullptr;
  // The first part must equal a root's name; "*" works only from the second part on.
  std::vector<std::string> parts = splitPath(path);
  for (Object* root : w->roots())
    if (!parts.empty() && root->name() == parts[0])
      if (Object* found = findShownBelow(root, parts, 1)) return found;
  return nullptr;
}

// Overlay objects are seen through the service camera, everything else through the game camera.
Camera* cameraFor(const Object* o) {
  // A null object falls through to the game camera, so callers may look up the camera before they
  // check the object.
  UI::Layouts* l = UI::Layouts::Instance();
  if (o && l && l->mc_camera && o->layer() == UI::Layouts::kLayer) return l->mc_camera;
  return C_UI::f_GetCamera();
}

Vec3 centreOf(Object* o) {
  if (auto* c = o->get<BoxCollider2D>()) {
    // Corners 0 and 2 are opposite, so their mean is the middle of the touch area. That can lie
    // away from the object's own position, which is used only when there is no collider.
    Vec3 k[4];
    c->worldCorners(k);
    return (k[0] + k[2]) * 0.5f;
  }
  return o->transform().position();
}

}  // namespace

void GameScriptHost::touch(TouchPhase phase, Vec2 px) {
  SDL_Event e{};
  switch (phase) {
    case TouchPhase::began:
    case TouchPhase::ended:
      e.type = phase == TouchPhase::began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = int(px.x);
      e.button.y = int(px.y);
      e.button.which = 0;
      break;
    case TouchPhase::moved:
      e.type = SDL_MOUSEMOTION;
      e.motion.x = int(px.x);
      e.motion.y = int(px.y);
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.which = 0;
      break;
    case TouchPhase::stationary:
      return;  // a held mouse reports stationary by itself
    case TouchPhase::cancelled:
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      break;
  }
  input().handleEvent(e);
}

std::optional<Vec2> GameScriptHost::screenPoint(const std::string& path) {
  Object* o = findShown(path);
  Camera* cam = cameraFor(o);
  if (!o || !cam) return std::nullopt;
  return cam->worldToScreen(centreOf(o));
}

// The offset is in world units and is added before projection, so it scales with the view. This
// overload projects through the game camera whatever layer the object is on.
std::optional<Vec2> GameScriptHost::screenPoint(const std::string& path, Vec2 offset) {
  Object* o = findShown(path);
  Camera* cam = C_UI::f_GetCamera();
  if (!o || !cam) return std::nullopt;
  return cam->worldToScreen(centreOf(o) + Vec3{offset.x, offset.y, 0});
}

bool GameScriptHost::visible(const std::string& path) { return findShown(path) != nullptr; }

bool GameScriptHost::screenshot(const std::string& path) {
  if (!GlDisplay::active()) {
    logError("script: screenshot needs the display");
    return false;
  }
  // True means queued, not saved: the picture of this frame does not exist until it has been
  // drawn.
  pendingShots_.push_back(path);
  return true;
}

// One failure does not stop the rest, and the list is cleared either way, so a failed shot is not
// tried again. The result is false if any failed.
bool GameScriptHost::writePendingShots() {
  bool ok = true;
  for (const std::string& path : pendingShots_) {
    GlDisplay* d = GlDisplay::active();
    auto tex = d ? d->readScreen() : nullptr;
    if (!tex || !tex->savePng(path)) {
      logError("script: screenshot '%s' failed", path.c_str());
      ok = false;
    }
  }
  pendingShots_.clear();
  return ok;
}

// The level is found by comparing pointers. "none" covers both no manager and no level in use, and
// the monkey's lock watch relies on that exact word.
std::string GameScriptHost::level() {
  C_GameManenger* m = C_GameManenger::_get;
  if (!m || !m->a_usedLevel) return "none";
  for (int i = 0; i < kLevelCount; ++i)
    if (m->a_levels[size_t(i)] == m->a_usedLevel) return levelName(E_Levels(i));
  return "none";
}

// True means the name is known and the change was asked for, not that the level is already
// showing.
bool GameScriptHost::goLevel(const std::string& name) {
  for (int i = 0; i < kLevelCount; ++i)
    if (name == levelName(E_Levels(i))) {
      C_GameManenger::f_ChoiseLevel(E_Levels(i));
      return true;
    }
  return false;
}

// No value means there is no world to search; zero means nothing shown matches.
std::optional<int> GameScriptHost::count(const std::string& path) {
  World* w = World::current();
  if (!w) return std::nullopt;
  std::vector<std::string> parts = splitPath(path);
  int n = 0;
  for (Object* root : w->roots())
    if (root->name() == parts[0]) n += countShownBelow(root, parts, 1);
  return n;
}

// An absent key gives no value, which keeps it apart from a stored 0.
std::optional<int> GameScriptHost::setting(const std::string& key) {
  if (!settings().has(key)) return std::nullopt;
  return settings().getInt(key, 0);
}

bool GameScriptHost::fileExists(const std::string& name) {
  // A plain name only: nothing outside the data folder is looked at.
  return DataFiles::validName(name) && dataFiles().exists(name);
}

// No controller counts as locked, and both of its flags must be set.
bool GameScriptHost::inputUnlocked() {
  C_TouchController* t = C_TouchController::_get;
  return t && t->m_clik && t->m_isWork;
}

std::vector<TouchArea> touchAreas() {
  std::vector<TouchArea> out;
  for (BoxCollider2D* c : BoxCollider2D::live()) {
    if (&c->world() != World::current() || !c->activeAndEnabled()) continue;
    Camera* cam = cameraFor(&c->object());
    Vec3 k[4];
    c->worldCorners(k);
    // Starts as an inside-out box, so the first corner sets all four limits. Taking the minimum
    // and maximum over the corners gives an upright rectangle even for a turned collider or a
    // flipped y axis: corners at x 30, 10, 20 and 40 give x 10 and width 30.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec3 p : k) {
      Vec2 s = cam ? cam->worldToScreen(p) : p.xy();
      x0 = std::min(x0, s.x);
      y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x);
      y1 = std::max(y1, s.y);
    }
    out.push_back({&c->object(), x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

std::string GameScriptHost::dumpJson() {
  nlohmann::json j;
  j["frame"] = World::current() ? World::current()->time().frame() : 0;
  j["level"] = level();
  nlohmann::json buttons = nlohmann::json::array();
  if (C_UI::_get)
    for (C_Button* b : C_UI::_get->c_button)
      if (b && b->object().activeInHierarchy()) buttons.push_back(buttonName(b->e_enum));
  j["buttons"] = buttons;
  j["inputLocked"] = !inputUnlocked();
  // The answer is reported only while the gate is on screen, so the key's absence tells a reader
  // that it is closed.
  if (UI::FrameParentControl* gate = UI::FrameParentControl::This(); gate && gate->object().activeInHierarchy())
    j["gateAnswer"] = gate->m_rndAnswer;
  nlohmann::json areas = nlohmann::json::array();
  for (const TouchArea& a : touchAreas())
    areas.push_back({{"path", a.object->path()}, {"rect", {a.x, a.y, a.w, a.h}}});
  j["touchables"] = areas;
  return j.dump(1);
}

bool GameScriptHost::dump(const std::string& path) { return writeFileAtomic(path, dumpJson()); }

namespace {
// Kept in one place for the two hooks and for scriptExitCode, which reads it after the run.
struct ScriptRun {
  Script script;
  GameScriptHost host;
  int exitCode = 0;
};
std::unique_ptr<ScriptRun> g_run;
}  // namespace

bool installScript(World& world, const std::string& path, std::string& error) {
  auto s = Script::load(path, error);
  if (!s) return false;
  g_run = std::make_unique<ScriptRun>(ScriptRun{std::move(*s), {}, 0});
  // Script touches enter before the frame's input is read; checks and captures see the frame after
  // it has been drawn.
  auto inner = world.onInput;
  world.onInput = [inner] {
    if (g_run && !g_run->script.failed() && !g_run->script.finished()) {
      // One step a frame. A failed step logs the script's error, sets the exit code and asks the
      // game to quit; later frames then skip the script.
      if (!g_run->script.step(g_run->host)) {
        logError("%s", g_run->script.error().c_str());
        g_run->exitCode = 1;
        app::quit();
      } else if (g_run->script.quitRequested()) {
        app::quit();
      }
    }
    if (inner) inner();
  };
  world.onFrameEnd.push_back([] {
    if (g_run && !g_run->host.writePendingShots()) {
      g_run->exitCode = 1;
      app::quit();
    }
  });
  return true;
}

bool scriptRunning() { return g_run && !g_run->script.failed() && !g_run->script.finished(); }

// Meant for after the run, since a script still under way counts as a failure. The code is stored,
// so a second call returns 1 without logging again. Without a script the result is 0.
int scriptExitCode() {
  if (!g_run) return 0;
  Script& s = g_run->script;
  // A run cut short by --frames or by the game quitting must not pass for a finished script.
  if (g_run->exitCode == 0 && !s.failed() && !s.finished()) {
    logError("script line %d: the run ended before the script did (--frames ran out or the game quit)",
             s.lineInProgress());
    g_run->exitCode = 1;
  }
  return g_run->exitCode;
}

}  // namespace scenes
