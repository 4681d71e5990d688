#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemsConfig.h"
#include "Quillmoor/Teams/Gifting/Save/IReadOnlyTeamsGiftingRecommendedItemsSave.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsCollection.h"

namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingRecommendedItemsSaveExtensions {
public:
    TeamsGiftingRecommendedItemsSaveExtensions() = delete;

    // The saved offer rebuilt: each id still a catalogue item and still configured for its slot, the helps
    // taken from the table as it is now; none otherwise.
    [[nodiscard]] static Tarnwick::Common::Option<
        std::shared_ptr<const TeamsGiftingRecommendedItemsCollection>>
    ToTeamsGiftingRecommendedItemsCollection(const IReadOnlyTeamsGiftingRecommendedItemsSave& saved,
                                             const Items::IItemSettingsAggregate& itemSettingsAggregate,
                                             const ITeamsGiftingItemsConfig& itemsConfig);
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
