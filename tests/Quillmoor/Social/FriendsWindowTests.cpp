/*
 * Drives the friends window as a player would, by opening it as a popup, clicking its buttons and
 * reading the rows on screen. The fixture binds fakes into a container, builds the window under
 * the popup parent and lets the popup controller show it. Opening it gathers the friends and asks
 * for pictures, whose answers the tests hold back or deliver late. The clock must be moved past a
 * minute whenever a test wants a fresh list, since the friends controller keeps the previous one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FriendsFakes.h"
#include "GetSocialHarness.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Social/FriendsController.h"
#include "Quillmoor/Social/IFriendsController.h"
#include "Quillmoor/Social/SocialModel.h"
#include "Quillmoor/Social/UI/FriendView.h"
#include "Quillmoor/Social/UI/FriendsWindowView.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/FakeTimeController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Social::UI {
namespace {

// The window over the real friends controller, with fakes of both services, the game server's lookup,
// the network and the screens.
class FriendsWindowTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        popups = &layer->AddComponent<Quillmoor::UI::UIController>();
        // The parent carries the name the popup controller publishes for it, and the window is
        // built beneath it later on.
        auto* parent =
            Platform::Engine::GameObject::Create(Quillmoor::UI::UIController::PopupParentName, &Root());
        parent->AddComponent<Platform::Ui::RectTransform>().Stretch();
        container = Platform::Di::Container::Create();
        container->Bind<Facebook::IFacebookController>().FromInstance(facebook);
        container->Bind<IGetSocialController>().FromInstance(getSocial);
        container->Bind<OnlinePlay::IOnlinePlayController>().FromInstance(server);
        container->Bind<Tarnwick::Time::ITimeController>().FromInstance(time);
        container->Bind<Networking::NetworkAggregate>().FromInstance(network);
        container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(screens);
        // The popup controller is a component that belongs to its game object, so the container
        // gets a pointer that does not own it; an owning one would delete it twice.
        container->Bind<Quillmoor::UI::UIController>().FromInstance(Platform::Di::NonOwning(popups));
        container->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
        container->Bind<SocialModel>().FromInstance(model);
        // The friends controller is built by the container from the bindings above, as a single
        // instance. It therefore keeps its list across closing and reopening the window within a
        // test.
        container->BindInterfacesTo<FriendsController>().AsSingle();
        container->ResolveRoots();
        // Needs the bindings to be complete, because the popup controller is handed the container
        // here.
        popups->Setup(*container);
        window = &FriendsWindowView::Build(parent->GetTransform());
        // Starts hidden, so that it is the popup call in Show that brings it up.
        window->GetGameObject().SetActive(false);
    }
    void TearDown() override {
        // Lets every waiting flow end before the window goes.
        for (auto& [id, picture] : facebook->pictures) {
            // Uses the Try form because a test may have answered some pictures already; a second
            // plain completion would be an error.
            picture.TrySetResult({});
        }
        screens->CloseAll();
        // Gives the flows just released some frames to run out while the container and the window
        // still exist.
        RunFrames(3);
        container.reset();
        ScreenFixture::TearDown();
    }

    // Returns the task of the popup, which stays open as long as the window does. The 30 frames
    // leave time for the window to open and for the fakes' answers to reach the rows.
    Platform::Async::Task<> Show() {
        auto shown = popups->ShowPopupTask(FriendsWindowView::PopupName);
        RunFrames(30);
        return shown;
    }
    // Clicks through the button's UI path and then runs frames until the popup's task ends, so the
    // next Show starts from a closed window.
    void Close(const Platform::Async::Task<>& shown) {
        ClickPath(Platform::Ui::UiPath::Of(window->CloseButton->GetGameObject()));
        RunUntil([&] { return shown.IsCompleted(); });
    }
    struct Row {
        std::string name;
        std::string level;
        Platform::Ui::SpritePtr picture;
    };
    // Reads the rows from the live hierarchy, in child order, which is the order on screen. Each
    // child must carry a FriendView, as the pointer is used without a check.
    [[nodiscard]] std::vector<Row> Rows() const {
        std::vector<Row> rows;
        auto& parent = *window->FriendViewParent;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto* view = parent.GetChild(i)->GetGameObject().GetComponent<FriendView>();
            rows.push_back({view->NameTextComponent->GetText(), view->LevelTextComponent->GetText(),
                            view->AvatarImageComponent->GetSprite()});
        }
        return rows;
    }
    // Joins name and level, so one comparison covers content and order: Copse at level 7 reads
    // "Copse 7".
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : Rows()) {
            names.push_back(row.name + " " + row.level);
        }
        return names;
    }
    [[nodiscard]] bool LoginShown() const {
        return window->FacebookLoginButton->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<Testing::FakeFacebook> facebook = std::make_shared<Testing::FakeFacebook>();
    std::shared_ptr<Testing::FriendsGetSocial> getSocial = std::make_shared<Testing::FriendsGetSocial>();
    std::shared_ptr<Testing::ProfilesServer> server = std::make_shared<Testing::ProfilesServer>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Testing::SwitchedNetwork> network = std::make_shared<Testing::SwitchedNetwork>();
    std::shared_ptr<Testing::RecordingScreens> screens = std::make_shared<Testing::RecordingScreens>();
    std::shared_ptr<SocialModel> model = std::make_shared<SocialModel>();
    std::shared_ptr<Platform::Di::Container> container;
    Quillmoor::UI::UIController* popups = nullptr;
    FriendsWindowView* window = nullptr;
};

TEST_F(FriendsWindowTest, FriendsAreListedHighestLevelFirstWithTheirTownsAsWritten) {
    // p3 and p4 share level 7, so the expected list also fixes the order of a tie: Copse stays
    // ahead of Dale.
    for (const auto& [id, town, level] : std::vector<std::tuple<std::string, std::string, int>>{
             {"p1", "Ashford", 3}, {"p2", "<b>Bold</b>", 12}, {"p3", "Copse", 7}, {"p4", "Dale", 7}}) {
        getSocial->AddFriend("s-" + id, id);
        server->Add(id, town, level);
    }
    auto shown = Show();
    EXPECT_EQ(Names(), (std::vector<std::string>{"<b>Bold</b> 12", "Copse 7", "Dale 7", "Ashford 3"}));
    // Town names are written by players, so markup such as <b> must appear as typed; with rich
    // text on, the tags would be interpreted instead.
    EXPECT_FALSE(window->FriendViewParent->GetChild(0)
                     ->GetGameObject()
                     .GetComponent<FriendView>()
                     ->NameTextComponent->SupportRichText());
    EXPECT_FALSE(window->NoFriendsText->ActiveSelf());
    EXPECT_TRUE(LoginShown());
    // Opening the window asks for one referral refresh.
    EXPECT_EQ(getSocial->updates, 1);
}

TEST_F(FriendsWindowTest, WithoutFriendsTheTextShowsAndTheListStays) {
    facebook->loggedIn = true;
    auto shown = Show();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(window->NoFriendsText->ActiveSelf());
    // Both the text and the empty scroll area are active at the same time; one does not replace
    // the other.
    EXPECT_TRUE(window->ContentScrollRect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(LoginShown());
}

TEST_F(FriendsWindowTest, APictureIsAskedOncePerFriendAndALateOneWaitsInTheCache) {
    facebook->loggedIn = true;
    facebook->friendIds = {"fb-2"};
    server->Add("p2", "Harbourside", 12, "fb-2");
    auto first = Show();
    ASSERT_EQ(facebook->pictures.size(), 1u);
    Close(first);
    // A newer refresh has replaced the row the picture was asked for.
    time->Advance(Platform::TimeSpan::FromSeconds(61));
    auto second = Show();
    // The first request is still unanswered, so there was nothing in the cache and the picture is
    // asked for again.
    ASSERT_EQ(facebook->pictures.size(), 2u);
    const auto picture = Platform::Ui::Sprite::Create("Icons/Heart");
    // Answers the request of the first opening, whose row no longer exists.
    facebook->pictures[0].second.TrySetResult(Tarnwick::Common::Option<Platform::Ui::SpritePtr>(picture));
    RunFrames(2);
    ASSERT_EQ(Rows().size(), 1u);
    // The current row waits for its own request, so the late picture must not appear in it.
    EXPECT_NE(Rows()[0].picture, picture);
    Close(second);
    auto third = Show();
    // No third request: the late answer had been stored, and the new row takes its picture from
    // there.
    EXPECT_EQ(facebook->pictures.size(), 2u);
    EXPECT_EQ(Rows()[0].picture, picture);
}

TEST_F(FriendsWindowTest, LoggingInWithoutANetworkClosesTheWindowAndShowsTheFailure) {
    network->connected = false;
    auto shown = Show();
    ClickPath(Platform::Ui::UiPath::Of(window->FacebookLoginButton->GetGameObject()));
    RunFrames(3);
    // The window gives way to the failure screen, and the log-in flow is never started.
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(facebook->logInFlows, 0);
}

TEST_F(FriendsWindowTest, LoggingInRunsTheConnectFlowThenListsTheSocialNetworksFriends) {
    facebook->friendIds = {"fb-2"};
    server->Add("p2", "Harbourside", 12, "fb-2");
    auto shown = Show();
    EXPECT_TRUE(Rows().empty());
    // The empty list from the first opening would otherwise still count as current, and logging in
    // would show no friends.
    time->Advance(Platform::TimeSpan::FromSeconds(61));
    ClickPath(Platform::Ui::UiPath::Of(window->FacebookLoginButton->GetGameObject()));
    RunFrames(3);
    EXPECT_EQ(facebook->logInFlows, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"Harbourside 12"});
    // The window stays open through the log-in; the rows are refreshed and the button goes away.
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social::UI
