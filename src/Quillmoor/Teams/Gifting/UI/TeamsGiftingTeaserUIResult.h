#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// How the teaser ended: one of two shared instances, compared by identity.
class TeamsGiftingTeaserUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const TeamsGiftingTeaserUIResult* const CLOSE;
    static const TeamsGiftingTeaserUIResult* const SHOW_TEAMS;

    TeamsGiftingTeaserUIResult(const TeamsGiftingTeaserUIResult&) = delete;
    TeamsGiftingTeaserUIResult& operator=(const TeamsGiftingTeaserUIResult&) = delete;

private:
    TeamsGiftingTeaserUIResult() = default;
    friend struct TeamsGiftingTeaserUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
