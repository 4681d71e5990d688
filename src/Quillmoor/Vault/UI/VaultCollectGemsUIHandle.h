/*
 * Links the controller that opens the badge with the UI root that shows it. The const fields are
 * fixed at construction: the root reads the amount, clock and deadline in Init, the audio
 * controller for each gem and the popup controller on a tap. Later collections travel through the
 * event, which the controller raises and the root listens to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}

namespace Tarnwick::Quillmoor::Vault {

class IVaultPopupController;

// The gem-collection badge: the counter's start, the vault's deadline, and the collections that reach it
// while it is up.
class VaultCollectGemsUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    VaultCollectGemsUIHandle(Platform::DateTime endTime, int32_t displayedGemAmount,
                             std::shared_ptr<const Time::ITimeProvider> timeProvider,
                             std::shared_ptr<IVaultPopupController> vaultPopupController,
                             std::shared_ptr<Audio::IAudioController> audioController)
        : EndTime(endTime),
          DisplayedGemAmount(displayedGemAmount),
          TimeProvider(std::move(timeProvider)),
          VaultPopupController(std::move(vaultPopupController)),
          AudioController(std::move(audioController)) {}

    const Platform::DateTime EndTime;
    // Where the counter starts. The root keeps the running count itself and does not write it back
    // here.
    const int32_t DisplayedGemAmount;
    const std::shared_ptr<const Time::ITimeProvider> TimeProvider;
    // May be null; a tap on the badge then does nothing.
    const std::shared_ptr<IVaultPopupController> VaultPopupController;
    // May be null; gems then land without a sound.
    const std::shared_ptr<Audio::IAudioController> AudioController;

    // Raised with the gems of one collection and where they start on screen.
    [[nodiscard]] Platform::Event<int32_t, Platform::Engine::Vector2>& GemCollection() {
        return gemCollection_;
    }
    // The amount is that of one collection, not a new total. The controller calls this after the
    // badge has entered idle.
    void NotifyGemCollection(int32_t amount, Platform::Engine::Vector2 startScreenPosition) {
        gemCollection_.Invoke(amount, startScreenPosition);
    }

private:
    Platform::Event<int32_t, Platform::Engine::Vector2> gemCollection_;
};

}  // namespace Tarnwick::Quillmoor::Vault
