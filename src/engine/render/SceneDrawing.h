#pragma once

namespace engine {

class DrawList;

/// Adds all that the scene shows: the cameras up to depth 0, the screen's canvases, then the other cameras.
void DrawScene(DrawList& list);

}  // namespace engine
