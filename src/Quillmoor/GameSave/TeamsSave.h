#pragma once

#include <memory>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/GameSave/TeamsEnergyWaveSave.h"
#include "Quillmoor/Teams/Gifting/Save/TeamsGiftingSave.h"

namespace Tarnwick::Quillmoor::Teams {

// The teams tutorials' seen flags, the feed's last-seen time, the gifting record and the energy wave's part.
// Members it does not know are kept as they were read and written back unchanged.
class TeamsSave : public IReadOnlyTeamsSave {
public:
    [[nodiscard]] bool HasSeenTeamsTeaserTutorial() const override { return hasSeenTeamsTeaserTutorial_; }
    void SetHasSeenTeamsTeaserTutorial(bool value) { hasSeenTeamsTeaserTutorial_ = value; }
    [[nodiscard]] bool HasSeenTeamsLaunchTutorial() const override { return hasSeenTeamsLaunchTutorial_; }
    void SetHasSeenTeamsLaunchTutorial(bool value) { hasSeenTeamsLaunchTutorial_ = value; }
    [[nodiscard]] bool HasSeenTeamsIntroTutorial() const override { return hasSeenTeamsIntroTutorial_; }
    void SetHasSeenTeamsIntroTutorial(bool value) { hasSeenTeamsIntroTutorial_ = value; }
    [[nodiscard]] bool HasSeenTeamsSearchTutorial() const override { return hasSeenTeamsSearchTutorial_; }
    void SetHasSeenTeamsSearchTutorial(bool value) { hasSeenTeamsSearchTutorial_ = value; }
    [[nodiscard]] bool HasSeenTeamsCreateTutorial() const override { return hasSeenTeamsCreateTutorial_; }
    void SetHasSeenTeamsCreateTutorial(bool value) { hasSeenTeamsCreateTutorial_ = value; }
    [[nodiscard]] bool HasSeenTeamsManagementTutorial() const override {
        return hasSeenTeamsManagementTutorial_;
    }
    void SetHasSeenTeamsManagementTutorial(bool value) { hasSeenTeamsManagementTutorial_ = value; }

    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> TimelineMessagesLastSeen() const override;
    // Stored as the time's ticks; none removes the member.
    void SetTimelineMessagesLastSeen(const Tarnwick::Common::Option<Platform::DateTime>& value);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingSave>>
    GiftingSave() const override;
    // The stored record itself, for changing it in place.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<Gifting::TeamsGiftingSave>> EditGiftingSave();
    // None removes the record.
    void SetGiftingSave(const Tarnwick::Common::Option<std::shared_ptr<Gifting::TeamsGiftingSave>>& value);
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsEnergyWaveSave>>
    EnergyWaveSave() const override;
    // The stored record itself, for changing it in place.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TeamsEnergyWaveSave>> EditEnergyWaveSave();
    // None stores a fresh, empty record.
    void SetEnergyWaveSave(const Tarnwick::Common::Option<std::shared_ptr<TeamsEnergyWaveSave>>& value);

    static const Platform::Json::ClassContract<TeamsSave>& JsonContract();

private:
    bool hasSeenTeamsTeaserTutorial_ = false;
    bool hasSeenTeamsLaunchTutorial_ = false;
    bool hasSeenTeamsIntroTutorial_ = false;
    bool hasSeenTeamsSearchTutorial_ = false;
    bool hasSeenTeamsCreateTutorial_ = false;
    bool hasSeenTeamsManagementTutorial_ = false;
    std::optional<Platform::DateTime> timelineMessagesLastSeen_;
    std::shared_ptr<Gifting::TeamsGiftingSave> giftingSave_;
    std::shared_ptr<TeamsEnergyWaveSave> energyWaveSave_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Teams
