#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Tarnwick::Quillmoor::UI {
class SliderToggle;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamTypeIconPresenter;

// The open-or-closed switch of a team with its two icons; on means open.
class TeamTypePickerPresenter final : public Platform::Engine::Component {
public:
    // True for an open team.
    using TypeChangedEvent = Platform::Event<bool>;

    TeamTypePickerPresenter() = default;
    TeamTypePickerPresenter(const TeamTypePickerPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<UI::SliderToggle> Toggle;
    Platform::Engine::ObjectRef<TeamTypeIconPresenter> OpenIconPresenter;
    Platform::Engine::ObjectRef<TeamTypeIconPresenter> ClosedIconPresenter;

    // Sets the switch (its listeners hear only of a change) and places the icons at once.
    void Setup(bool isOpen);
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] TypeChangedEvent& TypeChanged() { return *typeChanged_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOpen);

    Platform::Engine::RuntimeOnly<TypeChangedEvent> typeChanged_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> toggled_;
};

}  // namespace Tarnwick::Quillmoor::Teams
