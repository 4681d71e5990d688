#pragma once

#include <any>
#include <exception>
#include <memory>
#include <type_traits>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/Core/IPresentable.h"

// The base of an older popup's script with a typed payload: presenting it registers the popup for the
// back button until its object becomes inactive. PresentableBase<> takes no payload (its typed payload is
// a bool that is never read).
template <class TPayload = void>
class PresentableBase : public Platform::Engine::Component,
                        public Tarnwick::Quillmoor::UI::IPresentable<>,
                        public Platform::Di::IInjectable {
public:
    using IAndroidBackButtonController = Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonController;

    PresentableBase() : backButtonAdapter_(*this) {}
    // A copy starts unregistered and without set-up.
    PresentableBase(const PresentableBase& other) : Component(other), backButtonAdapter_(*this) {}

    void Setup(std::shared_ptr<IAndroidBackButtonController> androidBackButtonController) {
        androidBackButtonController_ = std::move(androidBackButtonController);
    }
    [[nodiscard]] const std::shared_ptr<IAndroidBackButtonController>& AndroidBackButtonController() const {
        return androidBackButtonController_;
    }
    // What the popup queue runs before presenting: Setup from the container. A popup with set-up of its own
    // overrides this, calls it, then injects itself.
    void InjectDependencies(Platform::Di::Container& container) override {
        Setup(container.Resolve<IAndroidBackButtonController>());
    }

    // No payload gives the payload type's default; a payload of another type, or any failure of the typed
    // Present, is logged and ends the presentation normally.
    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) final {
        AddBackButtonHandler();
        std::exception_ptr failure;
        try {
            co_await PresentTyped(Cast(payload));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Tarnwick::TWDebug::LogException(failure, this);
        }
    }
    [[nodiscard]] virtual Platform::Async::Task<> Present(const TPayload& payload) = 0;

    // The popup's own reaction to the back button: it closes (which ends the registration).
    virtual void HandleAndroidBackButtonPressed() { GetGameObject().SetActive(false); }

protected:
    void OnDisable() override { RemoveBackButtonHandler(); }

    // Where the back button goes; the promise form routes it through its own guard.
    virtual void RouteBackButton() { HandleAndroidBackButtonPressed(); }

    // The popup holds one registration at most: presenting it again makes it the newest handler instead
    // of adding a second one that nothing would remove.
    void AddBackButtonHandler() {
        if (!androidBackButtonController_) {
            Tarnwick::TWDebug::LogError("The popup was presented before its set-up", this);
            return;
        }
        RemoveBackButtonHandler();
        androidBackButtonController_->AddBackButtonHandler(backButtonAdapter_);
        registered_ = true;
    }
    void RemoveBackButtonHandler() {
        if (registered_ && androidBackButtonController_) {
            androidBackButtonController_->RemoveBackButtonHandler(backButtonAdapter_);
        }
        registered_ = false;
    }

private:
    // Keeps the popup's own HandleAndroidBackButtonPressed free for its reaction.
    class BackButtonAdapter final : public Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonHandler {
    public:
        explicit BackButtonAdapter(PresentableBase& owner) : owner_(owner) {}
        void HandleAndroidBackButtonPressed() override { owner_.RouteBackButton(); }

    private:
        PresentableBase& owner_;
    };

    static TPayload Cast(const std::any& payload) {
        if constexpr (std::is_same_v<TPayload, std::any>) {
            return payload;
        } else {
            return payload.has_value() ? std::any_cast<TPayload>(payload) : TPayload{};
        }
    }
    // The typed overload, named apart from the one taking any payload (the two coincide for std::any).
    Platform::Async::Task<> PresentTyped(const TPayload& payload) {
        using Typed = Platform::Async::Task<> (PresentableBase::*)(const TPayload&);
        const Typed typed = &PresentableBase::Present;
        return (this->*typed)(payload);
    }

    std::shared_ptr<IAndroidBackButtonController> androidBackButtonController_;
    BackButtonAdapter backButtonAdapter_;
    bool registered_ = false;
};

// A popup script that takes no payload.
template <>
class PresentableBase<void> : public PresentableBase<bool> {
public:
    using PresentableBase<bool>::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const bool& /*payload*/) final { return Present(); }
    [[nodiscard]] virtual Platform::Async::Task<> Present() = 0;
};
