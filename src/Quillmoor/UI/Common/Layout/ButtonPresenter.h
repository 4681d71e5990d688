/*
 * Declares a component that ties a set of graphics to the interactable state of a
 * SelectableHelper. A subclass can override HandleIsInteractableChanged to alter the reaction,
 * which runs on enable and on each change.
 */
#pragma once

#include <utility>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Color.h"

namespace Platform::Ui {
class Button;
class Graphic;
}  // namespace Platform::Ui

class SelectableHelper;

// Greys out a button's pictures while it cannot be used and gives them their own colours back after.
class ButtonPresenter : public Platform::Engine::Component {
public:
    // Read in Awake only: an element added later has no remembered colour and is not tinted.
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::Graphic>> ElementsToTint;
    Platform::Ui::Color DisabledColor{0.5F, 0.5F, 0.5F, 1};

    // Null when the object has no Button. A miss is not kept, so one added later is found.
    [[nodiscard]] Platform::Ui::Button* Button();
    virtual void HandleIsInteractableChanged(bool isInteractable);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] SelectableHelper* Helper();

    // Not index-aligned with ElementsToTint, because null elements are left out.
    std::vector<std::pair<Platform::Engine::ObjectRef<Platform::Ui::Graphic>, Platform::Ui::Color>> originals;
    Platform::Engine::ObjectRef<SelectableHelper> helper_;
    Platform::Engine::ObjectRef<Platform::Ui::Button> button_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> changed_;
};
