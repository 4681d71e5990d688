/*
 * Turns a legacy server document into the input of the save conversion. FromJsonObject asks one
 * helper per kind of value; each finds its member through Member and falls back to an empty or
 * zero value when the member is absent or of another kind. Dates are stricter: an absent or null
 * one takes the default legacy date, and any other value has to read as a date.
 */
#include "Quillmoor/Migration/Scripts/MigratePlayerSaveInput.h"

#include <limits>
#include <string_view>

#include "Quillmoor/Migration/Scripts/LegacyDates.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Json::JsonValue;

// The pointer refers into the document, so it holds only while the document lives unchanged.
const JsonValue* Member(const JsonValue& document, std::string_view name) {
    const auto found = document.find(name);
    return found == document.end() ? nullptr : &*found;
}

JsonValue ObjectOf(const JsonValue& document, std::string_view name) {
    const auto* value = Member(document, name);
    return value && value->is_object() ? *value : JsonValue::object();
}

JsonValue ArrayOf(const JsonValue& document, std::string_view name) {
    const auto* value = Member(document, name);
    return value && value->is_array() ? *value : JsonValue::array();
}

// A number outside the 32-bit range is dropped rather than clamped: 5000000000 reads as 0, as do
// 3.5 and the text "3".
int32_t IntOf(const JsonValue& document, std::string_view name) {
    const auto* value = Member(document, name);
    if (!value || !value->is_number_integer()) {
        return 0;
    }
    const auto number = value->get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(number);
}

std::string TextOf(const JsonValue& document, std::string_view name) {
    const auto* value = Member(document, name);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// The server kept dates as escaped JSON date text; a plain date text reads too.
int64_t DateOf(const JsonValue& document, std::string_view name) {
    const auto* value = Member(document, name);
    if (!value || value->is_null()) {
        return LegacyDates::TicksOfDateJson(LegacyDates::DefaultDateJson);
    }
    // Text is taken by its content; a value of another kind goes in as its JSON text.
    const std::string text =
        LegacyDates::Unescape(value->is_string() ? value->get<std::string>() : value->dump());
    // Two forms arrive here. A text that still carries its own quotes parses as a JSON string and
    // is read from that; a bare 2020-01-01 does not, so the return below wraps it as a string
    // first.
    const auto parsed = Platform::Json::Parse(text);
    if (parsed.Ok() && parsed.Value().is_string()) {
        return LegacyDates::TicksOfDateValue(parsed.Value());
    }
    return LegacyDates::TicksOfDateValue(JsonValue(text));
}

}  // namespace

// A document that is no object yields the plain defaults, with both dates at 0, while an empty
// object yields the ticks of the default date.
MigratePlayerSaveInput MigratePlayerSaveInput::FromJsonObject(const JsonValue& document) {
    MigratePlayerSaveInput input;
    if (!document.is_object()) {
        return input;
    }
    // Several members go by another name in the document, such as "Money" for Coins and
    // "BundleState" for ConversionOfferModels, so the quoted names must stay as the server wrote
    // them.
    input.UnlimitedEnergyEffectModel = ObjectOf(document, "UnlimitedEnergyEffectModel");
    input.PlayerState = ObjectOf(document, "PlayerState");
    input.PlayerProfile = ObjectOf(document, "PlayerProfileModel");
    input.PromptTutorialModel = ObjectOf(document, "PromptTutorialModel");
    input.Level = IntOf(document, "Level");
    input.Experience = IntOf(document, "Experience");
    input.Energy = IntOf(document, "Energy");
    input.MaxEnergy = IntOf(document, "MaxEnergy");
    input.Coins = IntOf(document, "Money");
    input.Gems = IntOf(document, "Gems");
    input.LastEnergyTickTime = DateOf(document, "LastEnergyTick");
    input.DiscoverySave = ArrayOf(document, "DiscoveryState");
    input.AreasOpened = IntOf(document, "AreasOpened");
    input.BoardItems = ArrayOf(document, "BoardState");
    input.SavedShop = ArrayOf(document, "ShopState");
    input.FlashSale = ArrayOf(document, "FlashState");
    input.ConversionOfferModels = ArrayOf(document, "BundleState");
    input.LastTimeShopUsed = DateOf(document, "LastHardResetShop");
    input.BackpackSize = IntOf(document, "BackpackSize");
    input.BackpackItems = ArrayOf(document, "BackpackState");
    input.ActiveTasks = ArrayOf(document, "ActiveTasks");
    input.TaskStates = ArrayOf(document, "TaskState");
    input.DailyTasks = ArrayOf(document, "DailyTasks");
    input.ShipmentTasks = ArrayOf(document, "TimeTaskModels");
    input.GiftBoxItems = TextOf(document, "SerializedGifts");
    input.TutorialCompleted = IntOf(document, "TutorialCompleted");
    input.TutorialStepIndex = IntOf(document, "TutorialIndex");
    input.SurveyModel = ObjectOf(document, "SurveyModel");
    input.IncentivizedInvitesModel = ObjectOf(document, "IncentivizedInvitesModel");
    input.ApplicationSemanticVersion = TextOf(document, "AppSaveSemanticVersion");
    input.SessionCount = IntOf(document, "SessionCount");
    return input;
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
