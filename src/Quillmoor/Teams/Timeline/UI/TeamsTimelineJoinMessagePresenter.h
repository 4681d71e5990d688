#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterWithLocalizationParamsBase.h"

namespace Platform::Localization {
class Localize;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A player joined the team: their avatar and one of the sentence variants, picked by the message time.
class TeamsTimelineJoinMessagePresenter final
    : public TeamsTimelineMessagePresenterWithLocalizationParamsBase<ITeamsTimelineJoinMessage> {
public:
    // Template settings.
    // The avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> LocalizedMessage;
    std::vector<std::string> LocalizationVariants;
    std::string JoinParameterKey = "PLAYER";

    void InjectDependencies(Platform::Di::Container& container) override;

protected:
    void Setup(const ITeamsTimelineJoinMessage& timelineMessage) override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
