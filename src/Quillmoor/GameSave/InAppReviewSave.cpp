/*
 * Converts the review flow's last-seen time between the stored std::optional and the Option that
 * callers use, and describes how the record maps to JSON. The contract binds the private fields
 * directly, so reading and writing JSON does not pass through the getters and setters.
 */
#include "Quillmoor/GameSave/InAppReviewSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::InAppReview {

Tarnwick::Common::Option<Platform::DateTime> InAppReviewSave::FlowLastSeen() const {
    return Tarnwick::Common::ToOption(flowLastSeen_);
}

// Both branches must yield the same type, so the empty one spells out std::optional<DateTime>;
// passing none clears an earlier time.
void InAppReviewSave::SetFlowLastSeen(const Tarnwick::Common::Option<Platform::DateTime>& value) {
    flowLastSeen_ = value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                                [] { return std::optional<Platform::DateTime>(); });
}

const Platform::Json::ClassContract<InAppReviewSave>& InAppReviewSave::JsonContract() {
    using S = InAppReviewSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // cooldownType is bound as the optional itself, so a kind never set stays distinct from a
    // stored Short, which CooldownType() cannot tell apart.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("flowDisplayCount", &S::flowDisplayCount_)
                                     .FieldWith("flowLastSeen", &S::flowLastSeen_, GameSaveTimeConverter{})
                                     .Field("cooldownType", &S::cooldownType_)
                                     .Field("isCompleted", &S::isCompleted_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::InAppReview
