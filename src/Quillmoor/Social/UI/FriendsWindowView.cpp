/*
 * Builds the friends popup and runs it from opening to closing. Present starts a refresh without
 * waiting for it, so the window can open before the friends arrive; RefreshAsync then sorts them,
 * rebuilds the rows and requests missing pictures. Buttons are live only between the end of the
 * opening animation and the start of the closing one. Because the window can be destroyed while a
 * coroutine waits, the coroutines hold an ObjectRef to it and test that before going on with its
 * members.
 */
#include "Quillmoor/Social/UI/FriendsWindowView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/IFriendsController.h"
#include "Quillmoor/Social/JoinFacebookGroupButtonPresenter.h"
#include "Quillmoor/Social/LikeFacebookPageButtonPresenter.h"
#include "Quillmoor/Social/UI/FriendView.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/PopupFrame.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IResourceHeader.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

namespace Tarnwick::Quillmoor::Social::UI {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Row(0.96F, 0.91F, 0.82F, 1.0F);
const Color Green(0.36F, 0.7F, 0.38F, 1);
const Color Blue(0.33F, 0.45F, 0.78F, 1);
const Color Grey(0.6F, 0.6F, 0.6F, 1);

// A friend without a profile counts as level 0, both in the sort and on the badge.
int32_t LevelOf(const FriendInfo& friendInfo) {
    return friendInfo.Profile.HasValue() ? friendInfo.Profile.GetOrElse({}).Level() : 0;
}

// Builds the row that CreateFriendView copies. Row, picture and name are no raycast targets, so
// they don't take pointer input meant for the list behind them.
FriendView& FriendTemplate(Transform& parent) {
    auto& row = UiFactory::CreateImage(parent, "Friend", Vector2(780, 130), Row, Parts::RoundedPanel());
    row.SetType(Platform::Ui::Image::Type::Sliced);
    row.SetRaycastTarget(false);
    auto& view = row.GetGameObject().AddComponent<FriendView>();
    auto& avatar = UiFactory::CreateImage(row.GetTransform(), "Avatar", Vector2(104, 104), Color::White(),
                                          Platform::Ui::Sprite::Create("Icons/Heart"));
    // The picture covers x from -372 to -268 and the name from -250 to 210, which leaves 18 units
    // between them; changing one size means moving the other.
    avatar.GetRectTransform()->SetAnchoredPosition(Vector2(-320, 0));
    avatar.SetPreserveAspect(true);
    avatar.SetRaycastTarget(false);
    view.AvatarImageComponent = &avatar;
    auto& name = Parts::Label(row.GetTransform(), "Name", 44, Vector2(460, 100), Vector2(-20, 0),
                              Platform::Ui::TextAnchor::MiddleLeft);
    name.SetRaycastTarget(false);
    view.NameTextComponent = &name;
    auto& level = Parts::LevelBadge(row.GetTransform(), Vector2(310, 0), {100, 44, Vector2(90, 60), 3});
    level.GetGameObject().SetName("Level");
    view.LevelTextComponent = &level;
    // Off, so the template itself is never seen as a friend; each copy is switched on by
    // CreateFriendView.
    row.GetGameObject().SetActive(false);
    return view;
}

Platform::Ui::Button& Action(Transform& parent, const std::string& name, const char* term, Vector2 position,
                             Vector2 size, Color color) {
    return Parts::LabelledButton(parent, name, term, position, {size, color, 38});
}

}  // namespace

// Only stores the services. Any of the pointers may be null, and the methods test them before use.
void FriendsWindowView::Setup(std::shared_ptr<Facebook::IFacebookController> facebookController,
                              std::shared_ptr<IFriendsController> friendsController,
                              std::shared_ptr<IGetSocialController> getSocialController,
                              std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                              CancellationToken contextToken,
                              std::shared_ptr<Networking::NetworkAggregate> networkAggregate,
                              std::shared_ptr<Quillmoor::UI::IResourceHeader> resourceHeader,
                              std::shared_ptr<Quillmoor::UI::UIController> uiController) {
    *facebookController_ = std::move(facebookController);
    *friendsController_ = std::move(friendsController);
    *getSocialController_ = std::move(getSocialController);
    *uiRootController_ = std::move(uiRootController);
    *contextToken_ = std::move(contextToken);
    *networkAggregate_ = std::move(networkAggregate);
    *resourceHeader_ = std::move(resourceHeader);
    *uiController_ = std::move(uiController);
}

// Uses TryResolve throughout, so the window also works in a context that binds only some of the
// services.
void FriendsWindowView::InjectDependencies(Platform::Di::Container& container) {
    PromisePresentableBase::InjectDependencies(container);
    // Comes back as a pointer-like result; without one, a default token takes its place.
    const auto token = container.TryResolve<CancellationToken>();
    Setup(container.TryResolve<Facebook::IFacebookController>(), container.TryResolve<IFriendsController>(),
          container.TryResolve<IGetSocialController>(),
          container.TryResolve<Tarnwick::UI::IUIRootController>(), token ? *token : CancellationToken(),
          container.TryResolve<Networking::NetworkAggregate>(),
          container.TryResolve<Quillmoor::UI::IResourceHeader>(),
          container.TryResolve<Quillmoor::UI::UIController>());
}

// The refresh is started first, so the log-in button already has its right state when the window
// appears.
Task<> FriendsWindowView::Present(const Payload& payload) {
    Refresh();
    return PromisePresentableBase::Present(payload);
}

void FriendsWindowView::Refresh() {
    UpdateFacebookButtonStatus();
    // Tied to the window's destruction, not to its closing: requests still under way when it is
    // closed are not cancelled by that alone.
    const CancellationToken ct = GetCancellationTokenOnDestroy();
    if (const auto getSocial = *getSocialController_) {
        // Started and left to run beside the friend list; neither waits for the other.
        Platform::Async::Forget(getSocial->UpdateReferralUsers(ct));
    }
    Platform::Async::Forget(RefreshAsync(ct));
}

void FriendsWindowView::OnEnable() {
    PromisePresentableBase::OnEnable();
    const auto header = *resourceHeader_;
    // inFront_ then stays empty, which is why OnDisable tests it before use.
    if (!header) {
        return;
    }
    // The header stays above the window while it is up.
    inFront_->emplace();
    // The header gets a task that ends when OnDisable sets its result, so the source has to exist
    // before this call.
    header->BringResourceHeaderInFront((*inFront_)->GetTask());
}

void FriendsWindowView::OnDisable() {
    if (inFront_->has_value()) {
        (*inFront_)->TrySetResult();
        // Only after the result is set: dropping the source first would leave the header waiting
        // on a task nobody completes. The next OnEnable makes a new one.
        inFront_->reset();
    }
    PromisePresentableBase::OnDisable();
}

// Runs the base step, then the opening animation, and attaches the listeners last, so a tap during
// the animation has no effect.
Task<> FriendsWindowView::OnPresent(const Payload& payload) {
    const Platform::Engine::ObjectRef<FriendsWindowView> self(this);
    co_await PromisePresentableBase::OnPresent(payload);
    if (auto* animator = Animator.Get()) {
        co_await animator->Animate(true);
    }
    // The window may have been destroyed while the animation ran; subscribing would then touch a
    // dead object.
    if (self) {
        AttachListeners();
    }
}

// Listeners go first, so a second tap on the close button or background during the closing
// animation can't start another close. The base step comes last, once the animation has played.
Task<> FriendsWindowView::OnComplete() {
    const Platform::Engine::ObjectRef<FriendsWindowView> self(this);
    DetachListeners();
    if (auto* animator = Animator.Get()) {
        co_await animator->Animate(false);
    }
    // Same test as in OnPresent: the base step needs a living window.
    if (self) {
        co_await PromisePresentableBase::OnComplete();
    }
}

// Starts by detaching, so presenting the window twice leaves one subscription per button and not
// two, which would open a popup twice on one tap.
void FriendsWindowView::AttachListeners() {
    DetachListeners();
    auto& listeners = *listeners_;
    if (auto* invite = InviteFriendButton.Get()) {
        listeners.push_back(invite->OnClick().Subscribe([this] { OnInviteFriendClicked(); }));
    }
    if (auto* refer = ReferFriendButton.Get()) {
        listeners.push_back(refer->OnClick().Subscribe([this] { OpenReferFriendPopup(); }));
    }
    if (auto* login = FacebookLoginButton.Get()) {
        listeners.push_back(login->OnClick().Subscribe([this] { OnLoginClicked(); }));
    }
    if (auto* close = CloseButton.Get()) {
        listeners.push_back(close->OnClick().Subscribe([this] { ClosePopup(); }));
    }
    // A tap outside the panel closes the window just as the close button does. The background has
    // no button, so its click comes through a pointer trigger.
    if (auto* background = Background.Get()) {
        listeners.push_back(
            Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background)
                .OnClick()
                .Subscribe([this](Platform::Ui::PointerEventData* /*data*/) { ClosePopup(); }));
    }
}

void FriendsWindowView::DetachListeners() {
    listeners_->clear();
}

void FriendsWindowView::OnInviteFriendClicked() {
    if (const auto popups = *uiController_) {
        popups->ShowPopup(InviteWindowName);
    }
}

void FriendsWindowView::OpenReferFriendPopup() {
    if (const auto popups = *uiController_) {
        popups->ShowPopup(RewardsPopupName);
    }
}

void FriendsWindowView::OnLoginClicked() {
    Platform::Async::Forget(Connect(GetCancellationTokenOnDestroy()));
}

// Goes through the inherited Complete rather than hiding the object, so that the closing steps are
// run.
void FriendsWindowView::ClosePopup() {
    Platform::Async::Forget(Complete());
}

// Logs in when there is a connection and refreshes the list; otherwise replaces the window with
// the connection-failure screen. The services are copied into locals before the first wait, so the
// offline path can go on after the window is gone.
Task<> FriendsWindowView::Connect(CancellationToken ct) {
    const Platform::Engine::ObjectRef<FriendsWindowView> self(this);
    const auto network = *networkAggregate_;
    const auto facebook = *facebookController_;
    const auto popups = *uiController_;
    const auto screens = *uiRootController_;
    const CancellationToken contextToken = *contextToken_;
    // Without a network aggregate the connection is taken as present and the log-in is tried.
    const bool connected = network ? co_await network->HasNetworkConnection() : true;
    if (connected) {
        if (facebook) {
            co_await facebook->ShowLogInFlow(ct);
        }
        // The list is reloaded after the log-in flow whatever its outcome, which also updates the
        // log-in button.
        if (self) {
            co_await RefreshAsync(ct);
        }
        co_return;
    }
    // The player may have closed the window during the connection check, so it is closed only if
    // still up.
    if (popups && popups->IsPopupActive(PopupName)) {
        popups->ClosePopup(PopupName);
    }
    if (screens) {
        // Takes the context's token and not ct, because ct ends with this window while the failure
        // screen has to outlast it.
        const auto handle = General::UI::ConnectionFailureUIRoot::Show(*screens, contextToken);
        co_await handle->OnComplete();
    }
}

// Loads the friends and redraws everything that depends on them. Without a friends controller it
// returns at once, leaving the rows and the empty-list text as they are.
Task<> FriendsWindowView::RefreshAsync(CancellationToken ct) {
    const Platform::Engine::ObjectRef<FriendsWindowView> self(this);
    const auto controller = *friendsController_;
    if (!controller) {
        co_return;
    }
    std::vector<FriendInfo> friends = co_await controller->GetFriends(ct);
    // Nothing may be drawn into a window destroyed while the friends were loading.
    if (!self) {
        co_return;
    }
    // Highest level first, and stable, so equals keep the controller's order: levels 5, none, 9, 5
    // come out as 9, 5, 5, 0, with the first 5 still ahead of the second.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const FriendInfo& a, const FriendInfo& b) { return LevelOf(a) > LevelOf(b); });
    PopulateFriends(friends, ct);
    if (auto* none = NoFriendsText.Get()) {
        none->SetActive(friends.empty());
    }
    // Asked again because the log-in state may have changed while the friends were loading.
    UpdateFacebookButtonStatus();
}

void FriendsWindowView::UpdateFacebookButtonStatus() {
    if (auto* login = FacebookLoginButton.Get()) {
        const auto facebook = *facebookController_;
        // Shown unless a controller reports a log-in, so with no controller at all the button
        // stays visible.
        login->GetGameObject().SetActive(!facebook || !facebook->IsLoggedIn());
    }
}

// Replaces all rows instead of matching old ones to new; the picture cache spares a new request
// for each picture already loaded.
void FriendsWindowView::PopulateFriends(const std::vector<FriendInfo>& friends, CancellationToken ct) {
    for (auto& row : *friendViews_) {
        if (auto* view = row.Get()) {
            // Immediate, so the old rows have left the layout before the new ones enter it. A
            // deferred destroy would let both sets share the list for a while.
            Platform::Engine::Object::DestroyImmediate(&view->GetGameObject());
        }
    }
    friendViews_->clear();
    for (const auto& friendInfo : friends) {
        // With no template or parent there is no row, and the friend is skipped.
        if (auto* view = CreateFriendView()) {
            friendViews_->emplace_back(view);
            SetFriendInfo(*view, friendInfo, ct);
        }
    }
}

// Copies the template under the list's content, or returns null when either reference is empty.
FriendView* FriendsWindowView::CreateFriendView() {
    auto* rowTemplate = FriendViewTemplate.Get();
    auto* parent = FriendViewParent.Get();
    if (rowTemplate == nullptr || parent == nullptr) {
        return nullptr;
    }
    auto* view = Platform::Engine::Object::Instantiate(*rowTemplate, parent);
    // The copy inherits the template's switched-off state.
    view->GetGameObject().SetActive(true);
    return view;
}

// Sets level and name at once; the picture comes from the cache or arrives later through
// RequestPicture.
void FriendsWindowView::SetFriendInfo(FriendView& view, const FriendInfo& friendInfo, CancellationToken ct) {
    view.SetLevel(std::to_string(LevelOf(friendInfo)));
    // Without a profile or town name the name stays blank, but the row is still shown.
    view.SetFriendName(friendInfo.Profile.HasValue()
                           ? friendInfo.Profile.GetOrElse({}).TownName().GetOrElse({})
                           : std::string());
    // No network id means no picture to ask for, so the row keeps the template's icon.
    if (!friendInfo.FacebookId.HasValue()) {
        return;
    }
    const std::string facebookId = friendInfo.FacebookId.GetOrElse({});
    if (const auto cached = FBFriendSprites->find(facebookId); cached != FBFriendSprites->end()) {
        view.SetImage(cached->second);
        return;
    }
    // The row goes along as an ObjectRef, which turns empty if a later refresh destroys the row
    // before the picture arrives.
    Platform::Async::Forget(RequestPicture(facebookId, &view, std::move(ct)));
}

// Takes its arguments by value, since the coroutine goes on after SetFriendInfo has returned and
// its locals are gone.
Task<> FriendsWindowView::RequestPicture(std::string facebookId, Platform::Engine::ObjectRef<FriendView> view,
                                         CancellationToken ct) {
    const Platform::Engine::ObjectRef<FriendsWindowView> self(this);
    const auto facebook = *facebookController_;
    if (!facebook) {
        co_return;
    }
    const auto picture = co_await facebook->GetFriendPicture(facebookId, ct);
    // A missing picture is not put into the cache, so the next refresh asks for it again.
    if (!self || !picture.HasValue()) {
        co_return;
    }
    const Platform::Ui::SpritePtr sprite = picture.GetOrElse(nullptr);
    (*FBFriendSprites)[facebookId] = sprite;
    // A newer refresh may have replaced the row: the picture then waits in the cache for the next one.
    if (auto* row = view.Get()) {
        // Drawn directly, without another pass through SetFriendInfo.
        row->SetImage(sprite);
    }
}

// Creates the whole popup in code and wires its parts into the window's public references. The
// scene object under "popups" owns the component, so the returned reference holds only as long as
// that object lives.
FriendsWindowView& FriendsWindowView::Build(Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    root->AddComponent<Platform::Ui::PlayableDirector>();
    auto& animator = root->AddComponent<Quillmoor::UI::SimplePopupAnimator>();
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("FriendsOpen", AnimationSeconds);
    animator.CloseTimeline = Platform::Ui::TimelineAsset::Create("FriendsClose", AnimationSeconds);
    auto& window = root->AddComponent<FriendsWindowView>();
    window.Animator = &animator;

    // Half the height is 750, and the parts are stacked within it: title 605 to 715, list -180 to
    // 580, invite buttons -350 to -230, log-in -490 to -370, page and group buttons -645 to -535.
    // Making one part taller means moving its neighbours.
    const Vector2 panelSize(900, 1500);
    const auto frame = Quillmoor::UI::BuildPopupFrame(root->GetTransform(), panelSize, Paper);
    window.Background = &frame.Background.GetGameObject();
    auto& panel = frame.Panel;
    auto& content = panel.GetTransform();
    auto& title = Parts::Label(content, "Title", 58, Vector2(680, 110), Vector2(0, 660));
    title.SetFontStyle(Platform::Ui::FontStyle::Bold);
    Platform::Localization::Localize::AttachTo(title, TitleTerm);

    auto& scroll = UiFactory::CreateScrollView(content, "ContentScrollRect", Vector2(800, 760));
    scroll.GetRectTransform()->SetAnchoredPosition(Vector2(0, 200));
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0, 0, 0, 0.05F));
    }
    // Relies on the object path that CreateScrollView lays out; the rows are added to this inner
    // object and not to the scroll view.
    auto& rows = *scroll.GetGameObject().GetTransform().Find("Viewport/Content");
    auto& list = rows.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    list.SetSpacing(14);
    list.SetPadding(Platform::Ui::RectOffset{0, 0, 10, 10});
    list.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // With expanding and size control off in both directions, rows keep the template's 780 by 130
    // instead of being stretched to fill the list.
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(false);
    // Lets the content grow with its rows, which is what makes it scroll. Five rows need 5 * 130 +
    // 4 * 14 + 20 = 726 and fit the 760 high view; six need 870 and scroll.
    rows.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    window.ContentScrollRect = &scroll;
    window.FriendViewParent = &rows;

    // Centred on the same point as the list, so it shows in the middle of the empty area.
    auto& none = Parts::Label(content, "NoFriendsText", 42, Vector2(700, 200), Vector2(0, 200));
    none.SetRaycastTarget(false);
    Platform::Localization::Localize::AttachTo(none, NoFriendsTerm);
    // Hidden until RefreshAsync knows that the list is empty; otherwise it would show while
    // friends are still loading.
    none.GetGameObject().SetActive(false);
    window.NoFriendsText = &none.GetGameObject();

    // The row template waits hidden beside the list.
    auto& templates = UiFactory::CreateRect(content, "Templates", Vector2(10, 10));
    window.FriendViewTemplate = &FriendTemplate(templates.GetTransform());

    // Two buttons 390 wide at x -205 and 205 leave a gap of 20 between them; the lower pair is
    // placed the same way.
    window.InviteFriendButton =
        &Action(content, "InviteFriendButton", InviteTerm, Vector2(-205, -290), Vector2(390, 120), Green);
    window.ReferFriendButton =
        &Action(content, "ReferFriendButton", ReferTerm, Vector2(205, -290), Vector2(390, 120), Green);
    window.FacebookLoginButton =
        &Action(content, "FacebookLoginButton", LoginTerm, Vector2(0, -430), Vector2(600, 120), Blue);
    auto& logout =
        Action(content, "FacebookLogoutButton", LogoutTerm, Vector2(0, -430), Vector2(600, 120), Grey);
    // It has the same place and size as the log-in button, so it starts switched off to keep the
    // two from overlapping.
    logout.GetGameObject().SetActive(false);
    window.FacebookLogoutButton = &logout;
    auto& like =
        Action(content, "LikePageButton", LikePageTerm, Vector2(-205, -590), Vector2(390, 110), Blue);
    // This button and the next bring their own presenter, so AttachListeners does not subscribe to
    // them.
    like.GetGameObject().AddComponent<LikeFacebookPageButtonPresenter>();
    auto& join =
        Action(content, "JoinGroupButton", JoinGroupTerm, Vector2(205, -590), Vector2(390, 110), Blue);
    join.GetGameObject().AddComponent<JoinFacebookGroupButtonPresenter>();
    window.CloseButton = &Parts::CornerCloseButton(content, panelSize);
    return window;
}

}  // namespace Tarnwick::Quillmoor::Social::UI
