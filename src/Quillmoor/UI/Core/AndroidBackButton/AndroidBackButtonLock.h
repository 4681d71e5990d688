#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

class IAndroidBackButtonController;

// Keeps the back button silent until disposed (or destroyed). Disposing more than once does nothing more.
class AndroidBackButtonLock final : public Platform::IDisposable {
public:
    explicit AndroidBackButtonLock(std::weak_ptr<IAndroidBackButtonController> backButtonController);
    AndroidBackButtonLock(const AndroidBackButtonLock&) = delete;
    AndroidBackButtonLock& operator=(const AndroidBackButtonLock&) = delete;
    // The controller only knows the lock by address, so a lock that goes away must let go.
    ~AndroidBackButtonLock() override;

    void Dispose() override;

private:
    std::weak_ptr<IAndroidBackButtonController> backButtonController_;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
