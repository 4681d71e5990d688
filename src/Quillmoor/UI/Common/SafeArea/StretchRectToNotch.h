#pragma once

#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIBehaviour.h"

// Grows its rectangle once, at the end of its first frame, out past its parent's Top or Bottom edge by the
// screen's unsafe margin there, in screen pixels. Left and Right leave it as it is.
class StretchRectToNotch : public Platform::Ui::UIBehaviour {
public:
    StretchRectToNotch() = default;
    StretchRectToNotch(const StretchRectToNotch& other) : UIBehaviour(other), Edge(other.Edge) {}

    Platform::Ui::RectTransform::Edge Edge = Platform::Ui::RectTransform::Edge::Top;

    void Stretch();

protected:
    void Start() override;
};
