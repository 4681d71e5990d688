#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IDestroyedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Gives plain classes the engine's application-wide callbacks as events. Lives on one hidden object that
// survives scene loads (EngineEventMediatorFactory makes it). It remembers nothing: every callback is
// raised, a repeated value too, and a subscriber that throws ends that one delivery (the engine logs it).
class EngineEventMediator final : public Platform::Engine::Component,
                                  public IUpdateEngineEventMediator,
                                  public IFocusChangedEngineEventMediator,
                                  public IApplicationPauseChangedEngineEventMediator,
                                  public IDestroyedEngineEventMediator,
                                  public IApplicationQuitInvokedEngineEventMediator {
public:
    EngineEventMediator() = default;

    [[nodiscard]] Platform::Event<>& OnUpdate() override { return onUpdate_; }
    [[nodiscard]] Platform::Event<bool>& OnFocusChanged() override { return onFocusChanged_; }
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override {
        return onApplicationPauseChanged_;
    }
    [[nodiscard]] Platform::Event<>& OnDestroyed() override { return onDestroyed_; }
    [[nodiscard]] Platform::Event<>& OnApplicationQuitInvoked() override { return onApplicationQuitInvoked_; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Platform::Event<> onUpdate_;
    Platform::Event<bool> onFocusChanged_;
    Platform::Event<bool> onApplicationPauseChanged_;
    Platform::Event<> onDestroyed_;
    Platform::Event<> onApplicationQuitInvoked_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
