#pragma once
// GL ES 2 entry points and the life of the current context. Only render/*.cpp include this.
#include <GLES2/gl2.h>

namespace eng::gl {

// Counts contexts made by this process; 0 while none is live. A GL name made under another
// generation belongs to a context that is gone and must be neither used nor deleted.
unsigned generation();
void contextCreated();
void contextDestroyed();

}  // namespace eng::gl
