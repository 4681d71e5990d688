#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::UI::Common {
class ContentOffsetView;
}
namespace Tarnwick::Quillmoor::Gameplay::Signals {
struct MapDraggingEvent;
}
namespace Tarnwick::Quillmoor::PlayerProfile {
class IPlayerProfileController;
class IPlayerAvatarPresenter;
class PlayerProfileAggregate;
struct StopUpdatingDisplayNameSignal;
}  // namespace Tarnwick::Quillmoor::PlayerProfile

namespace Tarnwick::Quillmoor::TownMap {

// The badge with the player's avatar and town name on the town map. It is always exactly as large as its
// content, slides away while the map is dragged, and opens the player profile when tapped.
class TownNamePresenter : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutSelfController {
public:
    // The badge's content (avatar, name, plate); its preferred size is the badge's size.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Content;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::ContentOffsetView> ContentOffsetView;
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameText;
    // The avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    float AnimationDuration = 0.22F;

    TownNamePresenter() = default;
    TownNamePresenter(const TownNamePresenter& other);
    ~TownNamePresenter() override;

    void Setup(std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<PlayerProfile::PlayerProfileAggregate> playerProfileAggregate,
               std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController,
               Platform::Di::Container& container,
               std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    using InjectMethod =
        Platform::Di::InjectMethod<&TownNamePresenter::Setup, Platform::Di::Optional<Platform::Di::SignalBus>,
                                   Platform::Di::Optional<PlayerProfile::PlayerProfileAggregate>,
                                   Platform::Di::Optional<PlayerProfile::IPlayerProfileController>,
                                   Platform::Di::Container,
                                   Platform::Di::Optional<Platform::Async::CancellationToken>>;

    // The saved town name, else the default one; then the badge fits itself again.
    void UpdateTownName();
    // Draws the player's own public record; the id itself is not read, the record is.
    void SetAvatar(const std::string& avatarId);
    // Slides the content in (offset 0) or out (offset 1) from where it is now.
    void Show();
    void Hide();
    void MapDraggingEventHandler(const Gameplay::Signals::MapDraggingEvent& event);
    // Refreshes the name whether the rename was taken or not.
    void StopUpdatingDisplayNameSignalHandler(const PlayerProfile::StopUpdatingDisplayNameSignal& signal);
    // Opens the player profile without waiting for it.
    void Clicked();
    // Asks for a layout rebuild while the badge is active.
    void SetDirty();

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectTransformDimensionsChange() override;

    [[nodiscard]] std::string ShownName() const;
    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void HandleSelfFittingAlongAxis(int axis);
    [[nodiscard]] PlayerProfile::IPlayerAvatarPresenter* AvatarView() const;
    [[nodiscard]] Platform::Ui::RectTransform* OwnRect();

    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<PlayerProfile::PlayerProfileAggregate> playerProfileAggregate;
    std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController;
    Platform::Async::CancellationToken cancellationToken;
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> rectTransform;

    Platform::Engine::RuntimeOnly<Platform::Subscription> nameChanged_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> mapDragging_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> avatarChanged_;
};

}  // namespace Tarnwick::Quillmoor::TownMap
