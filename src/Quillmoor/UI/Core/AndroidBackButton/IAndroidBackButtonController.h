#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::AndroidBackButton {

class AndroidBackButtonLock;
class IAndroidBackButtonHandler;

// Routes the back button to the newest registered handler, unless a lock is held.
class IAndroidBackButtonController {
public:
    virtual ~IAndroidBackButtonController() = default;

    // The handler is not owned: remove it before it goes away (AndroidBackButtonScope does so). The same
    // handler may be added more than once; each add needs its own remove.
    virtual void AddBackButtonHandler(IAndroidBackButtonHandler& handler) = 0;
    // Removes the handler's oldest registration; a handler that is not registered is ignored.
    virtual void RemoveBackButtonHandler(const IAndroidBackButtonHandler& handler) = 0;
    // While the lock lives and is not disposed, the button reaches nobody.
    [[nodiscard]] virtual std::shared_ptr<AndroidBackButtonLock> LockBackButton() = 0;
    // A lock that is not held is ignored.
    virtual void UnlockBackButton(const AndroidBackButtonLock& lock) = 0;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
