#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterWithLocalizationParamsBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The leadership changed hands: the new leader's avatar and town name, and the old leader's name when the
// server sent it.
class TeamsTimelinePromotionMessagePresenter final
    : public TeamsTimelineMessagePresenterWithLocalizationParamsBase<ITeamsTimelinePromotionMessage> {
public:
    // Template settings.
    // The avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    std::string OldLeaderParameterKey = "TEAMLEADER";
    std::string NewLeaderParameterKey = "PLAYER";

    void InjectDependencies(Platform::Di::Container& container) override;

protected:
    void Setup(const ITeamsTimelinePromotionMessage& timelineMessage) override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
