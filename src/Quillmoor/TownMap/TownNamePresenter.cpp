/*
 * Keeps a badge's name, avatar, position and size in step with the player profile and the map.
 * Setup stores the injected services, and while the badge is enabled it listens for renames, map
 * drags, clicks and avatar changes. A name refresh marks the layout dirty, and the layout pass
 * then fits the badge to its content, width before height. The bus, aggregate and controller may
 * each be null, and the work that needs them is then skipped.
 */
#include "Quillmoor/TownMap/TownNamePresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Signals/MapDraggingEvent.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/StopUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"

namespace Tarnwick::Quillmoor::TownMap {

using Platform::Ui::DrivenTransformProperties;
using Platform::Ui::LayoutRebuilder;
using Platform::Ui::RectTransform;

// Copies the references, settings and services but leaves out the tracker, the cached
// rectTransform and the four subscriptions. Those handlers capture the source's this pointer, so
// the copy has to subscribe for itself and look up its own rect.
TownNamePresenter::TownNamePresenter(const TownNamePresenter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      Content(other.Content),
      ContentOffsetView(other.ContentOffsetView),
      Button(other.Button),
      NameText(other.NameText),
      PlayerAvatarPresenter(other.PlayerAvatarPresenter),
      AnimationDuration(other.AnimationDuration),
      signalBus(other.signalBus),
      playerProfileAggregate(other.playerProfileAggregate),
      playerProfileController(other.playerProfileController),
      cancellationToken(other.cancellationToken) {}

TownNamePresenter::~TownNamePresenter() = default;

void TownNamePresenter::Setup(
    std::shared_ptr<Platform::Di::SignalBus> signalBus_,
    std::shared_ptr<PlayerProfile::PlayerProfileAggregate> playerProfileAggregate_,
    std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController_,
    Platform::Di::Container& container,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_) {
    signalBus = std::move(signalBus_);
    playerProfileAggregate = std::move(playerProfileAggregate_);
    playerProfileController = std::move(playerProfileController_);
    // A null token becomes None, so Clicked has a token to pass on either way.
    cancellationToken = cancellationToken_ ? *cancellationToken_ : Platform::Async::CancellationToken::None();
    // The reference is typed as a plain component, so the cast yields null, and injection is
    // skipped, when it is empty or not injectable.
    if (auto* avatar = dynamic_cast<Platform::Di::IInjectable*>(PlayerAvatarPresenter.Get())) {
        avatar->InjectDependencies(container);
    }
    // The scene may have enabled the badge before the game context reached it.
    if (IsActiveAndEnabled()) {
        // OnEnable may already have hooked the button, which needs no service; dropping the old
        // handles first keeps one click from being handled twice.
        Unsubscribe();
        Subscribe();
    }
}

void TownNamePresenter::Awake() {
    // Has to come before Subscribe, since clearing the listeners later would drop the badge's own
    // click handler too.
    if (auto* button = Button.Get()) {
        button->OnClick().RemoveAllListeners();
    }
}

void TownNamePresenter::OnEnable() {
    Subscribe();
}

void TownNamePresenter::OnDisable() {
    Unsubscribe();
}

void TownNamePresenter::Subscribe() {
    using PlayerProfile::StopUpdatingDisplayNameSignal;
    // A signal type that is not declared on the bus is passed over, so the badge also works where
    // only some signals exist.
    if (signalBus && signalBus->IsSignalDeclared<StopUpdatingDisplayNameSignal>()) {
        *nameChanged_ = signalBus->Subscribe<StopUpdatingDisplayNameSignal>(
            [this](const StopUpdatingDisplayNameSignal& signal) {
                StopUpdatingDisplayNameSignalHandler(signal);
            });
    }
    using Gameplay::Signals::MapDraggingEvent;
    if (signalBus && signalBus->IsSignalDeclared<MapDraggingEvent>()) {
        *mapDragging_ = signalBus->Subscribe<MapDraggingEvent>(
            [this](const MapDraggingEvent& event) { MapDraggingEventHandler(event); });
    }
    if (auto* button = Button.Get()) {
        *clicked_ = button->OnClick().Subscribe([this] { Clicked(); });
    }
    std::string avatar;
    if (playerProfileController) {
        *avatarChanged_ = playerProfileController->CurrentPlayerAvatarChanged().Subscribe(
            [this](const std::string& id) { SetAvatar(id); });
        for (const auto& profile : playerProfileController->GetCurrentPlayerProfile()) {
            avatar = profile->AvatarName().GetOrElse(std::string());
        }
    }
    // Changes made while the badge was disabled were not heard, so the current name and avatar are
    // read once here.
    UpdateTownName();
    SetAvatar(avatar);
}

// Disposes all four handles, including those Subscribe skipped for want of a bus, button or
// controller.
void TownNamePresenter::Unsubscribe() {
    nameChanged_->Dispose();
    mapDragging_->Dispose();
    clicked_->Dispose();
    avatarChanged_->Dispose();
}

// Without a label or aggregate the text stays as it is, but the layout is still marked.
void TownNamePresenter::UpdateTownName() {
    if (auto* text = NameText.Get(); text != nullptr && playerProfileAggregate) {
        text->SetText(playerProfileAggregate->GetDisplayName());
    }
    SetDirty();
}

void TownNamePresenter::SetAvatar(const std::string& /*avatarId*/) {
    auto* avatar = AvatarView();
    if (avatar == nullptr || !playerProfileController) {
        return;
    }
    // With no current profile the loop body does not run and the avatar keeps its present look.
    for (const auto& profile : playerProfileController->GetCurrentPlayerProfile()) {
        avatar->UpdateAvatarVisuals(*profile);
    }
}

PlayerProfile::IPlayerAvatarPresenter* TownNamePresenter::AvatarView() const {
    return dynamic_cast<PlayerProfile::IPlayerAvatarPresenter*>(PlayerAvatarPresenter.Get());
}

void TownNamePresenter::Show() {
    if (auto* view = ContentOffsetView.Get()) {
        // The tween's result is dropped on purpose: nothing here waits for the slide to end.
        static_cast<void>(view->TweenNormalizedOffset(0, AnimationDuration));
    }
}

void TownNamePresenter::Hide() {
    if (auto* view = ContentOffsetView.Get()) {
        static_cast<void>(view->TweenNormalizedOffset(1, AnimationDuration));
    }
}

void TownNamePresenter::MapDraggingEventHandler(const Gameplay::Signals::MapDraggingEvent& event) {
    // Starting true marks the beginning of a drag; the event with false brings the badge back.
    if (event.Starting) {
        Hide();
    } else {
        Show();
    }
}

void TownNamePresenter::StopUpdatingDisplayNameSignalHandler(
    const PlayerProfile::StopUpdatingDisplayNameSignal& /*signal*/) {
    UpdateTownName();
}

void TownNamePresenter::Clicked() {
    if (playerProfileController) {
        Platform::Async::Forget(playerProfileController->ShowPlayerProfile(cancellationToken));
    }
}

void TownNamePresenter::SetDirty() {
    if (auto* rect = OwnRect(); rect != nullptr && IsActive()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void TownNamePresenter::SetLayoutHorizontal() {
    // Cleared only in the horizontal step; clearing in the vertical step as well would drop the
    // width entry just recorded.
    tracker->Clear();
    // The new name is measured before the badge takes its width.
    if (auto* content = Content.Get()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    HandleSelfFittingAlongAxis(0);
}

void TownNamePresenter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

void TownNamePresenter::OnRectTransformDimensionsChange() {
    // A size change made during a rebuild, such as the badge fitting itself, must not ask for yet
    // another rebuild.
    if (!LayoutRebuilder::IsRebuildingLayout()) {
        SetDirty();
    }
}

// Sizes one axis, 0 for width and 1 for height. Content that prefers 240 by 64 gives a width of
// 240 on the first call and a height of 64 on the second.
void TownNamePresenter::HandleSelfFittingAlongAxis(int axis) {
    auto* rect = OwnRect();
    const auto* content = Content.Get();
    if (rect == nullptr || content == nullptr) {
        return;
    }
    // Records that this component drives the size on this axis, before the size is written.
    tracker->Add(this, rect,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
        Platform::Ui::LayoutUtility::GetPreferredSize(*content, axis));
}

std::string TownNamePresenter::ShownName() const {
    const auto* text = NameText.Get();
    return text != nullptr ? text->GetText() : std::string();
}

RectTransform* TownNamePresenter::OwnRect() {
    // Looked up on first use and again whenever the cached reference reads null.
    if (rectTransform.Get() == nullptr) {
        rectTransform = GetRectTransform();
    }
    return rectTransform.Get();
}

}  // namespace Tarnwick::Quillmoor::TownMap
