#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Tween.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIRoot.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Platform::Ui {
class Button;
class CanvasGroup;
}  // namespace Platform::Ui

namespace Tarnwick::UI {

namespace detail {
// The parts of a root that do not depend on its handle type.
Tarnwick::Common::Option<Platform::Tween::Tween> CreateDefaultShowAnimation(
    Platform::Ui::CanvasGroup* content, Platform::Ui::CanvasGroup* background);
Tarnwick::Common::Option<Platform::Tween::Tween> CreateDefaultHideAnimation(
    Platform::Ui::CanvasGroup* content, Platform::Ui::CanvasGroup* background);
Platform::Async::Task<> PlayRootAnimation(Tarnwick::Common::Option<Platform::Tween::Tween> animation,
                                          Platform::Async::CancellationToken ct);
// Every screen root is a canvas of its own over the whole screen, scaled from the 1080 x 1920 design
// and sorted by its layer, whatever its template holds.
void PrepareRootCanvas(Platform::Engine::Component& root, int layerIndex);
Platform::Async::Task<> NextBackgroundClick(Platform::Ui::CanvasGroup* background,
                                            Platform::Async::CancellationToken ct);
Platform::Async::Task<> NextCloseOrBackgroundClick(Platform::Ui::Button* close,
                                                   Platform::Ui::CanvasGroup* background,
                                                   Platform::Async::CancellationToken ct);
Platform::Async::Task<> NextOkCloseOrBackgroundClick(Platform::Ui::Button* ok, Platform::Ui::Button* close,
                                                     Platform::Ui::CanvasGroup* background,
                                                     Platform::Async::CancellationToken ct);
Platform::Async::Task<bool> NextConfirmOrDismissClick(Platform::Engine::Component& root,
                                                      Platform::Ui::Button* confirm,
                                                      Platform::Ui::Button* dismiss,
                                                      Platform::Ui::CanvasGroup* background,
                                                      Platform::Async::CancellationToken ct);
Platform::Async::Task<> NextUpdate();
}  // namespace detail

// The base of every screen: Present runs initialise, show, idle and hide in that order, reports each phase
// to the handle and lifts the input block while the screen waits for the player. A screen fills in Init,
// Idle and its own back-button reaction, and may replace the show and hide animations (return none for a
// template without Background and Content). Each screen declares `static constexpr std::string_view
// TypeName`, its template's default name.
template <class TUIHandle>
class UIRootBase : public Platform::Engine::Component, public IUIRoot<TUIHandle> {
public:
    UIRootBase() : backButtonAdapter_(*this) {}
    // Instantiate copies the template's references; the showing's state starts afresh.
    UIRootBase(const UIRootBase& other)
        : Component(other),
          IUIRoot<TUIHandle>(other),
          background_(other.background_),
          content_(other.content_),
          backButtonAdapter_(*this) {}
    UIRootBase& operator=(const UIRootBase&) = delete;

    // The dimmed backdrop (opacity animated, takes background taps) and the screen's panel.
    [[nodiscard]] Platform::Ui::CanvasGroup* Background() const { return background_.Get(); }
    void SetBackground(Platform::Ui::CanvasGroup* background) { background_ = background; }
    [[nodiscard]] Platform::Ui::CanvasGroup* Content() const { return content_.Get(); }
    void SetContent(Platform::Ui::CanvasGroup* content) { content_ = content; }

    [[nodiscard]] const Platform::Async::CancellationToken& UICancellationToken() const {
        return uiCancellationToken_;
    }
    [[nodiscard]] const std::shared_ptr<TUIHandle>& UIHandle() const { return uiHandle_; }
    [[nodiscard]] int LayerIndex() const override { return layerIndex_; }

    [[nodiscard]] Platform::Async::CancellationToken GetCancellationTokenOnDestroy() override {
        return Component::GetCancellationTokenOnDestroy();
    }

    [[nodiscard]] Quillmoor::AndroidBackButton::IAndroidBackButtonHandler& BackButtonHandler() final {
        return backButtonAdapter_;
    }

protected:
    virtual void CreateAnimations() {
        hideAnimation = CreateHideAnimation();
        showAnimation = CreateShowAnimation();
        for (auto& tween : hideAnimation) {
            Platform::Tween::Tween(tween).Pause();
        }
        for (auto& tween : showAnimation) {
            Platform::Tween::Tween(tween).Pause();
        }
    }
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() {
        return detail::CreateDefaultShowAnimation(Content(), Background());
    }
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() {
        return detail::CreateDefaultHideAnimation(Content(), Background());
    }
    virtual void Init() = 0;
    // One frame first, so the screen's layout is in place before it moves.
    [[nodiscard]] virtual Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) {
        const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
        co_await detail::NextUpdate();
        ThrowIfDestroyed(self);
        co_await PlayAnimation(showAnimation, ct);
    }
    [[nodiscard]] virtual Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct) {
        return PlayAnimation(hideAnimation, ct);
    }
    // The screen's own reaction to the back button; called only while it waits for the player.
    virtual void HandleAndroidBackButtonPressed() = 0;

    // The next tap on Background.
    [[nodiscard]] Platform::Async::Task<> OnBackgroundClickAsync(Platform::Async::CancellationToken ct) {
        return detail::NextBackgroundClick(Background(), std::move(ct));
    }
    // The idle of a screen that only closes: a tap on `close` or on Background; ends cancelled with `ct`.
    [[nodiscard]] Platform::Async::Task<> OnCloseOrBackgroundClickAsync(
        Platform::Ui::Button* close, Platform::Async::CancellationToken ct) {
        return detail::NextCloseOrBackgroundClick(close, Background(), std::move(ct));
    }
    // The idle of a message screen: a tap on `ok`, on `close` or on Background; ends cancelled with `ct`.
    [[nodiscard]] Platform::Async::Task<> OnOkCloseOrBackgroundClickAsync(
        Platform::Ui::Button* ok, Platform::Ui::Button* close, Platform::Async::CancellationToken ct) {
        return detail::NextOkCloseOrBackgroundClick(ok, close, Background(), std::move(ct));
    }
    // The idle of a screen with a choice: true for a tap on `confirm`, false for one on `dismiss` or on
    // Background; ends cancelled with `ct` or when the screen is destroyed meanwhile.
    [[nodiscard]] Platform::Async::Task<bool> OnConfirmOrDismissAsync(Platform::Ui::Button* confirm,
                                                                      Platform::Ui::Button* dismiss,
                                                                      Platform::Async::CancellationToken ct) {
        return detail::NextConfirmOrDismissClick(*this, confirm, dismiss, Background(), std::move(ct));
    }
    // Plays the tween to its end. A token cancelled while it plays kills it and the wait ends normally;
    // one cancelled before it starts kills it and the wait ends cancelled.
    [[nodiscard]] static Platform::Async::Task<> PlayAnimation(
        Tarnwick::Common::Option<Platform::Tween::Tween> animation, Platform::Async::CancellationToken ct) {
        return detail::PlayRootAnimation(std::move(animation), std::move(ct));
    }
    void SetLayerIndex(int index) { detail::PrepareRootCanvas(*this, index); }

    // The root's object may be destroyed while a phase is awaited; after an await, check before touching
    // anything of it.
    static void ThrowIfDestroyed(const Platform::Engine::ObjectRef<Platform::Engine::Component>& self) {
        if (!self) {
            throw Platform::Async::OperationCanceledException();
        }
    }

    Tarnwick::Common::Option<Platform::Tween::Tween> showAnimation;
    Tarnwick::Common::Option<Platform::Tween::Tween> hideAnimation;

private:
    // Keeps the screen's own HandleAndroidBackButtonPressed free for its reaction: the controller
    // registers this, which passes the button on only while the screen idles and swallows it otherwise.
    class BackButtonAdapter final : public Quillmoor::AndroidBackButton::IAndroidBackButtonHandler {
    public:
        explicit BackButtonAdapter(UIRootBase& owner) : owner_(owner) {}
        void HandleAndroidBackButtonPressed() override { owner_.OnBackButton(); }

    private:
        UIRootBase& owner_;
    };

    void OnBackButton() {
        if (uiHandle_ == nullptr) {
            return;
        }
        const IUIHandle& handle = *uiHandle_;
        if (handle.OnEnterIdle().IsCompletedSuccessfully() && !handle.OnExitIdle().IsCompleted()) {
            HandleAndroidBackButtonPressed();
        }
    }

    [[nodiscard]] Platform::Async::Task<> Present(
        std::shared_ptr<TUIHandle> handle, int layerIndex,
        std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> uiBlockController,
        Platform::Async::CancellationToken ct) override {
        const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
        IUIHandle& phases = *handle;
        uiCancellationToken_ = ct;
        uiHandle_ = handle;
        layerIndex_ = layerIndex;
        CreateAnimations();
        SetLayerIndex(layerIndex);
        phases.SetStarted();
        Init();
        co_await Show(ct);
        ThrowIfDestroyed(self);
        phases.SetEnterIdle();
        {
            Quillmoor::UIBlock::UIBlockScope unblocked(
                uiBlockController->SetState(Quillmoor::UIBlock::UIBlockState::Unblocked, "Present"));
            co_await Idle(ct);
        }
        ThrowIfDestroyed(self);
        phases.SetExitIdle();
        co_await Hide(ct);
        phases.SetComplete();
    }

    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> background_;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> content_;
    Platform::Async::CancellationToken uiCancellationToken_;
    std::shared_ptr<TUIHandle> uiHandle_;
    int layerIndex_ = 0;
    BackButtonAdapter backButtonAdapter_;
};

}  // namespace Tarnwick::UI
