#pragma once

#include <string>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterWithLocalizationParamsBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// An energy wave started, named after the player who started it when the server sent the name.
class TeamsTimelineEnergyWaveStartedMessagePresenter final
    : public TeamsTimelineMessagePresenterWithLocalizationParamsBase<ITeamsTimelineEnergyWaveStartedMessage> {
public:
    // Template settings.
    std::string PlayerNameParameterKey = "PLAYER";

protected:
    void Setup(const ITeamsTimelineEnergyWaveStartedMessage& timelineMessage) override {
        SetNameParameter(PlayerNameParameterKey, timelineMessage.PlayerName());
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
