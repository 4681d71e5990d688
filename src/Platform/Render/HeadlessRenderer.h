#pragma once

#include "Platform/Engine/IRenderer.h"
#include "Platform/Render/DimPass.h"

namespace Platform::Render {

// Draws nothing: a headless run that takes no screenshots pays nothing for drawing. It keeps what the
// dim pass of the last frame would have drawn.
class HeadlessRenderer final : public Engine::IRenderer {
public:
    void Render() override {
        ++frames_;
        lastDimPass_ = DimPass::Current();
    }
    [[nodiscard]] long Frames() const { return frames_; }
    [[nodiscard]] const DimPass::Record& LastDimPass() const { return lastDimPass_; }

private:
    long frames_ = 0;
    DimPass::Record lastDimPass_;
};

}  // namespace Platform::Render
