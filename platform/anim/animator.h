#pragma once
// Animation controller: plays the states of a ControllerDef (anim_data.h) on the object's children.
//
//   auto* a = obj->add<Animator>();
//   a->setController(anim::library().controller("figure"));
//   a->setTrigger("Wave");            // taken at the animator's next step
//   if (a->isState("Idle")) ...
//
// Each frame (update) every layer advances by the frame time × speed × the state's speed, takes at
// most one transition, and writes the values of its state's clip; later layers overwrite earlier ones
// on the same property. Properties the clip does not animate keep whatever they hold. A trigger set
// after the animator's own update in a frame is taken in the next frame. Triggers stay set until a
// transition consumes them or resetTrigger clears them.
// Deactivating and reactivating the object restarts every layer at its default state; triggers stay.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_data.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace eng {

class Animator : public Component {
 public:
  using SpriteResolver = std::function<SpritePtr(const std::string& name)>;
  // Resolves sprite keys for animators without their own resolver (the asset registry installs one).
  static void setDefaultSpriteResolver(SpriteResolver r);

  // Restarts every layer at its default state with the pose at time 0; clears triggers. Null stops.
  void setController(ControllerPtr def);
  const ControllerPtr& controller() const { return def_; }

  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool triggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

  // The current state of a layer (the first by default); "" without a controller.
  const std::string& stateName(int layer = 0) const;
  bool isState(std::string_view name, int layer = 0) const { return stateName(layer) == name; }
  // Time in the current state over its clip's length (1 at the end of a one-shot clip, counting on
  // through loops); 1 for a state without a clip.
  float normalizedTime(int layer = 0) const;
  // Jumps to a state; false when the layer has no such state.
  bool play(std::string_view state, int layer = 0, float normalizedTime = 0);

  // Advances by dt seconds and applies the pose (update calls it with the frame time).
  void step(float dt);
  // Writes the current pose without advancing.
  void applyPose();

  float speed = 1;
  SpriteResolver spriteResolver;  // null: the default resolver

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  struct Layer {
    int state = 0;
    float time = 0;
  };
  const AnimState* current(size_t layer) const;
  void enter(size_t layer, int state, float time);
  void restart();
  void apply(const AnimState& s, float time);
  SpritePtr sprite(const std::string& name);

  ControllerPtr def_;
  std::vector<Layer> layers_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::set<std::string, std::less<>> warned_;
  bool wasDisabled_ = false;
};

}  // namespace eng
