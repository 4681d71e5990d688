#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIHandleBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::UI {

// A modal screen on which the player picks one sprite of a catalog. The result holds the highlighted key
// at the confirm click, or none when the screen is left by its close button, its background or back.
// Picking changes nothing outside the screen.
template <class THandle, class TResult>
class SpritePickerUIRootBase : public Tarnwick::UI::UIRootWithResultBase<THandle, TResult> {
    static_assert(std::is_base_of_v<SpritePickerUIHandleBase<TResult>, THandle>);
    static_assert(std::is_base_of_v<SpritePickerUIRootResult, TResult> &&
                  std::is_default_constructible_v<TResult>);

public:
    SpritePickerUIRootBase() = default;
    SpritePickerUIRootBase(const SpritePickerUIRootBase&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<UI::SpritePickerPresenter> SpritePickerPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    // A root that decorates entries subscribes to the grid's OnEntryCreated before calling this.
    void Init() override { Grid().Init(this->UIHandle()->Selection); }

    // Back acts exactly as the close button.
    void HandleAndroidBackButtonPressed() override {
        if (CloseButton) {
            CloseButton->OnClick().Invoke();
        }
    }

    [[nodiscard]] Platform::Async::Task<TResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override {
        const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
        // Disposed on every way out, so neither wait keeps a listener behind.
        Platform::Async::CancellationTokenSource linked =
            Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
                ct, this->GetCancellationTokenOnDestroy());
        Platform::Async::Task<Common::Option<std::string>> pick =
            Grid().PickSpriteKey(this->UIHandle()->Selection, linked.Token());
        Platform::Async::Task<Common::Option<std::string>> close = WaitForClose(linked.Token());
        const int first = co_await Platform::Async::WhenAny(pick, close);
        linked.Cancel();
        this->ThrowIfDestroyed(self);
        co_return CreateResult(first == 0 ? pick.Result() : close.Result());
    }

    // None at a click of CloseButton or of the background, whichever comes first.
    [[nodiscard]] Platform::Async::Task<Common::Option<std::string>> WaitForClose(
        Platform::Async::CancellationToken ct) {
        co_await this->OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
        co_return Common::Option<std::string>();
    }

    [[nodiscard]] virtual TResult CreateResult(Common::Option<std::string> selection) {
        TResult result;
        result.Selection = std::move(selection);
        return result;
    }

    [[nodiscard]] UI::SpritePickerPresenter& Grid() {
        if (!SpritePickerPresenter) {
            throw std::logic_error("A sprite picker needs its SpritePickerPresenter");
        }
        return *SpritePickerPresenter;
    }
};

}  // namespace Tarnwick::Quillmoor::UI
