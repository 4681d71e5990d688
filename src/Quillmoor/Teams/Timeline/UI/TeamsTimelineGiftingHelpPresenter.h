/*
 * Declares the feed row for help a team mate gave. The row owns its sentence parameters, and its
 * set-up passes them with the helper's name to the shared row helpers.
 */
#pragma once

#include <string>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Platform::Localization {
class LocalizationParamsManager;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A team mate helped the player's request: the template's sentence with the helper's town name.
class TeamsTimelineGiftingHelpPresenter final
    : public TeamsTimelineMessagePresenterBaseOf<Gifting::ITeamsGiftingHelpTimelineMessage> {
public:
    // Template settings.
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParamsManager;
    // Key under which Setup passes the town name to the sentence.
    std::string LocalizationParamPlayer = "PLAYER";

protected:
    void Setup(const Gifting::ITeamsGiftingHelpTimelineMessage& timelineMessage) override;

private:
    // Kept by the row between set-ups and handed to SetNameParameter on each one.
    Platform::Engine::RuntimeOnly<TeamsTimelineRowParts::TemplateParameters> templateParameters_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
