#pragma once
// Animation clips and controller definitions, and their JSON files.
//
// Clip file (NAME.clip.json):
//   {
//     "length": 2.0,            seconds; default: the time of the last key
//     "loop": true,             default false
//     "tracks": [
//       {"path": "Body/ArmR", "property": "euler.z", "keys": [[0, -10], [1, 25], [2, -10]], "tangents": "smooth"},
//       {"path": "Body/Head", "property": "sprite", "keys": [[0, "figure_head"], [1.2, "figure_blink"]]},
//       {"path": "", "property": "color.a", "keys": [[0, 1, 0, 0], [1, 0.5]]}
//     ]
//   }
//   path      child of the animated object by names separated by '/'; "" is the object itself
//   property  position.x|y|z, euler.z|y (degrees), scale.x|y, color.r|g|b|a (the object's sprite
//             renderer), sprite (the renderer's sprite, by asset name; holds until the next key)
//   keys      [time, value] or [time, value, inTangent, outTangent]
//   tangents  for keys without their own: "flat" (default: eases in and out of every key), "linear"
//             or "smooth" (passes inner keys without stopping)
//
// Controller file (NAME.controller.json): layers of states; the first layer's state is the one the
// game asks about. A file with one layer may put "default", "states" and "transitions" at the top.
//   {
//     "layers": [{
//       "name": "Base",
//       "default": "Idle",                      default: the first state
//       "states": [
//         {"name": "Idle", "clip": "figure_idle"},             a clip file in the same folder
//         {"name": "Wave", "clip": "figure_wave", "speed": 1.5},
//         {"name": "Hold"},                                     no clip: keeps the pose it finds
//         {"name": "Pop", "clip": {"length": 0.3, "tracks": [...]}}   a clip written in place
//       ],
//       "transitions": [
//         {"from": "Idle", "to": "Wave", "trigger": "Wave"},
//         {"from": "Wave", "to": "Idle", "exitTime": 1},        normalised time of "from" (1: its end)
//         {"from": "Wave", "to": "Hold", "trigger": "Stop", "exitTime": 0.5},   both must hold
//         {"from": "*", "to": "Idle", "trigger": "Reset"}       from any state (not into itself unless
//       ]                                                        "self": true)
//     }]
//   }
// Each step a layer takes at most one transition: those from "*" first, then those of the current
// state, in file order. Taking a transition consumes its trigger; transitions are instant (no blend).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/curve.h"

namespace eng {

enum class AnimProperty {
  positionX, positionY, positionZ, eulerZ, eulerY, scaleX, scaleY, colorR, colorG, colorB, colorA, sprite
};

struct SpriteKey {
  float time = 0;
  std::string name;
};

struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::positionX;
  Curve curve;                     // numeric properties
  std::vector<SpriteKey> sprites;  // the sprite property, sorted by time
  // Sprite name in force at time t (the first key's before it); empty without keys.
  const std::string& spriteAt(float t) const;
};

struct AnimClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimTrack> tracks;
};
using ClipPtr = std::shared_ptr<const AnimClip>;

struct AnimTransition {
  std::string from;  // a state name, or "*" for any state
  std::string to;
  std::string trigger;            // empty: no trigger needed
  std::optional<float> exitTime;  // normalised time of the source state
  bool self = false;              // a "*" transition may restart the state it leads to
};

struct AnimState {
  std::string name;
  ClipPtr clip;  // may be null
  float speed = 1;
};

struct AnimLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int findState(std::string_view name) const;
};

struct ControllerDef {
  std::string name;
  std::vector<AnimLayer> layers;
};
using ControllerPtr = std::shared_ptr<const ControllerDef>;

namespace anim {

// Finds a clip by name for a controller being read; null with error set when it cannot.
using ClipSource = std::function<ClipPtr(const std::string& name, std::string& error)>;

// Parsers of the formats above; on failure return null and set error (with where it went wrong).
std::shared_ptr<AnimClip> parseClip(std::string_view json, const std::string& name, std::string& error);
std::shared_ptr<ControllerDef> parseController(std::string_view json, const std::string& name,
                                               const ClipSource& clips, std::string& error);

// Clips and controllers by name from one folder (NAME.clip.json, NAME.controller.json), each read once.
class Library {
 public:
  // Without a folder: "anim" under the asset root, read through assets() (so from the package on
  // Android); with one: files of that folder.
  explicit Library(std::string dir = {});
  void setDir(std::string dir);
  ClipPtr clip(const std::string& name, std::string* error = nullptr);
  ControllerPtr controller(const std::string& name, std::string* error = nullptr);

 private:
  std::optional<std::string> read(const std::string& file) const;
  std::string dir_;
  std::vector<std::pair<std::string, ClipPtr>> clips_;
  std::vector<std::pair<std::string, ControllerPtr>> controllers_;
};

// The process's library (the asset root's "anim" folder unless given another).
Library& library();

}  // namespace anim
}  // namespace eng
