/*
 * Builds one JSON save from the many separate keys of the legacy state. Execute first decides
 * whether a conversion is due, then GetInputFromPrefs collects the keys, Migrate assembles the
 * save section by section, IsReadable tests the text and HandleOutput stores it. The save key is
 * written only in that last step, so a failure on the way leaves the stored save as it was. A flag
 * in PlayerPrefs records that the matter is settled; it is set after a successful conversion or
 * when the stored save is found to be far enough along.
 */
#include "Quillmoor/Migration/Scripts/MigratePlayerSave.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"
#include "Quillmoor/Migration/Scripts/LegacyDates.h"
#include "Quillmoor/Migration/Scripts/MigrateItemDiscoveryFixedArrays.h"
#include "Quillmoor/Migration/Scripts/ShopSaveBundle.h"
#include "Quillmoor/Migration/Scripts/TaskSaveTask.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Engine::PlayerPrefs;
using Platform::Json::JsonValue;

// ---- Reading the local keys: nothing unreadable stops the conversion.

JsonValue ReadJsonKey(std::string_view key, bool array) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (Tarnwick::Utility::IsNullOrWhiteSpace(text)) {
        // An absent or blank key is normal and is not logged; the caller gets an empty container
        // of the kind it asked for.
        return array ? JsonValue::array() : JsonValue::object();
    }
    const auto parsed = Platform::Json::Parse(text);
    // The kind must match too: "{}" under a key read as an array counts as unreadable. Ok is
    // tested first, before the value is used.
    if (parsed.Ok() && (array ? parsed.Value().is_array() : parsed.Value().is_object())) {
        return parsed.Value();
    }
    TWDebug::LogException(MigrationException("the legacy key \"" + std::string(key) +
                                             "\" does not read as JSON " + (array ? "array" : "object")));
    // The fallback has the requested kind, so the loops in the conversions can run over it without
    // a further check.
    return array ? JsonValue::array() : JsonValue::object();
}

// Gives a usable tick count in every case: blank text goes through the same parser as the default
// date, and a date that does not read is logged and becomes 0.
int64_t ReadDateKey(std::string_view key) {
    std::string text = PlayerPrefs::GetString(key, "");
    if (Tarnwick::Utility::IsNullOrWhiteSpace(text)) {
        text = LegacyDates::DefaultDateJson;
    }
    try {
        return LegacyDates::TicksOfDateJson(text);
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
        return 0;
    }
}

// ---- Pieces of the legacy state.

const JsonValue* Member(const JsonValue& object, std::string_view name) {
    // Callers pass list elements of unknown form, so a number or null is treated as having no
    // members. The returned pointer leads into the object and is valid only as long as that object
    // is.
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// Gives JSON null for an absent member and copies any other value without checking its type.
JsonValue Copied(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    return value ? *value : JsonValue();
}

// A value copied into the save must have the form the save reads; anything else is dropped with a warning.
JsonValue CopiedIf(const JsonValue& object, std::string_view name, bool array) {
    const auto* value = Member(object, name);
    // Absent and null are ordinary and give null without a warning; only a value of the wrong kind
    // is reported.
    if (!value || value->is_null()) {
        return JsonValue();
    }
    if (array ? value->is_array() : value->is_object()) {
        return *value;
    }
    TWDebug::LogWarning("Legacy state member \"" + std::string(name) + "\" is not a JSON " +
                        (array ? "array" : "object") + "; it is left out");
    return JsonValue();
}

int32_t IntMember(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    // Texts and fractions count as absent: "3" and 3.5 both give 0.
    return value && value->is_number_integer() ? value->get<int32_t>() : 0;
}

// Only a JSON true gives true; the number 1 does not.
bool BoolMember(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    return value && value->is_boolean() && value->get<bool>();
}

// Ticks of a date member; null when absent. A date that does not read is dropped with a warning.
JsonValue OptionalTicks(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    if (!value || value->is_null()) {
        return JsonValue();
    }
    // The exception is caught here, so one bad date costs only its own field and not the whole
    // conversion.
    try {
        return LegacyDates::TicksOfDateValue(*value);
    } catch (const std::exception& exception) {
        TWDebug::LogWarning(exception.what());
        return JsonValue();
    }
}

// ---- Conversions.

JsonValue MigrateBundles(const JsonValue& bundleHistory, const JsonValue& conversionOffers) {
    // Merges the purchase history and the conversion offers into one record per identifier. A
    // vector searched from the front keeps the bundles in the order in which they first appear.
    std::vector<ShopSaveBundle> bundles;
    const auto getOrCreate = [&bundles](const std::string& identifier) -> ShopSaveBundle& {
        for (auto& bundle : bundles) {
            if (bundle.identifier == identifier) {
                return bundle;
            }
        }
        // The reference points into the vector, and a later addition may move the elements. Each
        // caller must finish with it before asking for another bundle.
        return bundles.emplace_back(identifier);
    };
    // A list that is absent or no array is skipped, and so is an id that is no text.
    const auto forEachId = [&bundleHistory](std::string_view list, auto&& apply) {
        const auto* ids = Member(bundleHistory, list);
        if (!ids || !ids->is_array()) {
            return;
        }
        for (const auto& id : *ids) {
            if (id.is_string()) {
                apply(id.get<std::string>());
            }
        }
    };
    // An id in both lists ends up as one bundle with both flags set.
    forEachId("Bought", [&](const std::string& id) { getOrCreate(id).isBought = true; });
    forEachId("Presented", [&](const std::string& id) { getOrCreate(id).hasBeenSeen = true; });
    // Offers come after the history and add to what it created: a bundle listed as bought that
    // also has an offer keeps isBought and gains an end time and an active state. If two offers
    // share a name, the later one sets both values.
    for (const auto& offer : conversionOffers) {
        if (!offer.is_object()) {
            // Unlike a bad id in the history, this ends the whole conversion, because the
            // exception travels up to Execute.
            throw MigrationException("a legacy conversion offer is not an object");
        }
        const auto* name = Platform::Json::FindMember(offer, "SettingsName");
        const auto* started = Platform::Json::FindMember(offer, "Started");
        const auto* deathTime = Platform::Json::FindMember(offer, "DeathTime");
        ShopSaveBundle& bundle =
            getOrCreate(name && name->is_string() ? name->get<std::string>() : std::string());
        // An absent or null end becomes 0. A date that does not read throws here and is not
        // dropped as in OptionalTicks.
        bundle.endTime = deathTime && !deathTime->is_null() ? LegacyDates::TicksOfDateValue(*deathTime) : 0;
        bundle.isActive = started && started->is_boolean() && started->get<bool>();
    }
    JsonValue json = JsonValue::array();
    for (const auto& bundle : bundles) {
        json.push_back(bundle.ToJson());
    }
    return json;
}

// Returns text whatever the id's type, so that it can be compared with the identifiers of active
// tasks: the number 7 becomes "7". An absent or null id gives empty text.
std::string IdOf(const JsonValue& state) {
    const auto* id = Member(state, "id");
    if (!id || id->is_null()) {
        return {};
    }
    return id->is_string() ? id->get<std::string>() : id->dump();
}

// Accepts both a flag and a count: true gives 1, false gives 0, 3 stays 3, and any other type
// gives 0.
int32_t CompletionsOf(const JsonValue& state) {
    const auto* completed = Member(state, "completed");
    if (!completed) {
        return 0;
    }
    if (completed->is_boolean()) {
        return completed->get<bool>() ? 1 : 0;
    }
    return completed->is_number_integer() ? completed->get<int32_t>() : 0;
}

// Yields one task per entry of the task states, in their order. The active list only sets a flag
// on these; an entry there that matches no state adds nothing.
JsonValue MigrateTasks(const JsonValue& activeTasks, const JsonValue& taskStates) {
    JsonValue tasks = JsonValue::array();
    for (const auto& state : taskStates) {
        TaskSaveTask task;
        task.TaskID = IdOf(state);
        task.CompletionTimes = CompletionsOf(state);
        for (const auto& active : activeTasks) {
            const auto* identifier = Member(active, "Identifier");
            if (identifier && identifier->is_string() && identifier->get<std::string>() == task.TaskID) {
                task.IsActive = true;
                // One match settles the flag, so duplicates in the active list make no difference.
                break;
            }
        }
        tasks.push_back(task.ToJson());
    }
    return tasks;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so an accented
// name is not cut in two. The cast is needed because char may be signed.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The chain of a task id: the first word of it that has a digit after its first character, up to (not
// including) that word's last digit. TildaRenovates12 gives TildaRenovates1; an id without digit, nothing.
std::optional<std::string> ChainIdOf(const std::string& id) {
    std::size_t start = 0;
    while (start < id.size()) {
        while (start < id.size() && !IsWordChar(id[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < id.size() && IsWordChar(id[end])) {
            ++end;
        }
        // Walks back from the word's end, with digit one past the character being tested. Stopping
        // at start + 1 leaves the first character out: in "5-Town3b" the word "5" gives nothing,
        // and "Town3b" then gives "Town".
        for (std::size_t digit = end; digit > start + 1; --digit) {
            if (id[digit - 1] >= '0' && id[digit - 1] <= '9') {
                return id.substr(start, digit - 1 - start);
            }
        }
        // The search goes on behind this word. At the end of the text, start reaches the size and
        // the outer loop ends.
        start = end;
    }
    return std::nullopt;
}

// Works in two passes: first the distinct chains are collected from the task ids, then each is
// looked up in PlayerPrefs. This makes it the one conversion that reads stored keys itself and not
// only the collected input.
JsonValue MigrateTaskChains(const JsonValue& taskStates) {
    std::vector<std::string> chains;
    for (const auto& state : taskStates) {
        const std::string id = IdOf(state);
        if (id.empty()) {
            continue;
        }
        const auto chain = ChainIdOf(id);
        // Several tasks share a chain: "Town1" and "Town2" both give "Town", which must lead to a
        // single record.
        if (chain && std::find(chains.begin(), chains.end(), *chain) == chains.end()) {
            chains.push_back(*chain);
        }
    }
    JsonValue records = JsonValue::array();
    for (const auto& chain : chains) {
        const std::string key = "taskstarted" + chain;
        // A chain without a stored key gets no record at all, which differs from a stored 0, whose
        // record says not accepted.
        if (PlayerPrefs::HasKey(key)) {
            JsonValue record = JsonValue::object();
            record["TaskChainID"] = chain;
            record["IsAccepted"] = PlayerPrefs::GetInt(key, 0) != 0;
            records.push_back(std::move(record));
        }
    }
    return records;
}

// Empty text is answered here without the splitter, so that it means no gifts.
std::vector<std::string> ParseCommaSeparatedList(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : LegacyData::SplitAtCommas(text);
}

// The level a stored save text has reached; nothing when the text is no object or holds no level.
std::optional<int64_t> StoredLevel(const JsonValue& document) {
    const auto* general = Member(document, "generalSave");
    if (!general || !general->is_object()) {
        return std::nullopt;
    }
    const auto* level = Member(*general, "Level");
    // The lower-case spelling is tried only when "Level" is absent. A "Level" that is present but
    // no integer gives nothing.
    if (!level) {
        level = Member(*general, "level");
    }
    if (!level || !level->is_number_integer()) {
        return std::nullopt;
    }
    return level->get<int64_t>();
}

// Settles the matter without converting: with the flag at 1, later calls of Execute return at
// once.
void MarkDecided() {
    PlayerPrefs::SetInt(MigratePlayerSave::LegacySaveMigratedKey, 1);
    PlayerPrefs::Save();
}

}  // namespace

void MigratePlayerSave::Execute() {
    // Nothing is done once the flag is set, or when there is no legacy state to convert.
    if (PlayerPrefs::GetInt(LegacySaveMigratedKey, 0) == 1 || !PlayerPrefs::HasKey(LegacyPlayerStateKey)) {
        return;
    }
    if (PlayerPrefs::HasKey(PlayerSaveKey)) {
        const std::string stored = PlayerPrefs::GetString(PlayerSaveKey, "");
        const auto parsed = Platform::Json::Parse(stored);
        if (parsed.Ok() && parsed.Value().is_object()) {
            const auto level = StoredLevel(parsed.Value());
            // Equal levels keep the stored save. With a legacy level of 10, a stored level of 12
            // or 10 ends here, while 8, or a save without a level, goes on to the conversion.
            if (level && *level >= PlayerPrefs::GetInt(LegacyLevelKey, 0)) {
                MarkDecided();
                return;
            }
        } else {
            // Kept for support: the conversion is about to replace it.
            PlayerPrefs::SetString(UnreadablePlayerSaveKey, stored);
        }
    }
    MigratePlayerSaveOutput output;
    // Both reading and converting lie inside the try, so an exception from either leads to the
    // same exit. The flag is not set there, and the next call tries again.
    try {
        output = Migrate(GetInputFromPrefs());
    } catch (const std::exception& exception) {
        TWDebug::LogError("The legacy state could not be converted; the stored save is kept");
        TWDebug::LogException(exception);
        return;
    }
    // Must come before HandleOutput, which replaces the stored save unconditionally. A text that
    // fails the test is discarded and the flag stays unset.
    if (!IsReadable(output)) {
        TWDebug::LogError("The converted legacy state is no readable save; the stored save is kept");
        return;
    }
    HandleOutput(output);
}

// Only reads, and replaces absent or unreadable values with empty containers, zeros or the default
// date, so Migrate gets a filled record even from a sparse set of keys.
MigratePlayerSaveInput MigratePlayerSave::GetInputFromPrefs() {
    MigratePlayerSaveInput input;
    input.UnlimitedEnergyEffectModel = ReadJsonKey("UnlimitedEnergyEffectModelKey", false);
    input.PlayerState = ReadJsonKey("player_state", false);
    input.PlayerProfile = ReadJsonKey("player_profile_key", false);
    input.PromptTutorialModel = ReadJsonKey("prompt_model_key", false);
    input.Level = PlayerPrefs::GetInt("levelsclaim", 0);
    input.Experience = PlayerPrefs::GetInt("experience", 0);
    input.Energy = PlayerPrefs::GetInt("energy", 0);
    input.MaxEnergy = PlayerPrefs::GetInt("max_energy", 0);
    input.Coins = PlayerPrefs::GetInt("money", 0);
    input.Gems = PlayerPrefs::GetInt("gems", 0);
    input.LastEnergyTickTime = ReadDateKey("LastEnergyTick");
    input.DiscoverySave = ReadJsonKey("dscoveries", true);
    input.AreasOpened = PlayerPrefs::GetInt("areasopened", 0);
    input.BoardItems = ReadJsonKey("savedgame", true);
    input.SavedShop = ReadJsonKey("savedshop", true);
    input.FlashSale = ReadJsonKey("saveflashsale", true);
    input.ConversionOfferModels = ReadJsonKey("conv_off_models", true);
    input.LastTimeShopUsed = ReadDateKey("lasttimeuseshop");
    input.BackpackSize = PlayerPrefs::GetInt("backpacksize", 0);
    input.BackpackItems = ReadJsonKey("backpack", true);
    input.ActiveTasks = ReadJsonKey("activetasks", true);
    input.TaskStates = ReadJsonKey("taskstate", true);
    input.DailyTasks = ReadJsonKey("dailytaskkey", true);
    input.ShipmentTasks = ReadJsonKey("timed_taskdata_key", true);
    // Kept as raw comma-separated text; Migrate splits it.
    input.GiftBoxItems = PlayerPrefs::GetString("gifts", "");
    input.TutorialCompleted = PlayerPrefs::GetInt("tutorial_completed", 0);
    input.TutorialStepIndex = PlayerPrefs::GetInt("tutorial_step_index", 0);
    input.SurveyModel = ReadJsonKey("survey_model", false);
    input.IncentivizedInvitesModel = ReadJsonKey("incentivized_invites_model", false);
    input.ApplicationSemanticVersion = PlayerPrefs::GetString("app_save_version", "");
    // The key begins with the application's own identifier: "com.example.game" would give
    // "com.example.game-session.count".
    input.SessionCount =
        PlayerPrefs::GetInt(Platform::Engine::Application::Identifier() + "-session.count", 0);
    return input;
}

// Assembles the save as one object, each section built in a local value and moved in when
// complete. Some bad values are dropped along the way, but exceptions from the discovery and
// bundle conversions pass to the caller.
MigratePlayerSaveOutput MigratePlayerSave::Migrate(const MigratePlayerSaveInput& input) {
    const JsonValue& state = input.PlayerState;
    JsonValue save = JsonValue::object();

    JsonValue general = JsonValue::object();
    general["Level"] = input.Level;
    general["Experience"] = input.Experience;
    general["Energy"] = input.Energy;
    general["MaxEnergy"] = input.MaxEnergy;
    general["Coins"] = input.Coins;
    general["Gems"] = input.Gems;
    const JsonValue unlimitedEnd = OptionalTicks(input.UnlimitedEnergyEffectModel, "EndTime");
    // Here an absent or unreadable end time becomes 0, whereas the ad times below stay null.
    general["unlimitedEnergyEndTime"] = unlimitedEnd.is_null() ? JsonValue(0) : unlimitedEnd;
    general["lastEnergyTickTime"] = input.LastEnergyTickTime;
    general["HasInitialized"] = true;
    save["generalSave"] = std::move(general);

    JsonValue ads = JsonValue::object();
    const auto* timestamps = Member(state, "Timestamps");
    // A named object and not a temporary, because the reference below may bind to it and is used
    // for both lookups.
    const JsonValue noTimestamps = JsonValue::object();
    const JsonValue& times = timestamps && timestamps->is_object() ? *timestamps : noTimestamps;
    ads["nextEnergyAdAvailableTime"] = OptionalTicks(times, "EnergyAdRefillAvailableDateTime");
    ads["nextBubbleAdAvailableTime"] = OptionalTicks(times, "BubbleAdAvailableDateTime");
    ads["adLimits"] = CopiedIf(state, "AdLimits", true);
    save["adSave"] = std::move(ads);

    // The discovery step works from text to text, so the array is written out for it and its
    // answer parsed again. Otherwise the section would be a string inside the save instead of an
    // object.
    auto discovery = Platform::Json::Parse(
        MigrateItemDiscoveryFixedArrays::Execute(LegacyData::Write(input.DiscoverySave, false)));
    save["discoverySave"] = discovery.Ok() ? discovery.Value() : JsonValue();

    JsonValue board = JsonValue::object();
    board["AreasOpened"] = input.AreasOpened;
    board["BoardItems"] = input.BoardItems;
    save["boardSave"] = std::move(board);

    JsonValue backpack = JsonValue::object();
    backpack["BackpackSize"] = input.BackpackSize;
    backpack["BackpackTutorialPrompted"] = BoolMember(input.PromptTutorialModel, "backpackTutorialPrompted");
    backpack["BackpackItems"] = input.BackpackItems;
    save["backpackSave"] = std::move(backpack);

    JsonValue shop = JsonValue::object();
    shop["lastFlashSaleResetTime"] = input.LastTimeShopUsed;
    const auto* history = Member(state, "BundleHistory");
    // Without a history, an empty object stands in, so bundles then come from the offers alone.
    shop["bundles"] = MigrateBundles(history ? *history : JsonValue::object(), input.ConversionOfferModels);
    shop["ShopItems"] = input.SavedShop;
    shop["FlashSale"] = input.FlashSale;
    save["shopSave"] = std::move(shop);

    JsonValue tasks = JsonValue::object();
    tasks["Tasks"] = MigrateTasks(input.ActiveTasks, input.TaskStates);
    tasks["TaskChains"] = MigrateTaskChains(input.TaskStates);
    tasks["ShipmentTasks"] = input.ShipmentTasks;
    tasks["DailyTasks"] = input.DailyTasks;
    save["taskSave"] = std::move(tasks);

    JsonValue gifts = JsonValue::array();
    for (const auto& gift : ParseCommaSeparatedList(input.GiftBoxItems)) {
        gifts.push_back(gift);
    }
    // The inner braces form a name and value pair, which makes this an object with the one member
    // "ItemIDs".
    save["giftBoxSave"] = JsonValue{{"ItemIDs", std::move(gifts)}};

    // The section is either an object or null, never another type.
    save["creatorMaterialSave"] = CopiedIf(state, "TutorialsModel", false);

    JsonValue tutorial = JsonValue::object();
    // The stored number serves as a flag: any value but 0 means completed.
    tutorial["IsCompleted"] = input.TutorialCompleted != 0;
    tutorial["TutorialStep"] = input.TutorialStepIndex;
    tutorial["LowLevelCollectionTutorialPromptCount"] =
        IntMember(input.PromptTutorialModel, "lowLevelCollectionTutorialShowTimes");
    save["tutorialSave"] = std::move(tutorial);

    JsonValue profile = JsonValue::object();
    // These three are copied whatever their type, so a value of an unexpected form is left to the
    // test in IsReadable.
    profile["TownName"] = Copied(input.PlayerProfile, "PlayerDisplayName");
    profile["TownNameChangeCount"] = Copied(input.PlayerProfile, "ChangeTimes");
    profile["TownNameChangePrompted"] = Copied(input.PlayerProfile, "Prompted");
    save["playerProfileSave"] = std::move(profile);

    // Both models were read as objects, with an empty one as fallback, so they need no further
    // check of their kind.
    save["surveySave"] = input.SurveyModel;
    save["inviteFriendsSave"] = input.IncentivizedInvitesModel;

    JsonValue metadata = JsonValue::object();
    metadata["ApplicationSemanticVersion"] = input.ApplicationSemanticVersion;
    metadata["SessionCount"] = input.SessionCount;
    save["playerMetadataSave"] = std::move(metadata);

    save["eventsSave"] = CopiedIf(state, "EventsModel", false);
    // The "resources" member is present even when the state has none; its value is then null.
    save["playerResourcesSave"] = JsonValue{{"resources", CopiedIf(state, "Resources", false)}};

    return MigratePlayerSaveOutput{LegacyData::Write(save, false)};
}

// Runs the text through the save converter and keeps only whether that succeeded; the converted
// result is thrown away.
bool MigratePlayerSave::IsReadable(const MigratePlayerSaveOutput& output) {
    return GameSave::SaveConverter::FromJson(output.NewPlayerSaveJson).Ok();
}

// Expects a text that has passed IsReadable. The save and the flag are both set before the one
// call to Save, so the flag is not saved ahead of the data it vouches for.
void MigratePlayerSave::HandleOutput(const MigratePlayerSaveOutput& output) {
    PlayerPrefs::SetString(PlayerSaveKey, output.NewPlayerSaveJson);
    PlayerPrefs::SetInt(LegacySaveMigratedKey, 1);
    PlayerPrefs::Save();
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
