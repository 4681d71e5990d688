#pragma once

#include <functional>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Haptics/HapticType.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Haptics {

// A debug button that plays one preset: it shows the preset's name and hands the preset to its callback at
// every click, for as long as the button's object lives.
class PlayHapticButtonPresenter final : public Platform::Engine::Component {
public:
    using Callback = std::function<void(HapticType)>;

    PlayHapticButtonPresenter() = default;
    PlayHapticButtonPresenter(const PlayHapticButtonPresenter&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Name;

    // A second call replaces the first's callback and type.
    void Setup(Callback callback, HapticType hapticType);

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Haptics
