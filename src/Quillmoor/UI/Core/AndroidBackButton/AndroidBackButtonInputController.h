/*
 * Turns the per-frame update into a back-press event that others subscribe to. The constructor
 * only stores the mediator, so nothing is raised until Initialize has run.
 */
#pragma once

#include <memory>

#include "Platform/Core/Event.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

// Watches the key each frame from initialisation to disposal.
class AndroidBackButtonInputController final : public IAndroidBackButtonInputController,
                                               public Platform::Di::IInitializable,
                                               public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<PlayerLoop::IUpdateEngineEventMediator>;
    using Interfaces = Platform::Di::Interfaces<IAndroidBackButtonInputController>;

    // Throws std::invalid_argument when the mediator is null, so the other methods need no check.
    explicit AndroidBackButtonInputController(
        std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator);

    // Returns the live event by reference; it must not be used after this object is gone.
    [[nodiscard]] Platform::Event<>& OnBackButtonPressed() override { return onBackButtonPressed_; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnUpdate();

    std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator_;
    Platform::Event<> onBackButtonPressed_;
    // Its callback captures `this`, so it must not outlive the object; Dispose ends it.
    Platform::Subscription updateSubscription_;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
