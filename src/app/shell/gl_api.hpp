#pragma once
// The OpenGL 3.3 core entry points the renderer calls, declared by the Khronos core header and
// resolved by the system's libGL (Mesa / GLVND export every core function), so no loader table is
// needed on the desktop build. Include this instead of any other GL header.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
