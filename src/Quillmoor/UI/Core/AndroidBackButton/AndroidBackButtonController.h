#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

// The newest registered handler takes each press; nobody does while any lock is held. There is no default
// action. Lives for the whole process (handlers and locks outlast the game context).
class AndroidBackButtonController final : public IAndroidBackButtonController,
                                          public Platform::Di::IInitializable,
                                          public Platform::IDisposable,
                                          public std::enable_shared_from_this<AndroidBackButtonController> {
public:
    using Inject = Platform::Di::Inject<IAndroidBackButtonInputController>;
    using Interfaces = Platform::Di::Interfaces<IAndroidBackButtonController>;

    explicit AndroidBackButtonController(
        std::shared_ptr<IAndroidBackButtonInputController> androidBackButtonInputController);

    void AddBackButtonHandler(IAndroidBackButtonHandler& handler) override;
    void RemoveBackButtonHandler(const IAndroidBackButtonHandler& handler) override;
    // The controller must be owned by a std::shared_ptr (the lock refers back to it).
    [[nodiscard]] std::shared_ptr<AndroidBackButtonLock> LockBackButton() override;
    void UnlockBackButton(const AndroidBackButtonLock& lock) override;

    // One press: to the newest handler only, unless locked.
    void HandleAndroidBackButtonPressed();

    [[nodiscard]] std::size_t HandlerCount() const { return handlerStack_.size(); }
    [[nodiscard]] std::size_t LockCount() const { return locks_.size(); }

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IAndroidBackButtonInputController> androidBackButtonInputController_;
    // Registration order; the last one receives. Not owned.
    std::vector<IAndroidBackButtonHandler*> handlerStack_;
    // Live locks by address; each lock removes itself when disposed or destroyed.
    std::vector<const AndroidBackButtonLock*> locks_;
    Platform::Subscription pressedSubscription_;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
