#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {
class RectTransform;
}

// Spreads notch marks evenly along a progress bar: n notches split it into n + 1 equal parts.
class ProgressBarNotchesPresenter : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutGroup {
public:
    ProgressBarNotchesPresenter() = default;
    ProgressBarNotchesPresenter(const ProgressBarNotchesPresenter& other)
        : UIBehaviour(other), ILayoutGroup(other), NotchTemplate(other.NotchTemplate) {}

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NotchTemplate;

    // Replaces the notches with `amount` copies of NotchTemplate.
    void SetNotches(int amount);
    // Eight notches, laid out at once (to check a template by eye).
    void GenerateDebugNotches();

    void SetLayoutHorizontal() override { PlaceNotches(); }
    void SetLayoutVertical() override { PlaceNotches(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnTransformChildrenChanged() override;

private:
    [[nodiscard]] Platform::Ui::RectTransform* Container();
    void PlaceNotches();
    void SetDirty();

    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>> container_;
};
