#pragma once

#include <functional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::TownMap {

// The town map's zoom button: "-" zooms out, "+" zooms in; it shrinks away while the map zooms.
class MapZoomButtonPresenter : public Platform::Engine::Component {
public:
    static constexpr float AnimationDuration = 0.2F;

    Platform::Engine::ObjectRef<Platform::Ui::Text> buttonText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> button;

    // Adds the handler to the button's clicks until the subscription ends; none without a button.
    [[nodiscard]] Platform::Subscription ButtonClicked(std::function<void()> handler);
    // The number of handlers now listening.
    [[nodiscard]] std::size_t ButtonClickedCount() const;
    // "-" while zoomed in, "+" otherwise.
    void SetButtonState(bool isZoomedIn);
    [[nodiscard]] std::string ButtonText() const;
    // Stops taking taps at once, then shrinks to nothing; cancelling kills the shrink.
    Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct);
    // Grows back to full size, then takes taps again; cancelling kills the growth.
    Platform::Async::Task<> Show(Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::TownMap
