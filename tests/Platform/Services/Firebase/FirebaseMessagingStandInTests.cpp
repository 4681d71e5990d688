#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Support/EngineFixture.h"

namespace Platform::Services::Firebase {
namespace {

using ::testing::ElementsAre;

class FirebaseMessagingStandInTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
        tokens_ = FirebaseMessaging::TokenReceived().Subscribe(
            [this](const std::string& token) { announced_.push_back(token); });
    }
    void TearDown() override {
        // The handler captures this, so it must be disposed before the fixture is destroyed; a
        // later token would otherwise be appended to a dead vector.
        tokens_.Dispose();
        FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    template <class T>
    void Await(const Platform::Async::Task<T>& task) {
        // The limit of 20 frames turns a task that never completes into a failed assertion instead
        // of a hang.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    std::vector<std::string> announced_;
    Platform::Subscription tokens_;
};

TEST_F(FirebaseMessagingStandInTest, TheFirstTokenRequestAlsoAnnouncesTheTokenOnTheNextFrame) {
    const auto first = FirebaseMessaging::GetTokenAsync();
    // The request does not raise the event before it returns; the token arrives while Await runs
    // frames.
    EXPECT_TRUE(announced_.empty());
    Await(first);
    const auto second = FirebaseMessaging::GetTokenAsync();
    Await(second);
    // Spare frames give an unwanted second announcement time to appear before the list is
    // compared.
    RunFrames(3);

    ASSERT_TRUE(first.Result().has_value());
    EXPECT_FALSE(first.Result()->empty());
    EXPECT_EQ(second.Result(), first.Result());
    // Two requests were made, but one element is expected: the second returns the known token
    // without announcing it again.
    EXPECT_THAT(announced_, ElementsAre(*first.Result()));
}

TEST_F(FirebaseMessagingStandInTest, OneTokenPerInstallationKeptInTheDataFolder) {
    const auto before = FirebaseMessaging::GetTokenAsync();
    Await(before);

    FirebaseStandIn::Reset();  // a new process on the same data folder
    const auto after = FirebaseMessaging::GetTokenAsync();
    Await(after);

    EXPECT_EQ(after.Result(), before.Result());
    EXPECT_TRUE(std::filesystem::exists(DataDir() / FirebaseMessaging::kTokenFileName));
}

TEST_F(FirebaseMessagingStandInTest, BothCallsCanFailAndAFailedRequestAnnouncesNothing) {
    FirebaseStandIn::SetFailure(FirebaseCall::MessagingGetToken, "no token today");
    FirebaseStandIn::SetFailure(FirebaseCall::MessagingSubscribe, "no topics today");

    const auto token = FirebaseMessaging::GetTokenAsync();
    const auto subscribed = FirebaseMessaging::SubscribeAsync("/topics/android-qa");
    Await(token);
    Await(subscribed);
    // An announcement could come later than the fault, so the empty list below means something
    // only after more frames.
    RunFrames(2);

    EXPECT_TRUE(token.IsFaulted());
    EXPECT_THROW((void)token.Result(), FirebaseException);
    EXPECT_TRUE(subscribed.IsFaulted());
    EXPECT_TRUE(announced_.empty());
    EXPECT_TRUE(FirebaseStandIn::SubscribedTopics().empty());
    // A call that was made to fail is still counted.
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::MessagingGetToken), 1);
}

TEST_F(FirebaseMessagingStandInTest, ListsTheTopicsSubscribedAndRaisesTokensAndMessages) {
    std::vector<std::string> messages;
    const auto subscription = FirebaseMessaging::MessageReceived().Subscribe(
        [&messages](const FirebaseMessage& message) { messages.push_back(message.MessageId); });

    const auto one = FirebaseMessaging::SubscribeAsync("/topics/android-qa");
    // The repeated topic is counted as a second call but listed once.
    const auto again = FirebaseMessaging::SubscribeAsync("/topics/android-qa");
    Await(one);
    Await(again);
    FirebaseStandIn::RaiseMessagingToken("rotated");
    FirebaseStandIn::RaiseMessage(FirebaseMessage{"m1", "sender", {{"k", "v"}}});

    EXPECT_THAT(FirebaseStandIn::SubscribedTopics(), ElementsAre("/topics/android-qa"));
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::MessagingSubscribe), 2);
    // Neither subscription announced a token of its own, and the raised one arrived without a
    // frame being run after it.
    EXPECT_THAT(announced_, ElementsAre("rotated"));
    EXPECT_THAT(messages, ElementsAre("m1"));
}

}  // namespace
}  // namespace Platform::Services::Firebase
