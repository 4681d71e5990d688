/*
 * Stands between the game and the device's haptics library: callers play presets by the game's own
 * type, and the controller translates them and passes them on. Initialize must run before the
 * saved switch takes effect, and Dispose stops playback and ends the focus subscription. The
 * on/off state is not cached here, so queries ask the library.
 */
#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Platform::Services::Haptics {
class IHapticsLibrary;
}
namespace Tarnwick::Quillmoor::PlayerLoop {
class IFocusChangedEngineEventMediator;
}

namespace Tarnwick::Quillmoor::Haptics {

// The haptics library behind the game's presets, with the player's switch kept in the device preferences
// (off by default) and re-applied each time the game context is built.
class HapticsController final : public IHapticsController,
                                public Platform::Di::IInitializable,
                                public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IHapticsController>;
    using Inject = Platform::Di::Inject<Platform::Services::Haptics::IHapticsLibrary,
                                        PlayerLoop::IFocusChangedEngineEventMediator>;

    // Holds 1 for on and 0 for off. Under another key the saved choice would not be found, and
    // players would fall back to the default.
    static constexpr const char* HAPTICS_ENABLED_PREFS_KEY = "IsHapticsEnabled";
    static constexpr bool HAPTICS_ON_BY_DEFAULT = false;

    // Throws std::invalid_argument when either argument is null, so the other methods use both
    // unchecked.
    HapticsController(std::shared_ptr<Platform::Services::Haptics::IHapticsLibrary> library,
                      std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusChangedMediator);
    ~HapticsController() override;
    HapticsController(const HapticsController&) = delete;
    HapticsController& operator=(const HapticsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsHapticsSupported() const override;
    [[nodiscard]] bool IsHapticsEnabled() const override;
    void SetIsHapticsEnabled(bool enabled) override;
    void Stop() override;
    void Play(HapticType hapticType) override;

private:
    std::shared_ptr<Platform::Services::Haptics::IHapticsLibrary> library_;
    std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusChangedMediator_;
    // Disposed by Dispose and again by the destructor, so it ends even when Dispose was not
    // called.
    Platform::Subscription focusHandler_;
};

}  // namespace Tarnwick::Quillmoor::Haptics
