/*
 * Shows the two Facebook screens on the test canvas and answers them by click, tap or back key, as
 * a player would. The connect screen must give one result through its handle and then disappear;
 * the success screen must ignore everything except its continue button. Objects are found by path,
 * so the tests depend on the names inside the screen templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Facebook::UI {
namespace {

constexpr const char* kConnect = "FacebookConnectUIRoot(Clone)";
constexpr const char* kSuccess = "FacebookConnectSuccessUIRoot(Clone)";

std::string At(const char* root, const char* path) {
    return std::string(root) + "/" + path;
}

// A missing object counts as not shown, and so does one whose parent is inactive.
bool Shown(const std::string& path) {
    const auto* object = Platform::Ui::UiPath::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

class FacebookScreensTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Both templates have to be registered before a test calls Show, since the screens are
        // created from them.
        FacebookConnectUIRoot::RegisterTemplate();
        FacebookConnectSuccessUIRoot::RegisterTemplate();
    }

    // Shows the connect screen, runs the given action and returns the result. It waits for the
    // result first and then for the handle's completion, so callers can expect the screen to be
    // gone when it returns.
    FacebookConnectUIResultRef Answer(const std::function<void()>& act) {
        const auto handle = Show<FacebookConnectUIRoot>(std::make_shared<FacebookConnectUIHandle>());
        RunFrames(30);
        act();
        const auto result = handle->OnResult();
        RunUntil([&] { return result.IsCompleted(); });
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        return result.Result();
    }
};

TEST_F(FacebookScreensTest, TheBackgroundTheCloseButtonAndBackAnswerCloseAndConnectAnswersConnect) {
    const struct {
        const char* what;
        std::function<void()> act;
        const FacebookConnectUIResult* expected;
    } cases[] = {
        {"connect", [&] { ClickPath(At(kConnect, "Content/ConnectButton")); },
         &FacebookConnectUIResult::Connect},
        {"close", [&] { ClickPath(At(kConnect, "Content/CloseButton")); }, &FacebookConnectUIResult::Close},
        {"background", [&] { Tap(Platform::Engine::Vector2(60, 60)); }, &FacebookConnectUIResult::Close},
        {"back", [&] { backKey->pressed.Invoke(); }, &FacebookConnectUIResult::Close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Results are compared by address: the expected values point at the shared Connect and
        // Close objects, so an equal copy would not pass.
        EXPECT_EQ(Answer(c.act), c.expected);
        EXPECT_EQ(Platform::Ui::UiPath::Find(kConnect), nullptr) << "the screen is gone";
    }
}

TEST_F(FacebookScreensTest, TheFirstAnswerWins) {
    EXPECT_EQ(Answer([&] {
                  auto* root = Platform::Ui::UiPath::Find(kConnect)->GetComponent<FacebookConnectUIRoot>();
                  // Both answers arrive with no frame between them, so the result must be fixed by
                  // the first call itself and not by the screen closing later.
                  root->SetResultToConnect();
                  root->SetResultToClose();
              }),
              &FacebookConnectUIResult::Connect);
}

TEST_F(FacebookScreensTest, TheSuccessScreenShowsExactlyOneStateAndOnlyContinueEndsIt) {
    for (const bool hasReward : {true, false}) {
        SCOPED_TRACE(hasReward ? "with reward" : "without reward");
        const auto handle =
            Show<FacebookConnectSuccessUIRoot>(std::make_shared<FacebookConnectSuccessUIHandle>(hasReward));
        RunFrames(30);
        // The two states are opposites: with a reward RewardState shows and ReloadState is hidden,
        // and without one it is the other way round.
        EXPECT_EQ(Shown(At(kSuccess, "Content/RewardState")), hasReward);
        EXPECT_EQ(Shown(At(kSuccess, "Content/ReloadState")), !hasReward);
        // Back and a background tap both close the connect screen, but here they must leave the
        // handle open. The frames that follow give a wrong close time to show up.
        backKey->pressed.Invoke();
        Tap(Platform::Engine::Vector2(60, 60));
        RunFrames(30);
        EXPECT_FALSE(handle->OnComplete().IsCompleted()) << "back and the background do nothing";
        ClickPath(At(kSuccess, "Content/ContinueButton"));
        // Waits for the screen to finish, so the next round does not start while this one is still
        // open.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Facebook::UI
