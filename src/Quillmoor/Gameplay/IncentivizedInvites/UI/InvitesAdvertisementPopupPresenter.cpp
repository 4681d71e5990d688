/*
 * Runs a popup that advertises inviting friends, as one coroutine from opening to hiding. Present
 * activates the object, plays the opening timeline, waits for one of three taps, queues the
 * friends popup if the invite button was chosen, then plays the closing timeline and deactivates
 * the object. Build creates the object tree and fills the references that Present relies on, and
 * injection supplies the UI controller. Without a controller the invite button still closes the
 * popup but queues nothing.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesAdvertisementPopupPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Core/PopupChoice.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
namespace Parts = Quillmoor::UI::TemplateParts;

// Attaches the term through a Localize component instead of setting a fixed string. Returns the
// text so that the caller can style it further, as Build does to make the title bold.
Platform::Ui::Text& Term(Platform::Engine::Transform& parent, const std::string& name, const char* term,
                         float fontSize, Vector2 size, Vector2 position) {
    auto& text = Parts::Label(parent, name, fontSize, size, position);
    text.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
    return text;
}

}  // namespace

void InvitesAdvertisementPopupPresenter::Setup(std::shared_ptr<Quillmoor::UI::UIController> uiController) {
    uiController_ = std::move(uiController);
}

// The result of TryResolve is passed on unchecked, since QueueFriendsPopup tests the controller
// before using it.
void InvitesAdvertisementPopupPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    Setup(container.TryResolve<Quillmoor::UI::UIController>());
}

Platform::Async::Task<> InvitesAdvertisementPopupPresenter::Present(const Payload& /*payload*/) {
    // Kept in the coroutine's frame so it can be tested after a wait: the presenter may be
    // destroyed while this is suspended, and its members must not be touched then.
    const Platform::Engine::ObjectRef<InvitesAdvertisementPopupPresenter> self(this);
    // C++ forbids co_await inside a catch block, so the exception is carried out of it and the
    // closing animation can still be awaited below.
    std::exception_ptr failure;
    try {
        if (!GetGameObject().ActiveSelf()) {
            GetGameObject().SetActive(true);
        }
        co_await Play(PresentTimeline);
        // The invite button comes first in the list, and its tap is the choice handled as Main
        // below. A tap on the close button or background skips the queueing and goes straight on
        // to closing.
        const auto choice =
            Quillmoor::UI::AwaitPopupChoice({InviteFriendButton.Get(), CloseButton.Get(), Background.Get()});
        const Quillmoor::UI::PopupChoice which = co_await choice;
        if (which == Quillmoor::UI::PopupChoice::Main && self) {
            QueueFriendsPopup();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        TWDebug::LogException(failure, this);
    }
    // Reached after a tap and after a failure alike, so an error while opening does not leave the
    // popup standing.
    if (self) {
        co_await EndPresentation();
    }
}

// Runs before EndPresentation, so the friends popup is already queued while this one is still
// closing.
void InvitesAdvertisementPopupPresenter::QueueFriendsPopup() {
    if (uiController_) {
        uiController_->QuePopup(FriendsPopupName);
    }
}

// Deactivates only once the closing timeline has played; the other way round, the popup would
// vanish before its animation. The next Present finds the object inactive and activates it again.
Platform::Async::Task<> InvitesAdvertisementPopupPresenter::EndPresentation() {
    const Platform::Engine::ObjectRef<InvitesAdvertisementPopupPresenter> self(this);
    co_await Play(CloseTimeline);
    if (self) {
        GetGameObject().SetActive(false);
    }
}

// Not a coroutine itself: it hands back the player's task, or a completed one when the director or
// the timeline is missing. A popup without animations therefore opens and closes at once instead
// of failing.
Platform::Async::Task<> InvitesAdvertisementPopupPresenter::Play(
    const std::shared_ptr<const Platform::Ui::TimelineAsset>& timeline) {
    if (TimelineDirector.Get() == nullptr || !timeline) {
        return Platform::Async::Task<>::CompletedTask();
    }
    return Utilities::CutscenePlaybackExtensions::PlayAsync(*TimelineDirector.Get(), timeline, {});
}

// Nothing here deactivates the root, which is why Present checks its active state before switching
// it on.
InvitesAdvertisementPopupPresenter& InvitesAdvertisementPopupPresenter::Build(
    Platform::Engine::Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& director = root->AddComponent<Platform::Ui::PlayableDirector>();
    auto& popup = root->AddComponent<InvitesAdvertisementPopupPresenter>();
    // One director plays both timelines, opening and closing, one after the other.
    popup.TimelineDirector = &director;
    popup.PresentTimeline =
        Platform::Ui::TimelineAsset::Create("InvitesAdvertisementPresent", AnimationSeconds);
    popup.CloseTimeline = Platform::Ui::TimelineAsset::Create("InvitesAdvertisementClose", AnimationSeconds);

    auto& background = Platform::Ui::UiFactory::CreateImage(root->GetTransform(), "Background",
                                                            Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    // Needed for a background tap to register, which is one of the three ways to end the wait in
    // Present.
    background.SetRaycastTarget(true);
    background.GetRectTransform()->Stretch();
    popup.Background = &background.GetGameObject();

    // Shared by the panel image and the corner close button, so that the button follows when the
    // panel is resized. The title is 640 wide on a panel of 900, which leaves (900 - 640) / 2 =
    // 130 on each side for that button.
    const Vector2 panelSize(900, 820);
    auto& panel = Platform::Ui::UiFactory::CreateImage(
        root->GetTransform(), "Panel", panelSize, Color(1.0F, 0.98F, 0.94F, 1.0F), Parts::RoundedPanel());
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    auto& content = panel.GetTransform();
    Term(content, "Title", TitleTerm, 54, Vector2(640, 150), Vector2(0, 290))
        .SetFontStyle(Platform::Ui::FontStyle::Bold);
    // Positions put y upwards from the panel's centre. The text spans 60 - 150 = -90 to 60 + 150 =
    // 210, just below the title's lower edge at 290 - 75 = 215 and well above the invite button's
    // upper edge at -280 + 65 = -215.
    Term(content, "Text", TextTerm, 42, Vector2(780, 300), Vector2(0, 60));
    popup.InviteFriendButton =
        &Parts::LabelledButton(content, "InviteFriendButton", InviteTerm, Vector2(0, -280),
                               {Vector2(520, 130), Color(0.36F, 0.7F, 0.38F, 1), 44});
    popup.CloseButton = &Parts::CornerCloseButton(content, panelSize);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
