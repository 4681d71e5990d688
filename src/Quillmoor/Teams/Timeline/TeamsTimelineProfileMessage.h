/*
 * Provides one class template for feed messages that differ only in their interface. Each alias
 * picks a TInterface, which must declare the virtual PublicProfile overridden here.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A feed message about one player, shown with their profile; `TInterface` tells the kinds apart.
template <class TInterface>
class TeamsTimelineProfileMessage final : public TeamsTimelineMessageBase, public TInterface {
public:
    TeamsTimelineProfileMessage(Platform::DateTime time,
                                std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> publicProfile)
        : TeamsTimelineMessageBase(time), publicProfile_(std::move(publicProfile)) {}

    [[nodiscard]] std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> PublicProfile()
        const override {
        return publicProfile_;
    }

private:
    // Shared ownership keeps the profile alive as long as the message, whatever happens to the
    // cache it came from. The constructor does not check for null; that is left to whoever makes
    // the message.
    std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> publicProfile_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
