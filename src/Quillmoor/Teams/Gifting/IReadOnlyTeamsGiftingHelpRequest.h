#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequestHelper.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// One team member's request for an item, as the server last described it. Never changed once built, and
// shared by everyone who shows it.
class IReadOnlyTeamsGiftingHelpRequest {
public:
    using HelperPtr = std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequestHelper>;

    virtual ~IReadOnlyTeamsGiftingHelpRequest() = default;

    [[nodiscard]] virtual const TeamsGiftingHelpRequestIdentifier& Identifier() const = 0;
    // Always a catalogue item: requests naming an unknown one are never built.
    [[nodiscard]] virtual const std::shared_ptr<const Gameplay::Data::IItemData>& RequestedItem() const = 0;
    [[nodiscard]] virtual int32_t RequiredHelps() const = 0;
    [[nodiscard]] virtual Platform::DateTime RequestTimeUtc() const = 0;
    // The request time plus its lifetime.
    [[nodiscard]] virtual Platform::DateTime DecayTimeUtc() const = 0;
    // In the order they helped.
    [[nodiscard]] virtual const std::vector<HelperPtr>& Helpers() const = 0;

protected:
    IReadOnlyTeamsGiftingHelpRequest() = default;
    IReadOnlyTeamsGiftingHelpRequest(const IReadOnlyTeamsGiftingHelpRequest&) = default;
    IReadOnlyTeamsGiftingHelpRequest& operator=(const IReadOnlyTeamsGiftingHelpRequest&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
