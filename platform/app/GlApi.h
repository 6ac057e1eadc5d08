#pragma once

// The OpenGL 3.3 core entry points, linked straight from the system's libOpenGL (GLVND),
// which dispatches to whichever context SDL made current (GLX or EGL).

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
