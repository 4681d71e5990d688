#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class Selectable;
}

// Watches whether its control can be used, groups around it included, and says when that changes.
class SelectableHelper : public Platform::Engine::Component {
public:
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    // Raises OnIsInteractableChanged when the value differs.
    void SetIsInteractable(bool value);
    [[nodiscard]] Platform::Event<bool>& OnIsInteractableChanged() { return *onIsInteractableChanged; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    Platform::Engine::ObjectRef<Platform::Ui::Selectable> selectable;
    bool isInteractable = false;
    Platform::Engine::RuntimeOnly<Platform::Event<bool>> onIsInteractableChanged;
};
