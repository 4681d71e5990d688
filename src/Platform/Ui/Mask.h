#pragma once

#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Clips the children of its object to its rectangle (drawing and pointer hits); the object's own graphic
// is drawn only when ShowMaskGraphic is set. Clipping is by the rectangle's screen bounds.
class Mask : public UIBehaviour {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    [[nodiscard]] bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Platform::Ui
