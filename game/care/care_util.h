#pragma once
// Small helpers shared by the care tools, their spots and the salon props.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace eng {
class SpriteRenderer;
class Object;
}  // namespace eng

namespace salon {

// The client being served (0 before the hand model exists).
int careClientId();
// The entry of a per-client picture table for the client being served. A table without that client is
// a scene error: logged once per table, and null is returned so the caller keeps its picture.
eng::SpritePtr careClientSprite(const std::vector<eng::SpritePtr>& _table, const char* _owner);
void careSetAlpha(eng::SpriteRenderer* _sr, float _alpha);
float careAlpha(const eng::SpriteRenderer* _sr);
// Uniform xy scale of an object (z stays 1).
void careSetScale(eng::Object* _o, float _s);
float careScale(const eng::Object* _o);
// f_Click on the level now shown.
void careClickLevel();

}  // namespace salon
