#pragma once

#include <functional>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::TownMap {

// The town map's zoom button. Its show and hide come with the town map.
class MapZoomButtonPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Text> buttonText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> button;

    // Adds the handler to the button's clicks until the subscription ends; none without a button.
    [[nodiscard]] Platform::Subscription ButtonClicked(std::function<void()> handler);
    // The number of handlers now listening.
    [[nodiscard]] std::size_t ButtonClickedCount() const;
    // "-" while zoomed in, "+" otherwise.
    void SetButtonState(bool isZoomedIn);
};

}  // namespace Tarnwick::Quillmoor::TownMap
