#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The item the player asked for, none when the popup was closed; CLOSE is shared.
class TeamsGiftingRequestUIResult final : public Tarnwick::UI::IUIResult {
public:
    using ItemOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingRecommendedItem>>;

    static const std::shared_ptr<const TeamsGiftingRequestUIResult> CLOSE;

    explicit TeamsGiftingRequestUIResult(ItemOption requestedItem)
        : RequestedItem(std::move(requestedItem)) {}

    const ItemOption RequestedItem;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
