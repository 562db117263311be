#pragma once

#include <string_view>

namespace engine {

// Whether a window on SDL's current video driver would be drawn by a
// graphics card. Without one, OpenGL is a software rasteriser (Mesa's, under
// Xvfb, a VNC or remote X server, a virtual machine) that costs several times
// the CPU and memory of SDL's own software renderer for the same frame, so
// the window is drawn by the latter. Asks the display, not OpenGL: loading
// OpenGL to find out is most of what it costs. LIBGL_ALWAYS_SOFTWARE set
// answers no.
bool GpuDrawingLikely();

// True for the name OpenGL gives a software rasteriser (GL_RENDERER).
bool IsSoftwareGlRenderer(std::string_view glRenderer);

}  // namespace engine
