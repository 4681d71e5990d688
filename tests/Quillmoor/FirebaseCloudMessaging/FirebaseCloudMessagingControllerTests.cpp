#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"
#include "Quillmoor/FirebaseCloudMessaging/FirebaseCloudMessagingController.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {
namespace {

using Platform::Services::Firebase::FirebaseCall;
using Platform::Services::Firebase::FirebaseStandIn;
using ::testing::ElementsAre;

class CloudMessagingTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
    }
    void TearDown() override {
        controller_.reset();
        FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    template <class T>
    void Await(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            // Waits only while a worker job is outstanding, so a task that needs nothing but
            // frames isn't slowed down. With 200 frames and 20 ms a wait, a stuck task ends the
            // loop after about 4 seconds of waiting.
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        // A fatal assertion leaves only this helper, not the calling test, and it accepts a
        // faulted task because that is completed too.
        ASSERT_TRUE(task.IsCompleted());
    }

    void LoadBuildType(const std::string& buildType) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the provider is asked to read it.
        std::ofstream(ContentDir() / "build-info.json")
            << R"({"Version":"1.0","BuildType":")" << buildType << "\"}";
        Await(buildInfo_->GetAsync());
    }

    void Register() {
        const auto registered = controller_->Register({});
        Await(registered);
        ASSERT_TRUE(registered.IsCompletedSuccessfully());
        // The extra frames give work that follows the token event time to run before a test counts
        // subscriptions.
        RunFrames(3);
    }

    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfo_ =
        std::make_shared<BuildPipeline::Runtime::BuildInfoProvider>(
            std::make_shared<BuildPipeline::Runtime::BuildInfoSerializer>());
    std::unique_ptr<FirebaseCloudMessagingController> controller_ =
        std::make_unique<FirebaseCloudMessagingController>(buildInfo_);
};

TEST_F(CloudMessagingTest, HasNoTokenBeforeRegisteringAndTheDevicesTokenAfter) {
    LoadBuildType("Release");
    EXPECT_FALSE(controller_->GetToken().HasValue());
    EXPECT_FALSE(controller_->IsRegistered());

    Register();

    EXPECT_TRUE(controller_->IsRegistered());
    EXPECT_FALSE(controller_->GetToken().GetOrElse("").empty());
}

TEST_F(CloudMessagingTest, SubscribesTheBuildTypesTopicInInvariantLowerCaseAtEveryTokenEvent) {
    LoadBuildType("QA-Internal");

    Register();
    // "QA-Internal" is lowered and put behind the android prefix, which gives
    // "/topics/android-qa-internal".
    EXPECT_THAT(FirebaseStandIn::SubscribedTopics(), ElementsAre("/topics/android-qa-internal"));
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::MessagingSubscribe), 1);
    FirebaseStandIn::RaiseMessagingToken("rotated");
    RunFrames(2);

    EXPECT_EQ(controller_->GetToken().GetOrElse(""), "rotated");
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::MessagingSubscribe), 2);
}

TEST_F(CloudMessagingTest, WithoutBuildInformationATokenIsKeptButNoTopicSubscribed) {
    // No build type was loaded, so there is nothing to form a topic from, yet the token must still
    // be stored.
    Register();
    FirebaseStandIn::RaiseMessagingToken("another");
    RunFrames(2);

    EXPECT_EQ(controller_->GetToken().GetOrElse(""), "another");
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::MessagingSubscribe), 0);
}

TEST_F(CloudMessagingTest, AFailingTopicSubscriptionIsNotReported) {
    LoadBuildType("QA");
    FirebaseStandIn::SetFailure(FirebaseCall::MessagingSubscribe);

    Register();

    EXPECT_TRUE(FirebaseStandIn::SubscribedTopics().empty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Error), 0);
}

TEST_F(CloudMessagingTest, AFailingTokenRequestFailsTheRegistration) {
    FirebaseStandIn::SetFailure(FirebaseCall::MessagingGetToken, "no token");

    // The Register helper would assert success, so this test starts the registration itself and
    // waits only for completion.
    const auto registered = controller_->Register({});
    Await(registered);

    EXPECT_TRUE(registered.IsFaulted());
    EXPECT_THROW(registered.Result(), Platform::Services::Firebase::FirebaseException);
    EXPECT_FALSE(controller_->GetToken().HasValue());
}

TEST_F(CloudMessagingTest, AfterDisposalTokenEventsAreNoLongerHeard) {
    Register();
    const auto token = controller_->GetToken();

    controller_->Dispose();
    FirebaseStandIn::RaiseMessagingToken("late");

    EXPECT_EQ(controller_->GetToken(), token);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
