#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugUIPresenter.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::DebugSystem {

// The debug canvas: the debug button opens the popup, its close button closes it, and the space key
// flips the popup alone (the button keeps its state). Disposing destroys the whole canvas.
class DebugUIPresenter final : public Platform::Engine::Component,
                               public IDebugUIPresenter,
                               public Platform::IDisposable {
public:
    DebugUIPresenter() = default;
    DebugUIPresenter(const DebugUIPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> DebugButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> DebugPopup;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClosePopupButton;

    void CloseDebugWindow() override;
    void Dispose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Open();
    void SetDebugButtonShown(bool shown);

    Platform::Engine::RuntimeOnly<Platform::Subscription> openClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> closeClick_;
};

}  // namespace Tarnwick::DebugSystem
