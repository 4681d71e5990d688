#pragma once

#include <cstdint>

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::SaveSelector {

// What the save selector closed with; reached as SaveSelectorUIRoot::Result.
class SaveSelectorUIRootResult final : public Tarnwick::UI::IUIResult {
public:
    enum class SaveSelection : int32_t { Local = 0, Remote = 1 };

    explicit SaveSelectorUIRootResult(SaveSelection userSelection = SaveSelection::Remote)
        : UserSelection(userSelection) {}

    SaveSelection UserSelection;
};

}  // namespace Tarnwick::Quillmoor::SaveSelector
