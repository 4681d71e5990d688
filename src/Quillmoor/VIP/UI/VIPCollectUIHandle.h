/*
 * Hands the collect screen the held-back gems, the balance they are already part of, and the
 * feedback services for the counting animation.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPendingResourceVisualization;
class IPlayerResourceProvider;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::VIP {

// Daily gems already paid and held off the header until the collect screen counts them in.
class VIPCollectUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    VIPCollectUIHandle(
        std::shared_ptr<PlayerResources::IPendingResourceVisualization> pendingResourceVisualization,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<Haptics::IHapticsController> hapticsController,
        std::shared_ptr<Audio::IAudioController> audioController)
        : PendingResourceVisualization(std::move(pendingResourceVisualization)),
          PlayerResourceProvider(std::move(playerResourceProvider)),
          HapticsController(std::move(hapticsController)),
          AudioController(std::move(audioController)) {}

    // The screen reads the pending amount from here and disposes it once the count is done, which
    // releases the gems to the header. Null reads as nothing to collect.
    const std::shared_ptr<PlayerResources::IPendingResourceVisualization> PendingResourceVisualization;
    // Null reads as a balance of 0. Otherwise the balance includes the pending gems, so the screen
    // subtracts them to get the starting number.
    const std::shared_ptr<PlayerResources::IPlayerResourceProvider> PlayerResourceProvider;
    // Passed on, with the audio controller, to the gems counter's animation.
    const std::shared_ptr<Haptics::IHapticsController> HapticsController;
    const std::shared_ptr<Audio::IAudioController> AudioController;
};

}  // namespace Tarnwick::Quillmoor::VIP
