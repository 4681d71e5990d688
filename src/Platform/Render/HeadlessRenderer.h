#pragma once

#include "Platform/Engine/IRenderer.h"

namespace Platform::Render {

// Draws nothing: a headless run that takes no screenshots pays nothing for drawing.
class HeadlessRenderer final : public Engine::IRenderer {
public:
    void Render() override { ++frames_; }
    [[nodiscard]] long Frames() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace Platform::Render
