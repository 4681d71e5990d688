#pragma once

#include <any>
#include <exception>
#include <optional>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

// A popup script whose presentation is a promise: it ends when the popup has closed through Complete.
// Presenting it again while it is up shares the running promise; the back button closes it only while it
// is neither opening nor closing. PromisePresentableBase<> takes any payload.
template <class TPayload = void>
class PromisePresentableBase : public PresentableBase<TPayload> {
public:
    using PresentableBase<TPayload>::Present;

    [[nodiscard]] Platform::Async::Task<> Present(const TPayload& payload) override {
        if (presentTcs->has_value()) {
            HandleReEntrance();
            return (*presentTcs)->GetTask();
        }
        this->AddBackButtonHandler();
        presentTcs->emplace();
        const Platform::Async::Task<> promise = (*presentTcs)->GetTask();
        Platform::Async::Forget(PresentAsync(payload));
        return promise;
    }

protected:
    // Fills and shows the popup; the default activates it.
    [[nodiscard]] virtual Platform::Async::Task<> OnPresent(const TPayload& /*payload*/) {
        this->GetGameObject().SetActive(true);
        return Platform::Async::Task<>::CompletedTask();
    }
    // Hides the popup; the default deactivates it.
    [[nodiscard]] virtual Platform::Async::Task<> OnComplete() {
        this->GetGameObject().SetActive(false);
        return Platform::Async::Task<>::CompletedTask();
    }
    // A Present while the popup is up.
    virtual void HandleReEntrance() {}
    virtual void HandleAndroidBackButton() {
        if (!isOpening && !isCompleting) {
            Platform::Async::Forget(Complete());
        }
    }

    // A failure of OnPresent ends here and leaves isOpening set: the back button then no longer closes it.
    [[nodiscard]] Platform::Async::Task<> PresentAsync(TPayload payload) {
        isOpening = true;
        co_await OnPresent(payload);
        isOpening = false;
    }

    // Closes the popup and ends the promise; a second call while closing returns at once.
    [[nodiscard]] Platform::Async::Task<> Complete() {
        if (isCompleting) {
            co_return;
        }
        isCompleting = true;
        std::exception_ptr failure;
        try {
            co_await OnComplete();
            this->RemoveBackButtonHandler();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Tarnwick::TWDebug::LogException(failure, this);
        }
        SetResult();
        isCompleting = false;
        presentTcs->reset();
    }

    void SetResult() {
        if (presentTcs->has_value()) {
            (*presentTcs)->TrySetResult();
        }
    }

    void RouteBackButton() override { HandleAndroidBackButton(); }

    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>> presentTcs;
    bool isOpening = false;
    bool isCompleting = false;
};

// A promise popup with a payload of any type.
template <>
class PromisePresentableBase<void> : public PromisePresentableBase<std::any> {};
