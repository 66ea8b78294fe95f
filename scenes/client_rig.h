#pragma once
// The clients of the salon: cut-out characters built from their parts under assets/anim/client_<c>/,
// animated by the controllers client_<c> (on stage) and client_<c>_off (off stage).
#include <string>

#include "platform/core/math.h"

namespace eng {
class Animator;
class Object;
class World;
}  // namespace eng

namespace scenes {

struct ClientRig {
  eng::Object* root = nullptr;     // the character's object; its local (0,0,0) is the rest place at the table
  eng::Animator* anim = nullptr;   // on root; controller "client_<c>" set
  std::string controllerOn;        // "client_<c>": Idle, Walk, Happy_0..3, Put_Hand, Put_Hands, Up_Hand
  std::string controllerOff;       // "client_<c>_off": a still pose
  eng::Vec2 bodySize, bodyOffset;  // touch area on the body, root-local units
};

int clientCount();

// Builds client `client` (0 .. clientCount()-1) under parent, on the parent's layer. The root stands with
// its origin at the table top (world y kClientStandY of scenes/hand_layout.h); its feet are hidden behind
// the table. Names of the parts, which the clips animate: Body, Body/Torso, Body/Head (Face, HairBack,
// HairFront), Body/ArmL, Body/ArmL/ForearmL, Body/ArmL/ForearmL/HandL and the same for R.
ClientRig buildClientRig(eng::World& w, eng::Object* parent, int client);

}  // namespace scenes
