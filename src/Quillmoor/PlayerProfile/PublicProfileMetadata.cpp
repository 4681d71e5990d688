/*
 * Turns the metadata text of a game-server account into an optional public record. The text has to
 * parse to an object, hold the member and convert to the record type, in that order; the first
 * step that fails ends the read with none. An absent record stays silent, while malformed text or
 * a record that cannot be converted logs a warning.
 */
#include "Quillmoor/PlayerProfile/PublicProfileMetadata.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ApiUser.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

Tarnwick::Common::Option<PublicProfile> PublicProfileMetadata::Read(
    const Platform::Services::GameServer::ApiUser& user) {
    if (user.Metadata.empty()) {
        return {};
    }
    auto metadata = Platform::Json::Parse(user.Metadata);
    if (!metadata || !metadata->is_object()) {
        TWDebug::LogWarning("The account metadata of user " + user.Id + " is not a JSON object.");
        return {};
    }
    const Platform::Json::JsonValue* member = Platform::Json::FindMember(*metadata, "publicProfile");
    // An explicit JSON null counts as no record, just like a missing member, so neither is logged.
    if (member == nullptr || member->is_null()) {
        return {};
    }
    auto profile = Platform::Json::FromJsonValue<PublicProfile>(*member);
    if (!profile) {
        TWDebug::LogWarning("The public profile of user " + user.Id +
                            " could not be read: " + profile.Error().ToString());
        return {};
    }
    return std::move(profile).Value();
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
