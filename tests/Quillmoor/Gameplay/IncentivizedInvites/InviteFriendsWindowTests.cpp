/*
 * Runs the invite friends window against a fake invite service and a real loopback HTTP server
 * that supplies the channel icons. A test adds its channels first and then calls Show, which
 * returns only after the loading indicator has gone, so the assertions read a finished list. Rows
 * are found through the window's content object, and taps go through the UI paths of the real
 * buttons. The server counts requests, which lets a test tell a download from an icon that was
 * kept.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "InviteScreensFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsPlatformPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsWindowPresenter.h"
#include "Support/LoopbackServer.h"
#include "server/IRequestHandler.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

// A 1 x 1 PNG.
const std::vector<unsigned char> kPngBytes = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
    0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
// The range constructor keeps the zero bytes of the picture, where building from a C string would
// stop at the first one. It must stay below kPngBytes, since globals in one source file are
// initialised in the order they are defined.
const std::string kPng(kPngBytes.begin(), kPngBytes.end());

// Serves "/ok.png"; anything else is not there. Counts what was asked.
class Icons final : public ::Quillmoor::Server::IRequestHandler {
public:
    ::Quillmoor::Server::ResponseMessage Handle(const ::Quillmoor::Server::RequestMessage& request) override {
        // Counted before the path is looked at, so a request answered with 404 counts as well.
        ++requests;
        ::Quillmoor::Server::ResponseMessage response;
        if (request.Target == "/ok.png") {
            response.Body = kPng;
            response.ContentType = "image/png";
        } else {
            response.Status = 404;
        }
        return response;
    }
    // Atomic so that the test can read the count while requests are handled on another thread.
    std::atomic<int> requests = 0;
};

class InviteFriendsWindowTest : public Testing::InviteScreensFixture {
protected:
    // Make has to run before the window is shown, because it hands the container to the popup
    // controller. The window's object carries PopupName, the name Show later asks for, and starts
    // inactive so that only a showing activates it.
    void SetUp() override {
        InviteScreensFixture::SetUp();
        Make();
        auto* root = Platform::Engine::GameObject::Create(InviteFriendsWindowPresenter::PopupName,
                                                          &popupParent->GetTransform());
        InviteFriendsWindowPresenter::Build(*root);
        root->SetActive(false);
        window = root->GetComponent<InviteFriendsWindowPresenter>();
    }

    // Call this before Show: the window asks for the list while it is being shown. The display
    // name is derived from the id, so "email" becomes "Name of email".
    void Channel(const std::string& id, const std::string& iconUrl) {
        getSocial->channels.push_back(std::make_shared<Testing::FakeChannel>(id, "Name of " + id, iconUrl));
    }
    // Shows the window and waits until its list is built and its taps are on.
    Platform::Async::Task<> Show() {
        // The task finishes when the window closes, not when it appears, so callers keep it to
        // watch for the closing.
        auto shown = popups->ShowPopupTask(InviteFriendsWindowPresenter::PopupName);
        // Icon downloads run on worker threads in real time, so counting frames alone would not be
        // enough here.
        RunUntilWithWorkers([&] { return !window->LoadingIndicator->ActiveSelf(); });
        RunFrames(30);
        return shown;
    }
    // Child order is display order, so comparing this list checks both which rows exist and how
    // they are sorted.
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        auto& content = *window->Content;
        for (int i = 0; i < content.ChildCount(); ++i) {
            names.push_back(content.GetChild(i)->GetGameObject().Name());
        }
        return names;
    }
    // The index must be below the number of rows, as the child and its component are dereferenced
    // unchecked.
    [[nodiscard]] InviteFriendsPlatformPresenter& Row(int index) const {
        return *window->Content->GetChild(index)
                    ->GetGameObject()
                    .GetComponent<InviteFriendsPlatformPresenter>();
    }

    // Declared before `host`, whose initialiser uses it; members are initialised in declaration
    // order.
    std::shared_ptr<Icons> icons = std::make_shared<Icons>();
    Platform::Testing::LoopbackServer host{icons};
    InviteFriendsWindowPresenter* window = nullptr;
};

TEST_F(InviteFriendsWindowTest, ListsTheChannelsInOrderWithTheirIconsWhereTheyCanBeHad) {
    Channel("email", host.BaseUrl() + "/ok.png");
    // The row itself must still appear; only its icon is left out, with a warning in place of a
    // request. That is why three channels lead to two requests.
    Channel("ftp", "ftp://127.0.0.1/ok.png");
    Channel("missing", host.BaseUrl() + "/missing.png");
    auto shown = Show();
    // An assertion that stops the test, because Row below indexes into this list.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Channel_email", "Channel_ftp", "Channel_missing"}));
    EXPECT_EQ(Row(0).Name->GetText(), "Name of email");
    ASSERT_NE(Row(0).Icon->GetSprite(), nullptr);
    EXPECT_EQ(Row(0).Icon->GetSprite()->Size(), Platform::Engine::Vector2(1, 1));
    EXPECT_EQ(Row(1).Icon->GetSprite(), nullptr);
    EXPECT_EQ(Row(2).Icon->GetSprite(), nullptr);
    // Only web addresses are fetched.
    EXPECT_EQ(icons->requests, 2);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "is not a web address"), 1);
    // The failed download is reported with the request's own error text.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "404"), 1);
}

// Two channels shown twice give two channel requests but two icon requests in all, not four.
TEST_F(InviteFriendsWindowTest, EachShowingAsksForTheChannelsButAnIconOnlyOnce) {
    Channel("email", host.BaseUrl() + "/ok.png");
    Channel("missing", host.BaseUrl() + "/missing.png");
    auto first = Show();
    ClickPath(Platform::Ui::UiPath::Of(window->CloseButton->GetGameObject()));
    // The first showing has to be over before the second starts, otherwise the second would not be
    // a fresh one.
    RunUntil([&] { return first.IsCompleted(); });
    auto second = Show();
    EXPECT_EQ(getSocial->channelRequests, 2);
    // A failed one is not asked again either.
    EXPECT_EQ(icons->requests, 2);
    // Two rows, not four: the second showing replaces the earlier rows instead of adding to them.
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_NE(Row(0).Icon->GetSprite(), nullptr);
}

// Show itself relies on the indicator going away; if it stayed on for an empty list, the wait
// would record a failure after its time limit.
TEST_F(InviteFriendsWindowTest, WithoutChannelsTheListStaysEmptyAndTheIndicatorGoes) {
    auto shown = Show();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(window->LoadingIndicator->ActiveSelf());
    EXPECT_EQ(getSocial->channelRequests, 1);
}

TEST_F(InviteFriendsWindowTest, ATapSendsTheInviteOnThatChannel) {
    Channel("messages", "");
    Channel("email", "");
    auto shown = Show();
    // The second row is tapped so that an invite sent on the first channel by mistake would be
    // noticed.
    ClickPath(Platform::Ui::UiPath::Of(Row(1).GetGameObject()));
    RunFrames(3);
    EXPECT_EQ(getSocial->sent, (std::vector<std::string>{"email"}));
    // Sending leaves the window open, so its task is still running.
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(InviteFriendsWindowTest, CloseButtonBackgroundAndBackButtonAllClose) {
    struct Case {
        std::string how;
        std::function<void()> act;
    };
    // The lambdas capture by reference and look up the button only when they run. Each pass
    // reopens the same window, so a way of closing that left it in a bad state would also upset
    // the next case.
    const std::vector<Case> cases = {
        {"close button", [&] { ClickPath(Platform::Ui::UiPath::Of(window->CloseButton->GetGameObject())); }},
        {"background", [&] { Tap(Platform::Engine::Vector2(40, 40)); }},
        {"back button", [&] { backKey->pressed.Invoke(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto shown = Show();
        // Makes sure the window was open, so that finding it inactive below proves a closing.
        ASSERT_TRUE(window->GetGameObject().ActiveSelf());
        c.act();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
