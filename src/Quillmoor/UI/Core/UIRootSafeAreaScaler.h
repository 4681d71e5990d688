#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Tarnwick::UI {

// Fits a screen's rectangle to the device's safe area just before the canvases are drawn, every frame
// while enabled. On wide screens (height-to-width below MinScreenRatio, at least TriggerScreenWidth pixels
// wide) it also scales the rectangle down and widens it, so a portrait layout fits.
class UIRootSafeAreaScaler : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutIgnorer {
public:
    UIRootSafeAreaScaler() = default;
    UIRootSafeAreaScaler(const UIRootSafeAreaScaler& other)
        : UIBehaviour(other),
          ILayoutIgnorer(other),
          minScreenRatio_(other.minScreenRatio_),
          triggerScreenWidth_(other.triggerScreenWidth_),
          ignoreLeft_(other.ignoreLeft_),
          ignoreRight_(other.ignoreRight_),
          ignoreTop_(other.ignoreTop_),
          ignoreBottom_(other.ignoreBottom_) {}

    [[nodiscard]] float MinScreenRatio() const { return minScreenRatio_; }
    void SetMinScreenRatio(float ratio) { minScreenRatio_ = ratio; }
    [[nodiscard]] int TriggerScreenWidth() const { return triggerScreenWidth_; }
    void SetTriggerScreenWidth(int width) { triggerScreenWidth_ = width; }
    [[nodiscard]] bool IgnoreLeft() const { return ignoreLeft_; }
    void SetIgnoreLeft(bool value) { ignoreLeft_ = value; }
    [[nodiscard]] bool IgnoreRight() const { return ignoreRight_; }
    void SetIgnoreRight(bool value) { ignoreRight_ = value; }
    [[nodiscard]] bool IgnoreTop() const { return ignoreTop_; }
    void SetIgnoreTop(bool value) { ignoreTop_ = value; }
    [[nodiscard]] bool IgnoreBottom() const { return ignoreBottom_; }
    void SetIgnoreBottom(bool value) { ignoreBottom_ = value; }

    // It takes part in layout.
    [[nodiscard]] bool IgnoreLayout() const override { return false; }

    // Fits the rectangle now (the pre-render step calls it).
    void Refresh();

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float minScreenRatio_ = 1.0F;
    int triggerScreenWidth_ = 1200;
    bool ignoreLeft_ = false;
    bool ignoreRight_ = false;
    bool ignoreTop_ = false;
    bool ignoreBottom_ = false;
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> beforeRender_;
};

}  // namespace Tarnwick::UI
