/*
 * Implements access to the player's gifting save and the JSON contracts for it and its nested
 * offer. Setters turn an Option into an optional or a nullable pointer, which is what the
 * contracts serialize, and getters turn it back.
 */
#include "Quillmoor/Teams/Gifting/Save/TeamsGiftingSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

using Tarnwick::Common::Option;

Option<Platform::DateTime> TeamsGiftingSave::LastHelpRequestTime() const {
    // The ticks are UTC whatever kind the time was stored with.
    return Tarnwick::Common::ToOption(lastHelpRequestTime_).Map([](const Platform::DateTime& time) {
        // Relabels the time without shifting it: a stored 10:00 reads as 10:00 UTC.
        return time.SpecifyKind(Platform::DateTimeKind::Utc);
    });
}

// Stores the time as given, with no conversion, so callers must pass UTC for the getter's label to
// be true.
void TeamsGiftingSave::SetLastHelpRequestTime(const Option<Platform::DateTime>& value) {
    lastHelpRequestTime_ = value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                                       [] { return std::optional<Platform::DateTime>(); });
}

Option<std::shared_ptr<const IReadOnlyTeamsGiftingRecommendedItemsSave>> TeamsGiftingSave::RecommendedItems()
    const {
    // A null pointer becomes none here, so callers do not meet an option that holds null.
    if (!recommendedItems_) {
        return {};
    }
    // Shares the stored object rather than copying it. SetRecommendedItems swaps the pointer, so
    // an offer obtained earlier stays valid and unchanged.
    return std::shared_ptr<const IReadOnlyTeamsGiftingRecommendedItemsSave>(recommendedItems_);
}

void TeamsGiftingSave::SetRecommendedItems(
    const Option<std::shared_ptr<TeamsGiftingRecommendedItemsSave>>& value) {
    recommendedItems_ = value.GetOrElse(nullptr);
}

const Platform::Json::ClassContract<TeamsGiftingSave>& TeamsGiftingSave::JsonContract() {
    using S = TeamsGiftingSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // These names are the save format. Renaming one would leave the value in existing saves unread
    // by its field.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("lastHelpRequestTime", &S::lastHelpRequestTime_, GameSaveTimeConverter{})
            .Field("recommendedItems", &S::recommendedItems_)
            .Field("hasSeenRequestPopupTutorial", &S::hasSeenRequestPopupTutorial_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

// The contract of the nested offer, which the recommendedItems member above relies on. Its keys
// are shorter than the accessor names and are part of the save format too.
const Platform::Json::ClassContract<TeamsGiftingRecommendedItemsSave>&
TeamsGiftingRecommendedItemsSave::JsonContract() {
    using S = TeamsGiftingRecommendedItemsSave;
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("first", &S::first_)
                                     .Field("second", &S::second_)
                                     .Field("third", &S::third_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
