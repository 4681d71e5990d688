/*
 * Opens and closes the debug popup. Open and CloseDebugWindow switch the popup and the debug
 * button in opposite directions, while Update lets a key flip the popup alone. The click
 * subscriptions last from OnEnable to OnDisable.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugUIPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::DebugSystem {

void DebugUIPresenter::OnEnable() {
    // Enabling starts from the closed state, whatever was open when the canvas was last disabled.
    SetDebugButtonShown(true);
    if (auto* popup = DebugPopup.Get()) {
        popup->SetActive(false);
    }
    if (auto* button = DebugButton.Get()) {
        openClick_.Get() = button->OnClick().Subscribe([this] { Open(); });
    }
    if (auto* button = ClosePopupButton.Get()) {
        closeClick_.Get() = button->OnClick().Subscribe([this] { CloseDebugWindow(); });
    }
}

void DebugUIPresenter::OnDisable() {
    // The click callbacks capture this, so they are dropped as soon as the component is disabled.
    openClick_.Get().Dispose();
    closeClick_.Get().Dispose();
}

void DebugUIPresenter::Update() {
    if (!Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Space)) {
        return;
    }
    if (auto* popup = DebugPopup.Get()) {
        // After Open, a press hides the popup and leaves the debug button hidden as well; the next
        // press brings the popup back.
        popup->SetActive(!popup->ActiveSelf());
    }
}

void DebugUIPresenter::Open() {
    SetDebugButtonShown(false);
    if (auto* popup = DebugPopup.Get()) {
        popup->SetActive(true);
    }
}

void DebugUIPresenter::CloseDebugWindow() {
    SetDebugButtonShown(true);
    if (auto* popup = DebugPopup.Get()) {
        popup->SetActive(false);
    }
}

void DebugUIPresenter::Dispose() {
    Platform::Engine::Object::Destroy(&GetGameObject());
}

void DebugUIPresenter::SetDebugButtonShown(bool shown) {
    if (auto* button = DebugButton.Get()) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace Tarnwick::DebugSystem
