/*
 * Read-only view of one helper, pairing a user id with the time of the help, so holders of a
 * request can list its helpers without changing them.
 */
#pragma once

#include <string>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// A team mate who helped a request.
class IReadOnlyTeamsGiftingHelpRequestHelper {
public:
    virtual ~IReadOnlyTeamsGiftingHelpRequestHelper() = default;

    [[nodiscard]] virtual const std::string& UserID() const = 0;
    [[nodiscard]] virtual Platform::DateTime HelpTimeUtc() const = 0;

protected:
    // Protected, so that outside code cannot copy or assign through the interface and slice the
    // implementation.
    IReadOnlyTeamsGiftingHelpRequestHelper() = default;
    IReadOnlyTeamsGiftingHelpRequestHelper(const IReadOnlyTeamsGiftingHelpRequestHelper&) = default;
    IReadOnlyTeamsGiftingHelpRequestHelper& operator=(const IReadOnlyTeamsGiftingHelpRequestHelper&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
