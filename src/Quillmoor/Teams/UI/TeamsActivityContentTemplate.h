#pragma once

#include <string_view>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsActivityContentPresenter;

// The activity page on a tab's page: the energy wave card's slot at the top, the gifting button with its
// icon and label, then the feed filling the rest.
class TeamsActivityContentTemplate {
public:
    TeamsActivityContentTemplate() = delete;

    static constexpr std::string_view GiftingButtonTerm = "TeamDashboard/Activity/GiftingButton";
    static constexpr float GiftingButtonHeight = 130;

    static TeamsActivityContentPresenter& Build(Platform::Engine::Transform& page,
                                                Platform::Engine::Vector2 size);
};

}  // namespace Tarnwick::Quillmoor::Teams
