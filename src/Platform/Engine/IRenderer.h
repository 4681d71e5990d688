#pragma once

namespace Platform::Engine {

// Draws a frame. The render layer implements it; a headless run has none.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Called once per frame, after the pre-render hooks.
    virtual void Render() = 0;
    // True when Render itself waits for the display (vertical sync); the frame loop then does not pace.
    [[nodiscard]] virtual bool PacesFrames() const { return false; }
};

}  // namespace Platform::Engine
