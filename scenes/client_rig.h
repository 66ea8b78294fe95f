#pragma once
// TEMPORARY STUB (not committed) until the art branch lands.
#include <string>
#include "platform/anim/animator.h"
#include "platform/core/world.h"
namespace scenes {
struct ClientRig {
  eng::Object* root = nullptr;
  eng::Animator* anim = nullptr;
  std::string controllerOn, controllerOff;
  eng::Vec2 bodySize, bodyOffset;
};
int clientCount();
ClientRig buildClientRig(eng::World& w, eng::Object* parent, int client);
}
