#pragma once

#include "Platform/Ui/Graphic.h"

namespace Platform::Ui {

// A soft highlight band drawn across its rectangle in its colour, slanted like light on glass. The band's
// centre sits Offset() rectangle heights above the middle, so moving the offset sweeps it across; keep it
// under a Mask to clip it to the shape it shines on.
class ShineGraphic : public Graphic {
public:
    ShineGraphic();
    ShineGraphic(const ShineGraphic&) = default;

    [[nodiscard]] float Offset() const { return offset_; }
    void SetOffset(float offset) { offset_ = offset; }
    // The band's thickness in rectangle heights.
    [[nodiscard]] float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }

    void Populate(MeshBuilder& builder) const override;

private:
    float offset_ = 0;
    float width_ = 0.25F;
};

}  // namespace Platform::Ui
