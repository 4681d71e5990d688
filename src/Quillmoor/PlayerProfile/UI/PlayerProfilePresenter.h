#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::PlayerProfile {

class IPlayerProfileController;
class IReadOnlyPublicProfile;
class PlayerAvatarPresenter;

// The profile card: level, avatar and town name of a public record. Tapping the avatar picks a new one,
// tapping the name renames the town; the card shows the result once that flow has ended.
class PlayerProfilePresenter : public Platform::Engine::Component {
public:
    // Template settings.
    Platform::Engine::ObjectRef<PlayerProfile::PlayerAvatarPresenter> AvatarPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> AvatarButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PlayerLevelText;
    // Room for social-network content; the card always hides it.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FacebookContent;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TownNameText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> TownNameButton;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> EditIcons;

    void Inject(std::shared_ptr<IPlayerProfileController> controller, Platform::Di::Container& container);
    using InjectMethod =
        Platform::Di::InjectMethod<&PlayerProfilePresenter::Inject,
                                   Platform::Di::Optional<IPlayerProfileController>, Platform::Di::Container>;

    // `isEditable` shows or hides the edit marks only; the buttons work either way.
    void Setup(const IReadOnlyPublicProfile& profile, bool isEditable);
    void UpdateProfileVisuals(const IReadOnlyPublicProfile& profile);

    void HandleAvatarButtonClicked();
    void HandleTownNameButtonClicked();
    [[nodiscard]] Platform::Async::Task<> PickPlayerAvatar(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ChangeTownName(Platform::Async::CancellationToken ct);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshFromController();

    Common::Option<std::shared_ptr<IPlayerProfileController>> playerProfileController;
    Platform::Engine::RuntimeOnly<Platform::Subscription> avatarClicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> townNameClicked_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
