#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"

namespace Platform::Localization {
class Localize;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team reached 5, 10, 20 or 30 members: a sentence for each; another count keeps the template's.
class TeamsTimelineMembersMilestoneMessagePresenter final
    : public TeamsTimelineMessagePresenterBaseOf<ITeamsTimelineMembersMilestoneMessage> {
public:
    // Template settings.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> LocalizedMessage;
    std::string FifthJoinMessage;
    std::string TenthJoinMessage;
    std::string TwentiethJoinMessage;
    std::string ThirtiethJoinMessage;

protected:
    void Setup(const ITeamsTimelineMembersMilestoneMessage& timelineMessage) override;

private:
    // The template's sentence, so a reused row shows it again for a count without its own.
    Platform::Engine::RuntimeOnly<std::optional<std::string>> templateTerm_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
