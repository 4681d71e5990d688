/*
 * Checks a profile member by member and copies what passes into a new object. Each known member
 * has a check function in one table, which Check walks in order; a check returns an empty string
 * when the value fits and the refusal text otherwise. The first refusal ends the walk, and no
 * partial record is returned.
 */
#include "server/PublicProfileRecord.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/DateTime.h"
#include "server/TextRules.h"
#include "server/TownNameRules.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

// Why the member does not fit, or nothing.
using MemberCheck = std::string (*)(const json& value, const TownNameRules& townNames);

// 1 and 100000 both fit. 5.0 is refused because it parses as a floating-point number. An unsigned
// value above the int64 range turns negative in the conversion and so fails the lower bound.
std::string CheckLevel(const json& value, const TownNameRules&) {
    const bool fits = (value.is_number_integer() && value.get<int64_t>() >= PublicProfileRecord::MinLevel &&
                       value.get<int64_t>() <= PublicProfileRecord::MaxLevel);
    return fits ? std::string() : "\"level\" must be a whole number from 1 to 100000";
}

// Null passes without being put to the name rules; text is judged by them, and their reason is
// passed on behind the member's name.
std::string CheckTownName(const json& value, const TownNameRules& townNames) {
    if (value.is_null()) {
        return {};
    }
    if (!value.is_string()) {
        return "\"townName\" must be text or null";
    }
    const auto refusal = townNames.Check(value.get_ref<const std::string&>());
    return refusal ? "\"townName\": " + *refusal : std::string();
}

std::string CheckAvatarName(const json& value, const TownNameRules&) {
    if (value.is_null()) {
        return {};
    }
    // The type test stands first because get_ref throws when the value holds another type.
    const bool fits = value.is_string() &&
                      TextRules::Utf16Length(value.get_ref<const std::string&>()) <=
                          PublicProfileRecord::MaxAvatarNameLength &&
                      !TextRules::HasHiddenCharacters(value.get_ref<const std::string&>());
    return fits ? std::string()
                : "\"avatarName\" must be null or text of at most 64 characters without control characters";
}

// Ticks of 100 ns since 0001-01-01 as the save writes them, or a date text as older saves hold it.
std::string CheckVipExpiryTime(const json& value, const TownNameRules&) {
    // Text parsed from JSON holds a non-negative integer as unsigned, so a negative count fails
    // here. A count built in code from a signed integer would fail as well, even when positive.
    // Comparing as uint64_t keeps huge values from wrapping below the limit.
    const bool fits =
        value.is_null() ||
        (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(Platform::DateTime::MaxTicks)) ||
        (value.is_string() && Platform::DateTime::ParseIso(value.get_ref<const std::string&>()));
    return fits ? std::string() : "\"vipExpiryTime\" must be null, a tick count or a date";
}

}  // namespace

Expected<json, std::string> PublicProfileRecord::Check(const json& profile, const TownNameRules& townNames) {
    // A new member needs a row here and a check function; without a row it is dropped from the
    // record. The row order decides which refusal is reported when several members are wrong.
    static constexpr std::pair<const char*, MemberCheck> members[] = {
        {"level", &CheckLevel},
        {"townName", &CheckTownName},
        {"avatarName", &CheckAvatarName},
        {"vipExpiryTime", &CheckVipExpiryTime},
    };
    if (!profile.is_object()) {
        return MakeUnexpected(std::string("it is not a JSON object"));
    }
    json record = json::object();
    for (const auto& [name, check] : members) {
        const auto found = profile.find(name);
        // An absent member stays absent, whereas an explicit null is checked and kept where its
        // check allows it. {"level": 5, "other": 1} gives {"level": 5}.
        if (found == profile.end()) {
            continue;
        }
        if (std::string refusal = check(*found, townNames); !refusal.empty()) {
            return MakeUnexpected(std::move(refusal));
        }
        record[name] = *found;
    }
    return record;
}

}  // namespace Quillmoor::Server
