/*
 * Implements the time, gifting and energy wave parts of the teams save, and its JSON contract. A
 * nested record is held by a shared pointer in which null means absent, and the accessors turn
 * that null into none. Read-only and Edit accessors hand out the same object, so a change made
 * through one is seen through the other. The two record setters differ in how they treat none.
 */
#include "Quillmoor/GameSave/TeamsSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Teams {

Tarnwick::Common::Option<Platform::DateTime> TeamsSave::TimelineMessagesLastSeen() const {
    // The ticks are UTC whatever kind the time was stored with.
    return Tarnwick::Common::ToOption(timelineMessagesLastSeen_).Map([](const Platform::DateTime& time) {
        // Relabels without converting: 09:30 stored with any kind is read as 09:30 UTC.
        return time.SpecifyKind(Platform::DateTimeKind::Utc);
    });
}

void TeamsSave::SetTimelineMessagesLastSeen(const Tarnwick::Common::Option<Platform::DateTime>& value) {
    timelineMessagesLastSeen_ =
        value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                    [] { return std::optional<Platform::DateTime>(); });
}

Tarnwick::Common::Option<std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingSave>> TeamsSave::GiftingSave()
    const {
    // Null is checked first so that a caller who gets a value can use the pointer without a check
    // of its own.
    if (!giftingSave_) {
        return {};
    }
    // Converts to a pointer to the const interface. It shares ownership, so a view handed out
    // earlier stays alive, with the old record, after the setter replaces it.
    return std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingSave>(giftingSave_);
}

Tarnwick::Common::Option<std::shared_ptr<Gifting::TeamsGiftingSave>> TeamsSave::EditGiftingSave() {
    // Does not create a missing record; the caller has to store one with SetGiftingSave before
    // there is anything to edit.
    if (!giftingSave_) {
        return {};
    }
    return giftingSave_;
}

void TeamsSave::SetGiftingSave(
    const Tarnwick::Common::Option<std::shared_ptr<Gifting::TeamsGiftingSave>>& value) {
    // Stores the caller's pointer, not a copy of the record, so later changes through that pointer
    // reach the save.
    giftingSave_ = value.GetOrElse(nullptr);
}

Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsEnergyWaveSave>> TeamsSave::EnergyWaveSave()
    const {
    // The pointer starts as null, so none is possible here until a record has been set or read
    // from a save.
    if (!energyWaveSave_) {
        return {};
    }
    return std::shared_ptr<const IReadOnlyTeamsEnergyWaveSave>(energyWaveSave_);
}

Tarnwick::Common::Option<std::shared_ptr<TeamsEnergyWaveSave>> TeamsSave::EditEnergyWaveSave() {
    if (!energyWaveSave_) {
        return {};
    }
    return energyWaveSave_;
}

void TeamsSave::SetEnergyWaveSave(
    const Tarnwick::Common::Option<std::shared_ptr<TeamsEnergyWaveSave>>& value) {
    energyWaveSave_ = value.GetOrElse(nullptr);
    // Tests the stored pointer, so after this setter the record is present whatever was passed in,
    // and EditEnergyWaveSave has something to return.
    if (!energyWaveSave_) {
        energyWaveSave_ = std::make_shared<TeamsEnergyWaveSave>();
    }
}

const Platform::Json::ClassContract<TeamsSave>& TeamsSave::JsonContract() {
    using S = TeamsSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // The names begin with a lower-case letter, unlike those of the task and survey saves, and
    // must keep that spelling to match existing saves.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("hasSeenTeamsTeaserTutorial", &S::hasSeenTeamsTeaserTutorial_)
            .Field("hasSeenTeamsLaunchTutorial", &S::hasSeenTeamsLaunchTutorial_)
            .Field("hasSeenTeamsIntroTutorial", &S::hasSeenTeamsIntroTutorial_)
            .Field("hasSeenTeamsSearchTutorial", &S::hasSeenTeamsSearchTutorial_)
            .Field("hasSeenTeamsCreateTutorial", &S::hasSeenTeamsCreateTutorial_)
            .Field("hasSeenTeamsManagementTutorial", &S::hasSeenTeamsManagementTutorial_)
            .FieldWith("timelineMessagesLastSeen", &S::timelineMessagesLastSeen_, GameSaveTimeConverter{})
            .Field("giftingSave", &S::giftingSave_)
            .Field("energyWaveSave", &S::energyWaveSave_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
