#pragma once

#include <memory>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// The data menu; its buttons call the listener, which opens the screens they lead to over the menu.
class AccountManagementUIHandle final : public ::Tarnwick::UI::UIHandleBase {
public:
    class ICallbacks {
    public:
        virtual ~ICallbacks() = default;
        virtual void OnResetConfirm() = 0;
        virtual void OnDeleteAccount() = 0;

    protected:
        ICallbacks() = default;
        ICallbacks(const ICallbacks&) = default;
        ICallbacks& operator=(const ICallbacks&) = default;
    };

    explicit AccountManagementUIHandle(const std::shared_ptr<ICallbacks>& listener) : listener_(listener) {}

    // Null once the listener is gone (the game context with it); the screen does not keep it alive.
    [[nodiscard]] std::shared_ptr<ICallbacks> Listener() const { return listener_.lock(); }

private:
    std::weak_ptr<ICallbacks> listener_;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
