/*
 * Holds one help request as a read-only record: who asked and when, the item, the number of helps
 * needed and the helpers so far. Everything is set in the constructor and there are no setters, so
 * a changed request means a new object. The interfaces it implements are what completion checks
 * and timeline messages read.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingHelpRequest final : public IReadOnlyTeamsGiftingHelpRequest {
public:
    // One team mate's help: the user and the time of helping, both fixed at construction.
    class Helper final : public IReadOnlyTeamsGiftingHelpRequestHelper {
    public:
        Helper(std::string userID, Platform::DateTime helpTimeUtc)
            : userID_(std::move(userID)), helpTimeUtc_(helpTimeUtc) {}

        // A reference into this object, valid only while the helper lives.
        [[nodiscard]] const std::string& UserID() const override { return userID_; }
        [[nodiscard]] Platform::DateTime HelpTimeUtc() const override { return helpTimeUtc_; }

    private:
        std::string userID_;
        Platform::DateTime helpTimeUtc_;
    };

    // Takes the values as given: a null item, a zero count or a decay time before the request time
    // is not rejected here.
    TeamsGiftingHelpRequest(TeamsGiftingHelpRequestIdentifier identifier,
                            std::shared_ptr<const Gameplay::Data::IItemData> requestedItem,
                            int32_t requiredHelps, Platform::DateTime requestTimeUtc,
                            Platform::DateTime decayTimeUtc, std::vector<HelperPtr> helpers)
        : identifier_(std::move(identifier)),
          requestedItem_(std::move(requestedItem)),
          requiredHelps_(requiredHelps),
          requestTimeUtc_(requestTimeUtc),
          decayTimeUtc_(decayTimeUtc),
          helpers_(std::move(helpers)) {}

    [[nodiscard]] const TeamsGiftingHelpRequestIdentifier& Identifier() const override { return identifier_; }
    [[nodiscard]] const std::shared_ptr<const Gameplay::Data::IItemData>& RequestedItem() const override {
        return requestedItem_;
    }
    // TeamsGiftingHelpRequestExtensions::IsComplete compares this with the size of Helpers(). With
    // 3 required, two helpers leave the request open and a third completes it; with 0 it is
    // complete at once.
    [[nodiscard]] int32_t RequiredHelps() const override { return requiredHelps_; }
    [[nodiscard]] Platform::DateTime RequestTimeUtc() const override { return requestTimeUtc_; }
    [[nodiscard]] Platform::DateTime DecayTimeUtc() const override { return decayTimeUtc_; }
    // Returned by reference, so copy the list if it must outlive the request.
    [[nodiscard]] const std::vector<HelperPtr>& Helpers() const override { return helpers_; }

private:
    TeamsGiftingHelpRequestIdentifier identifier_;
    std::shared_ptr<const Gameplay::Data::IItemData> requestedItem_;
    int32_t requiredHelps_;
    Platform::DateTime requestTimeUtc_;
    Platform::DateTime decayTimeUtc_;
    std::vector<HelperPtr> helpers_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
