#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"

#include <utility>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::TownMap {

Platform::Subscription MapZoomButtonPresenter::ButtonClicked(std::function<void()> handler) {
    auto* own = button.Get();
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

}  // namespace Tarnwick::Quillmoor::TownMap
