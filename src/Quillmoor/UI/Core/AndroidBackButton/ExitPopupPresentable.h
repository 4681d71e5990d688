#pragma once

#include <any>
#include <memory>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"

namespace Platform::Ui {
class PointerEventData;
}

namespace Tarnwick::Quillmoor::UI {
class IUIAnalyticsController;
class SimplePopupAnimator;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::UI::AndroidBackButton {

// "ExitPopup": asks whether to leave the game. Its buttons answer only between the end of the opening
// animation and the start of the closing one.
class ExitPopupPresentable : public PromisePresentableBase<> {
public:
    Platform::Engine::ObjectRef<SimplePopupAnimator> PopupAnimator;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PlayButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ExitButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;

    void Setup(std::shared_ptr<IUIAnalyticsController> uiAnalyticsController);
    using InjectMethod = Platform::Di::InjectMethod<&ExitPopupPresentable::Setup>;
    void InjectDependencies(Platform::Di::Container& container) override;

    // Play or Close: the continue event, then the popup closes.
    void KeepPlaying();
    // A background tap closes the popup without an event.
    void KeepPlaying(Platform::Ui::PointerEventData* eventData);
    // The exit event, then the game quits at once.
    void ExitApp();
    void ClosePopup();

protected:
    [[nodiscard]] Platform::Async::Task<> OnPresent(const std::any& payload) override;
    [[nodiscard]] Platform::Async::Task<> OnComplete() override;

private:
    [[nodiscard]] SimplePopupAnimator& Animator() const;

    std::shared_ptr<IUIAnalyticsController> uiAnalyticsController_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::UI::AndroidBackButton
