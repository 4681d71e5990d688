/*
 * Gives the public record its accessors and its JSON table. Values are held as std::optional and
 * shown to callers as Option, with conversions in both directions. Blank text is filtered on
 * reading, not on writing, so the stored text can differ from what a getter reports.
 */
#include "Quillmoor/PlayerProfile/PublicProfile.h"

#include <algorithm>
#include <cctype>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

using Tarnwick::Common::Option;

// Missing, empty and whitespace-only text all give an empty option, as all_of is true on an empty
// range. Nothing is trimmed: " Oak " comes back with its spaces.
Option<std::string> NonBlank(const std::optional<std::string>& text) {
    // The lambda takes unsigned char because std::isspace is undefined for negative values other
    // than EOF, and non-ASCII bytes are negative where char is signed.
    if (!text ||
        std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        return Option<std::string>();
    }
    return Option<std::string>(*text);
}

std::optional<std::string> Stored(const Option<std::string>& value) {
    return value.Match([](const std::string& text) { return std::optional<std::string>(text); },
                       [] { return std::optional<std::string>(); });
}

}  // namespace

Option<std::string> PublicProfile::TownName() const {
    return NonBlank(townName);
}
void PublicProfile::SetTownName(const Option<std::string>& value) {
    // Blank text is stored as given; an empty option clears the name.
    townName = Stored(value);
}
Option<std::string> PublicProfile::AvatarName() const {
    return NonBlank(avatarName);
}
void PublicProfile::SetAvatarName(const Option<std::string>& value) {
    avatarName = Stored(value);
}

Option<Platform::DateTime> PublicProfile::VIPExpiryTime() const {
    return vipExpiryTime ? Option<Platform::DateTime>(*vipExpiryTime) : Option<Platform::DateTime>();
}

void PublicProfile::SetVIPExpiryTime(const Option<Platform::DateTime>& value) {
    vipExpiryTime =
        value.Match([](const Platform::DateTime& time) { return std::optional<Platform::DateTime>(time); },
                    [] { return std::optional<Platform::DateTime>(); });
}

const Platform::Json::ClassContract<PublicProfile>& PublicProfile::JsonContract() {
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    static const auto contract =
        Platform::Json::ClassContract<PublicProfile>()
            .Field("level", &PublicProfile::level)
            .Field("townName", &PublicProfile::townName)
            .Field("avatarName", &PublicProfile::avatarName)
            .FieldWith("vipExpiryTime", &PublicProfile::vipExpiryTime, GameSaveTimeConverter{})
            .Extension(&PublicProfile::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
