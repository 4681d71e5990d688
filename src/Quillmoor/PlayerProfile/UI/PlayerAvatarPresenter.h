#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Injectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"
// Complete, so whoever injects the view can resolve them.
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalogSpriteSwapper;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

// Any player's avatar picture from the avatar catalogue (its fallback for no or an unknown avatar), framed
// while that player's VIP pass runs and the viewing player has the VIP feature.
// Other features hold it as a component and reach it through IPlayerAvatarPresenter and IInjectable.
class PlayerAvatarPresenter : public Platform::Engine::Component,
                              public IPlayerAvatarPresenter,
                              public Platform::Di::Injectable<PlayerAvatarPresenter> {
public:
    // Template settings.
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> AvatarSwapper;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> VIPFrame;

    void Inject(std::shared_ptr<VIP::IVIPController> vipController,
                std::shared_ptr<Time::ITimeProvider> timeProvider);
    using InjectMethod = Platform::Di::InjectMethod<&PlayerAvatarPresenter::Inject,
                                                    Platform::Di::Optional<VIP::IVIPController>,
                                                    Platform::Di::Optional<Time::ITimeProvider>>;

    void UpdateAvatarVisuals(const IReadOnlyPublicProfile& profile) override;
    void SetVIPState(bool isVIP) override;

private:
    Common::Option<std::shared_ptr<Time::ITimeProvider>> timeProvider;
    Common::Option<std::shared_ptr<VIP::IVIPController>> vipController;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
