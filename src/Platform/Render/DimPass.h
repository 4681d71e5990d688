#pragma once

#include <memory>
#include <vector>

namespace Platform::Ui {
class Material;
struct FrameDrawLists;
}  // namespace Platform::Ui

namespace Platform::Render {

// A translucent dim over the finished frame that leaves chosen objects bright. Whoever wants it schedules
// it in each frame it is wanted; the renderers draw it after the UI: the screen is covered with the tint,
// then every graphic or sprite drawn with one of the highlight materials is drawn again above it. Main
// thread only.
class DimPass {
public:
    struct Request {
        // Its "_Color" is the tint, read when the frame is drawn.
        std::shared_ptr<const Ui::Material> source;
        std::vector<std::shared_ptr<const Ui::Material>> highlights;
    };
    // What a frame drew of the pass; a headless renderer keeps it for tests.
    struct Record {
        bool enabled = false;
        float tintAlpha = 0.0F;
    };

    DimPass() = delete;

    // The pass of the current frame (a later call in the same frame replaces it).
    static void Schedule(Request request);
    // The current frame's pass, or null.
    [[nodiscard]] static const Request* Scheduled();
    [[nodiscard]] static Record Current();
    // Adds the current frame's pass to the screen's list.
    static void Apply(Ui::FrameDrawLists& frame);
    static void Clear();
};

}  // namespace Platform::Render
