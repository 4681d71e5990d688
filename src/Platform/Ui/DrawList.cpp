/*
 * Intersects clip rectangles and empties the draw lists so that the next frame can fill them
 * afresh.
 */
#include "Platform/Ui/DrawList.h"

#include <algorithm>

#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

ClipRect ClipRect::Intersect(const ClipRect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    // Rectangles that don't overlap get size 0, not a negative one: spans 0..10 and 20..30 give 10
    // - 20 = -10, so width 0.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

void DrawList::Clear() {
    clearColor.reset();
    vertices.clear();
    indices.clear();
    meshes.clear();
    texts.clear();
    commands.clear();
}

void FrameDrawLists::Clear() {
    screen.Clear();
    textures.clear();
}

}  // namespace Platform::Ui
