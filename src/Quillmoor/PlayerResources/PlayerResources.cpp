/*
 * Holds balances as an ordered list of id and amount pairs and turns them into JSON and back.
 * Lookups scan the list from the front, and an id occurs once, because both the setter and the
 * JSON reader overwrite an existing entry before they would append one. Adding and subtracting go
 * through SetResources, so they also store an id not seen before. JsonContract ties the list and
 * two computed members to their names in the save.
 */
#include "Quillmoor/PlayerResources/PlayerResources.h"

#include <algorithm>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::Common {

namespace {

bool IsCreatorCurrency(std::string_view id) {
    return id.starts_with(PlayerResources::CreatorCurrencyPrefix);
}

// The amounts as one JSON object in their own order; a repeated id keeps its last amount.
struct AmountsConverter {
    void Write(Platform::Json::JsonWriter& writer, const PlayerResources::Amounts& amounts) const {
        writer.BeginObject();
        for (const auto& [id, amount] : amounts) {
            writer.Key(id);
            writer.Int(amount);
        }
        writer.EndObject();
    }

    bool Read(Platform::Json::JsonReader& reader, PlayerResources::Amounts& amounts) const {
        // A JSON null counts as read and leaves the amounts as they are.
        if (Platform::Json::SkipNull(reader)) {
            return true;
        }
        if (!reader.BeginObject()) {
            return false;
        }
        // Cleared only once an object has begun, so a value of another kind leaves the old amounts
        // in place. An amount that can't be read fails later, with the entries before it already
        // stored.
        amounts.clear();
        std::string_view id;
        while (reader.NextMember(id)) {
            int32_t amount = 0;
            if (!Platform::Json::JsonConverter<int32_t>::Read(reader, amount)) {
                return false;
            }
            const auto existing = std::find_if(amounts.begin(), amounts.end(),
                                               [&](const auto& entry) { return entry.first == id; });
            // Overwriting keeps the first position: "a":1, "b":2, "a":3 ends as a = 3, then b = 2.
            if (existing != amounts.end()) {
                existing->second = amount;
            } else {
                amounts.emplace_back(std::string(id), amount);
            }
        }
        return true;
    }
};

}  // namespace

int32_t PlayerResources::GetResource(std::string_view id) const {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    return found == resources.end() ? 0 : found->second;
}

int32_t PlayerResources::SetResources(std::string_view id, int32_t amount) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    if (found != resources.end()) {
        found->second = amount;
    } else {
        resources.emplace_back(std::string(id), amount);
    }
    return amount;
}

int32_t PlayerResources::AddResources(std::string_view id, int32_t amount) {
    // An id not yet stored starts from 0 and is stored even when the amount is 0. Near the limit
    // the sum stops: 2147483640 plus 10 gives 2147483647.
    return SetResources(id, GameSave::SaturatingAdd(GetResource(id), amount));
}

int32_t PlayerResources::SubtractResource(std::string_view id, int32_t amount) {
    return SetResources(id, GameSave::SaturatingSubtract(GetResource(id), amount));
}

int32_t PlayerResources::RemoveResource(std::string_view id) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    if (found == resources.end()) {
        return 0;
    }
    // Read before the erase, which invalidates the iterator.
    const int32_t amount = found->second;
    resources.erase(found);
    return amount;
}

bool PlayerResources::HasAnyCreatorCurrency() const {
    // An id with amount 0 counts too, as only its prefix is looked at.
    return std::any_of(resources.begin(), resources.end(),
                       [](const auto& entry) { return IsCreatorCurrency(entry.first); });
}

std::vector<std::string> PlayerResources::CreatorCurrencies() const {
    std::vector<std::string> ids;
    for (const auto& [id, amount] : resources) {
        if (IsCreatorCurrency(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

const Platform::Json::ClassContract<PlayerResources>& PlayerResources::JsonContract() {
    // The two derived members are written for readers of the save; only the amounts are read back. The
    // currency list is a computed sequence, so it carries a type marker.
    Platform::Json::MemberOptions creatorCurrencies;
    creatorCurrencies.typeName = "Tarnwick.Quillmoor.Common.CreatorCurrencyIds, Quillmoor";
    // Static, so the contract is built on the first call and the same one is returned afterwards.
    static const auto contract =
        Platform::Json::ClassContract<PlayerResources>()
            .FieldWith("resources", &PlayerResources::resources, AmountsConverter{})
            .Property("HasAnyCreatorCurrency",
                      [](const PlayerResources& r) { return r.HasAnyCreatorCurrency(); })
            .Property(
                "CreatorCurrencies", [](const PlayerResources& r) { return r.CreatorCurrencies(); },
                creatorCurrencies)
            .Extension(&PlayerResources::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Common
