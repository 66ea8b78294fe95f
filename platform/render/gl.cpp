/*
 * Tracks the current GL context so owners of GL names can recognise stale ones.
 */
#include "platform/render/gl.h"

namespace eng::gl {
namespace {
unsigned g_counter = 0;
bool g_live = false;
}  // namespace

unsigned generation() { return g_live ? g_counter : 0; }

void contextCreated() {
  ++g_counter;
  g_live = true;
}

void contextDestroyed() { g_live = false; }

}  // namespace eng::gl
