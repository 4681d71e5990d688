#pragma once

#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Clips the children of its object to its rectangle, shrunk by the padding (left, bottom, right, top).
class RectMask2D : public UIBehaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    struct Padding {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };
    [[nodiscard]] const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }

private:
    Padding padding_;
};

}  // namespace Platform::Ui
