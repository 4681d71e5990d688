#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/SafeArea/BeforeRenderFitter.h"

// Lets a decorative background reach out past its parent's Edge by exactly the screen's unsafe margin
// there (the notch, the home bar), while still covering its preferred size inside the parent. Recomputed
// before every drawn frame while active.
class StretchToUnsafeArea : public Tarnwick::Quillmoor::UI::SafeArea::BeforeRenderFitter {
public:
    enum class OperationMode { Manual = 0, TargetRect = 1 };

    StretchToUnsafeArea() = default;
    StretchToUnsafeArea(const StretchToUnsafeArea& other)
        : BeforeRenderFitter(other),
          Edge(other.Edge),
          Mode(other.Mode),
          PreferredSizeOnAxis(other.PreferredSizeOnAxis),
          TargetRect(other.TargetRect) {}

    Platform::Ui::RectTransform::Edge Edge = Platform::Ui::RectTransform::Edge::Top;
    OperationMode Mode = OperationMode::Manual;
    // The size inside the parent in Manual mode.
    float PreferredSizeOnAxis = 0;
    // Whose size along the axis is the size inside the parent in TargetRect mode.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> TargetRect;

    // 0 for Left and Right, 1 for Top and Bottom.
    [[nodiscard]] int Axis() const;
    // The unsafe margin beyond Edge, in canvas units.
    [[nodiscard]] float CalculateInset(float scaleFactor) const;
    [[nodiscard]] float GetPreferredSize() const;
    void UpdateRect() override;
};
