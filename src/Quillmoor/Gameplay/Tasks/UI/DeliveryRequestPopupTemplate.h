#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

class DeliveryRequestPopup;

// The request popup "TaskPresentation" under the popup parent: a dark tap area, the portrait, the request
// line in a bubble, the wanted items and the rewards.
class DeliveryRequestPopupTemplate {
public:
    DeliveryRequestPopupTemplate() = delete;

    static constexpr float RequirementTrayHeight = 200;
    static constexpr int RequirementTrayPadding = 10;

    static DeliveryRequestPopup& Build(Platform::Engine::Transform& popups);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
