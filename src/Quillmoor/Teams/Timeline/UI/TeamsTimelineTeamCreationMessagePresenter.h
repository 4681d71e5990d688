#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterWithLocalizationParamsBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team was founded: the creator's avatar and town name.
class TeamsTimelineTeamCreationMessagePresenter final
    : public TeamsTimelineMessagePresenterWithLocalizationParamsBase<ITeamsTimelineTeamCreationMessage> {
public:
    // Template settings.
    // The avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    std::string CreatorParameterKey = "PLAYER";

    void InjectDependencies(Platform::Di::Container& container) override;

protected:
    void Setup(const ITeamsTimelineTeamCreationMessage& timelineMessage) override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
