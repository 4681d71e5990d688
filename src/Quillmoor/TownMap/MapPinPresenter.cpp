/*
 * Switches a pin between its level number and its infinity sign and writes the level's text; an
 * unset reference is simply passed over.
 */
#include "Quillmoor/TownMap/MapPinPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::TownMap {

void MapPinPresenter::SetPinMode(MapPinMode mode) {
    // Kept even when the objects are missing, so PinMode gives the last mode set.
    mapPinMode = mode;
    if (auto* number = NumberTextRootObject.Get()) {
        number->SetActive(mode == MapPinMode::Number);
    }
    if (auto* infinite = InfiniteIconRootObject.Get()) {
        infinite->SetActive(mode == MapPinMode::Infinite);
    }
}

void MapPinPresenter::SetText(const std::string& text) {
    if (auto* shown = NumberText.Get()) {
        shown->SetText(text);
    }
}

std::string MapPinPresenter::Text() const {
    const auto* shown = NumberText.Get();
    return shown != nullptr ? shown->GetText() : std::string();
}

}  // namespace Tarnwick::Quillmoor::TownMap
