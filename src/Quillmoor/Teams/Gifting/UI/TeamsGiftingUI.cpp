/*
 * Builds the cancel and reward popups in code, registers the templates of four gifting screens,
 * and runs the waits that end the cancel, reward and teaser popups. The builders fill the screens'
 * button references, which the waits later listen to. The cancel popup answers through a
 * completion source that its listeners hold, while the reward and teaser popups race their clicks
 * with WhenAny. In these three popups the back button invokes the close button's click, so both
 * take the same path.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingCancelConfirmationUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingPopupTemplates.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRewardUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingUITemplates.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// YES and NO are plain addresses of these static objects, so they are constant-initialized and
// already set when any dynamic initializer reads them.
struct TeamsGiftingCancelConfirmationUIResultInstances {
    static const TeamsGiftingCancelConfirmationUIResult yes;
    static const TeamsGiftingCancelConfirmationUIResult no;
};
const TeamsGiftingCancelConfirmationUIResult TeamsGiftingCancelConfirmationUIResultInstances::yes;
const TeamsGiftingCancelConfirmationUIResult TeamsGiftingCancelConfirmationUIResultInstances::no;
const TeamsGiftingCancelConfirmationUIResult* const TeamsGiftingCancelConfirmationUIResult::YES =
    &TeamsGiftingCancelConfirmationUIResultInstances::yes;
const TeamsGiftingCancelConfirmationUIResult* const TeamsGiftingCancelConfirmationUIResult::NO =
    &TeamsGiftingCancelConfirmationUIResultInstances::no;

// As a friend of the result class it can reach the private constructor. Copying is deleted, so
// comparing pointers is enough to tell the two answers apart.
struct TeamsGiftingTeaserUIResultInstances {
    static const TeamsGiftingTeaserUIResult close;
    static const TeamsGiftingTeaserUIResult showTeams;
};
const TeamsGiftingTeaserUIResult TeamsGiftingTeaserUIResultInstances::close;
const TeamsGiftingTeaserUIResult TeamsGiftingTeaserUIResultInstances::showTeams;
const TeamsGiftingTeaserUIResult* const TeamsGiftingTeaserUIResult::CLOSE =
    &TeamsGiftingTeaserUIResultInstances::close;
const TeamsGiftingTeaserUIResult* const TeamsGiftingTeaserUIResult::SHOW_TEAMS =
    &TeamsGiftingTeaserUIResultInstances::showTeams;

namespace {

using Platform::Engine::Vector2;
using Tarnwick::UI::MessageScreenTemplate;

constexpr int UiLayer = 5;
constexpr float TitleSize = 60;
constexpr float MessageSize = 44;

// TeamsGiftingRewardUIRoot gives "UIRoots/TeamsGiftingRewardUIRoot.prefab". Changing a screen's
// TypeName therefore changes its address along with the object name set in Screen.
template <class TRoot>
std::string Address() {
    return "UIRoots/" + std::string(TRoot::TypeName) + ".prefab";
}

template <class TRoot>
TRoot& Screen(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "<TypeName>(Clone)/Content/...".
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root.AddComponent<TRoot>();
}

Platform::Ui::Button& Close(Platform::Engine::Transform& panel, Vector2 panelSize) {
    auto& close = Platform::Ui::UiFactory::CreateButton(panel, "CloseButton", "X", Vector2(120, 120));
    // The offset runs from the panel's centre to its top right corner, less 80 each way. A 900 x
    // 1100 panel gives (370, 470), and half the button's 120 then leaves a margin of 20 to both
    // edges.
    close.GetRectTransform()->SetAnchoredPosition(Vector2(panelSize.x / 2 - 80, panelSize.y / 2 - 80));
    return close;
}

void BuildCancel(Platform::Engine::GameObject& root) {
    using T = TeamsGiftingUITemplates;
    const Vector2 size(900, 900);
    auto& screen = Screen<TeamsGiftingCancelConfirmationUIRoot>(root);
    auto& panel = MessageScreenTemplate::BuildFrame(root, screen, size);
    MessageScreenTemplate::AddText(panel, "Title", T::CancelTitleTerm, TitleSize, Vector2(800, 100), 300);
    MessageScreenTemplate::AddText(panel, "Message", T::CancelMessageTerm, MessageSize, Vector2(800, 260),
                                   90);
    screen.CloseButton = &Close(panel, size);
    auto& no = MessageScreenTemplate::AddButton(panel, "NoButton", T::CancelNoTerm, -300);
    // AddButton is given only a height, so the explicit positions set the two buttons side by
    // side, No at x -200 and Yes at x 200, on the same height of -300.
    no.GetRectTransform()->SetAnchoredPosition(Vector2(-200, -300));
    screen.NoButton = &no;
    auto& yes = MessageScreenTemplate::AddButton(panel, "YesButton", T::CancelYesTerm, -300);
    yes.GetRectTransform()->SetAnchoredPosition(Vector2(200, -300));
    screen.YesButton = &yes;
}

void BuildReward(Platform::Engine::GameObject& root) {
    using T = TeamsGiftingUITemplates;
    const Vector2 size(900, 1100);
    auto& screen = Screen<TeamsGiftingRewardUIRoot>(root);
    auto& panel = MessageScreenTemplate::BuildFrame(root, screen, size);
    MessageScreenTemplate::AddText(panel, "Title", T::RewardTitleTerm, TitleSize, Vector2(800, 100), 400);
    MessageScreenTemplate::AddText(panel, "Message", T::RewardMessageTerm, MessageSize, Vector2(800, 120),
                                   280);
    auto& image = Platform::Ui::UiFactory::CreateImage(panel, "ItemImage", Vector2(360, 360));
    image.GetRectTransform()->SetAnchoredPosition(Vector2(0, 20));
    screen.ItemImage = &image;
    screen.CloseButton = &Close(panel, size);
    screen.ContinueButton =
        &MessageScreenTemplate::AddButton(panel, "ContinueButton", T::RewardContinueTerm, -400);
}

// An address the catalogue already contains keeps its template, so a repeated registration is
// skipped. The builder is a plain function pointer and can carry no state of its own.
void RegisterOnce(const std::string& address, void (*build)(Platform::Engine::GameObject&)) {
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// The request and teaser builders come from TeamsGiftingPopupTemplates, but their addresses are
// formed here by the same rule as the other two.
void TeamsGiftingUITemplates::Register() {
    RegisterOnce(Address<TeamsGiftingCancelConfirmationUIRoot>(), &BuildCancel);
    RegisterOnce(Address<TeamsGiftingRewardUIRoot>(), &BuildReward);
    RegisterOnce(Address<TeamsGiftingRequestUIRoot>(), &TeamsGiftingPopupTemplates::BuildRequest);
    RegisterOnce(Address<TeamsGiftingTeaserUIRoot>(), &TeamsGiftingPopupTemplates::BuildTeaser);
}

Platform::Async::Task<TeamsGiftingCancelConfirmationUIRoot::Result>
TeamsGiftingCancelConfirmationUIRoot::IdleWithResult(Platform::Async::CancellationToken /*ct*/) {
    // The listeners hold the source, not the screen, so a click after the screen is gone does nothing.
    const Platform::Async::TaskCompletionSource<Result> source = completionSource_;
    // Makes a click handler for one fixed answer. TrySetResult lets the first answer win, so a
    // second click, or one on another button, changes nothing.
    auto answer = [source](Result result) { return [source, result] { source.TrySetResult(result); }; };
    if (Platform::Ui::CanvasGroup* background = Background()) {
        auto& trigger = background->GetGameObject().GetOrAddComponent<Platform::Ui::PointerClickTrigger>();
        // The pointer event passes its data along while the answer takes no arguments, hence the
        // wrapping lambda.
        auto no = answer(TeamsGiftingCancelConfirmationUIResult::NO);
        listeners_.push_back(
            trigger.OnPointerClickEvent().Subscribe([no](Platform::Ui::PointerEventData&) { no(); }));
    }
    // A missing button is skipped here rather than reported, unlike in the reward and teaser
    // waits, which throw.
    for (Platform::Ui::Button* button : {CloseButton.Get(), NoButton.Get()}) {
        if (button != nullptr) {
            listeners_.push_back(
                button->OnClick().Subscribe(answer(TeamsGiftingCancelConfirmationUIResult::NO)));
        }
    }
    if (Platform::Ui::Button* yes = YesButton.Get()) {
        listeners_.push_back(yes->OnClick().Subscribe(answer(TeamsGiftingCancelConfirmationUIResult::YES)));
    }
    // Cancelling the UI token ends the wait as cancelled unless an answer came first. The
    // subscription is a local of the coroutine, so it stays in place across the await below.
    const Platform::Subscription cancellation =
        UICancellationToken().Register([source] { source.TrySetCanceled(); });
    co_return co_await source.GetTask();
}

// With a close button the answer comes from its click listener. Without one, NO is set directly,
// so back can still end the popup.
void TeamsGiftingCancelConfirmationUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    } else {
        completionSource_.TrySetResult(TeamsGiftingCancelConfirmationUIResult::NO);
    }
}

void TeamsGiftingRewardUIRoot::Init() {
    Platform::Ui::Image* image = ItemImage.Get();
    const auto& item = UIHandle()->RewardedItem;
    // Without an image or an item the picture stays as the template made it, and the popup still
    // opens.
    if (image == nullptr || !item) {
        return;
    }
    const auto catalog = Items::ItemSpriteCatalog::OfGameContext();
    // With no catalogue in the game context, the sprite is created straight from the item's id.
    image->SetSprite(catalog != nullptr ? catalog->SpriteForView(item->ID())
                                        : Platform::Ui::Sprite::Create(item->ID()));
}

Platform::Async::Task<> TeamsGiftingRewardUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* next = ContinueButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    // Checked before any waiting starts, because both pointers are dereferenced to build the click
    // tasks.
    if (next == nullptr || close == nullptr) {
        throw std::logic_error("TeamsGiftingRewardUIRoot needs its ContinueButton and CloseButton");
    }
    // The linked source is cancelled along with ct, and can also be cancelled alone without
    // touching the caller's token.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The index of the winner is ignored, since all three clicks end the popup in the same way.
    co_await Platform::Async::WhenAny(next->OnClickAsync(idle.Token()), close->OnClickAsync(idle.Token()),
                                      OnBackgroundClickAsync(idle.Token()));
    // Stops the two click waits that lost. The check of ct comes after it, so a wait that ended
    // through the caller's cancellation is reported as cancelled and not as a click.
    idle.Cancel();
    ct.ThrowIfCancellationRequested();
}

void TeamsGiftingRewardUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

Platform::Async::Task<TeamsGiftingTeaserUIRoot::Result> TeamsGiftingTeaserUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    Platform::Ui::Button* showTeams = ShowTeamsButton.Get();
    if (close == nullptr || showTeams == nullptr) {
        throw std::logic_error("TeamsGiftingTeaserUIRoot needs its CloseButton and ShowTeamsButton");
    }
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The order of the arguments matters: WhenAny gives the index of the task that ended first,
    // and the return below reads 0 as the show teams button. Index 1, the close button, and index
    // 2, the background, both become CLOSE.
    const int ended = co_await Platform::Async::WhenAny(showTeams->OnClickAsync(idle.Token()),
                                                        close->OnClickAsync(idle.Token()),
                                                        OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    // Must come before the return, or a cancelled wait could pass for a player's answer.
    ct.ThrowIfCancellationRequested();
    co_return ended == 0 ? TeamsGiftingTeaserUIResult::SHOW_TEAMS : TeamsGiftingTeaserUIResult::CLOSE;
}

// The click completes the close task of the running wait, which then answers CLOSE.
void TeamsGiftingTeaserUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
