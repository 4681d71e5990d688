/*
 * Stores the time of the last daily gems claim as an optional value and describes it for the JSON
 * save. It only keeps the time; whether a new claim is due is not decided here.
 */
#include "Quillmoor/GameSave/VIPDailyGemsSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::VIP {

Tarnwick::Common::Option<Platform::DateTime> VIPDailyGemsSave::LastClaimed() const {
    // Hands the time back as it is held, kind included, without the UTC relabelling that the teams
    // saves apply on reading.
    return Tarnwick::Common::ToOption(lastClaimed_);
}

void VIPDailyGemsSave::SetLastClaimed(const Tarnwick::Common::Option<Platform::DateTime>& value) {
    // Turns the Option into the std::optional that the contract's member pointer refers to.
    lastClaimed_ = value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                               [] { return std::optional<Platform::DateTime>(); });
}

const Platform::Json::ClassContract<VIPDailyGemsSave>& VIPDailyGemsSave::JsonContract() {
    using S = VIPDailyGemsSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .FieldWith("lastClaimed", &S::lastClaimed_, GameSaveTimeConverter{})
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::VIP
