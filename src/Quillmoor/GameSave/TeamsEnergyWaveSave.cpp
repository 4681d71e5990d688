/*
 * Stores the time the energy wave was last seen and hands it back labelled as UTC. The setter
 * keeps the time as given, and the relabelling happens on each read.
 */
#include "Quillmoor/GameSave/TeamsEnergyWaveSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Teams {

Tarnwick::Common::Option<Platform::DateTime> TeamsEnergyWaveSave::LastSeenDateTime() const {
    // The ticks are UTC whatever kind the time was stored with.
    return Tarnwick::Common::ToOption(lastSeenDateTime_).Map([](const Platform::DateTime& time) {
        // Changes only the label and leaves the ticks alone: a time of 15:00 stored with local
        // kind comes back as 15:00 UTC, with no shift for the time zone.
        return time.SpecifyKind(Platform::DateTimeKind::Utc);
    });
}

void TeamsEnergyWaveSave::SetLastSeenDateTime(const Tarnwick::Common::Option<Platform::DateTime>& value) {
    // Both branches return the same optional type; the empty one clears a time stored earlier.
    lastSeenDateTime_ = value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                                    [] { return std::optional<Platform::DateTime>(); });
}

const Platform::Json::ClassContract<TeamsEnergyWaveSave>& TeamsEnergyWaveSave::JsonContract() {
    using S = TeamsEnergyWaveSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("lastSeenDateTime", &S::lastSeenDateTime_, GameSaveTimeConverter{})
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
