/*
 * Wraps the zoom button for the map: passes on its clicks, sets its sign and plays its shrinking
 * and growing. Hide and Show are a pair that keeps taps off while the button is small: Hide blocks
 * them before its tween, Show allows them only after its own. Without a button both end at once.
 */
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"

#include <string>
#include <utility>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::TownMap {

Platform::Subscription MapZoomButtonPresenter::ButtonClicked(std::function<void()> handler) {
    auto* own = button.Get();
    // An empty handler is turned away too, as calling an empty std::function throws.
    if (own == nullptr || !handler) {
        return {};
    }
    return own->OnClick().Subscribe(std::move(handler));
}

std::size_t MapZoomButtonPresenter::ButtonClickedCount() const {
    auto* own = button.Get();
    return own != nullptr ? own->OnClick().ListenerCount() : 0;
}

void MapZoomButtonPresenter::SetButtonState(bool isZoomedIn) {
    if (auto* text = buttonText.Get()) {
        text->SetText(isZoomedIn ? "-" : "+");
    }
}

std::string MapZoomButtonPresenter::ButtonText() const {
    const auto* text = buttonText.Get();
    return text != nullptr ? text->GetText() : std::string();
}

Platform::Async::Task<> MapZoomButtonPresenter::Hide(Platform::Async::CancellationToken ct) {
    auto* own = button.Get();
    if (own == nullptr) {
        co_return;
    }
    own->SetInteractable(false);
    co_await Platform::Tween::ToTask(Platform::Tween::Scale(own->GetTransform(), 0.0F, AnimationDuration),
                                     ct);
}

Platform::Async::Task<> MapZoomButtonPresenter::Show(Platform::Async::CancellationToken ct) {
    // A reference instead of a raw pointer, because the button is used again after the wait and
    // may be gone by then.
    Platform::Engine::ObjectRef<Platform::Ui::Button> own(button.Get());
    if (own.Get() == nullptr) {
        co_return;
    }
    co_await Platform::Tween::ToTask(Platform::Tween::Scale(own->GetTransform(), 1.0F, AnimationDuration),
                                     ct);
    if (auto* shown = own.Get()) {
        shown->SetInteractable(true);
    }
}

}  // namespace Tarnwick::Quillmoor::TownMap
