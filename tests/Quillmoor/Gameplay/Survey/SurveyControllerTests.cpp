/*
 * Follows a survey from its start through completion to the claimed reward, with a scripted
 * service and a save document the tests can inspect. Completion can arrive in three ways: a
 * service answer, a redeem link or a direct call. In each case the state must move to completed
 * once, store one pending reward and fire one signal. The fixture collects those signals and the
 * opened links. Service checks run partly on workers, so tests pump frames until a task or request
 * count is reached before they assert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/Gameplay/Survey/Encrypter.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "SurveyFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

using Platform::Engine::LogType;

// Hex text of the bytes.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        // The high four bits come first, so the byte 47 is written as "2f".
        text += digits[byte >> 4U];
        text += digits[byte & 15U];
    }
    return text;
}

class SurveyControllerTest : public Testing::SurveyFixture {
protected:
    // The base fixture comes first because it provides the save and the bus used here. The balance
    // of 100 gems is stored before the survey is installed, and gives the claim test a known
    // starting point.
    void SetUp() override {
        SurveyFixture::SetUp();
        auto general = std::make_shared<GameSave::GeneralSave>();
        general->SetGems(100);
        save->Document().SetGeneralSave(general);
        MakeInstalled();
        completions = bus->Subscribe<Signals::SurveyCompleted>(
            [this](const Signals::SurveyCompleted& completed) { heard.push_back(completed.Reward); });
        opened = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
            [this](const std::string& url) { urls.push_back(url); });
    }

    [[nodiscard]] int Gems() const {
        // Stays at -1 if there is no general save, so a missing section cannot be mistaken for a
        // balance of zero.
        int gems = -1;
        for (const auto& general : save->Document().GeneralSave()) {
            gems = general->Gems();
        }
        return gems;
    }
    // Runs one status check to its end. A failed task also counts as completed and its error is
    // not looked at here, so a test that cares about failure has to hold the task itself.
    void Check() {
        auto task = controller->CheckInProgressSurveysStatus();
        RunUntilWithWorkers([&] { return task.IsCompleted(); });
    }
    // A redeem token as the service would make it for this enciphered id.
    [[nodiscard]] std::string TokenFor(const std::string& encipheredId) const {
        // The id passed in is already enciphered text. It is enciphered a second time with the
        // same key and written as hex, which is the form the controller must undo before
        // comparing.
        const std::string key = Testing::kCipherKey;
        return Hex(Encrypter().Encrypt({encipheredId.begin(), encipheredId.end()}, {key.begin(), key.end()}));
    }

    std::vector<std::shared_ptr<const SurveyRewardModel>> heard;
    std::vector<std::string> urls;
    // Declared after the two lists that the handlers write to. Members are destroyed in reverse
    // order, so the subscriptions go before the lists do.
    Platform::Subscription completions;
    Platform::Subscription opened;
};

TEST_F(SurveyControllerTest, StartingMarksTheSurveyInProgressAndOpensTheLinkEachTime) {
    controller->StartSurvey();
    EXPECT_EQ(State(), SurveyState::InProgress);
    const std::string link = std::string(Testing::kSurveyBase) +
                             "TarnwickQuillmoor?playerid=" + controller->GetEncryptedPlayerId();
    // Comparing the whole list also shows that the link was opened only once. Starting again below
    // opens it a second time but leaves the state alone.
    EXPECT_EQ(urls, std::vector<std::string>{link});
    EXPECT_EQ(controller->GenerateSurveyURL(), link);
    controller->StartSurvey();
    EXPECT_EQ(State(), SurveyState::InProgress);
    EXPECT_EQ(urls.size(), 2u);
}

TEST_F(SurveyControllerTest, ACompletedAnswerWhileInProgressEarnsOneRewardAndTellsOfIt) {
    Seed(SurveyState::InProgress);
    service->Answer(Testing::kCompleted);
    Check();
    EXPECT_EQ(State(), SurveyState::Completed);
    const auto record = Record();
    ASSERT_EQ(record->PendingRewards().size(), 1u);
    EXPECT_EQ(record->PendingRewards()[0]->Identifier, "TarnwickQuillmoor");
    EXPECT_EQ(record->PendingRewards()[0]->Gems, 25);
    ASSERT_EQ(heard.size(), 1u);
    // The signal carries the saved reward itself.
    EXPECT_EQ(heard[0].get(), record->PendingRewards()[0].get());
}

TEST_F(SurveyControllerTest, TwoOverlappingChecksThatBothHearCompletedEarnOneReward) {
    Seed(SurveyState::InProgress);
    service->Answer(Testing::kCompleted);
    // Answers are held until both requests are out, so both checks have begun while the survey is
    // still in progress. Whichever finishes second must find it completed and add nothing.
    service->Hold(true);
    auto first = controller->CheckInProgressSurveysStatus();
    auto second = controller->CheckInProgressSurveysStatus();
    RunUntilWithWorkers([&] { return service->Requests().size() == 2; });
    service->Hold(false);
    RunUntilWithWorkers([&] { return first.IsCompleted() && second.IsCompleted(); });
    EXPECT_EQ(Record()->PendingRewards().size(), 1u);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SurveyControllerTest, StartAndResumeAskOnlyAboutASurveyInProgress) {
    struct Case {
        const char* name;
        bool record;
        SurveyState state;
        std::size_t requests;
    };
    const Case cases[] = {
        {"no record", false, SurveyState::NotStarted, 0},
        {"not started", true, SurveyState::NotStarted, 0},
        {"completed", true, SurveyState::Completed, 0},
        {"in progress", true, SurveyState::InProgress, 2},
    };
    // The request list grows across all rows, so each row is measured against the count at its
    // start.
    std::size_t before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.record) {
            Seed(c.state);
        } else {
            save->Document().SetSurveySave({});
        }
        bus->Fire(PlayerLoop::Signals::OnApplicationStartSignal{});
        bus->Fire(PlayerLoop::Signals::OnResume{});
        // Gives an unwanted request a few frames to appear, since a count of zero read straight
        // away would prove little. The row that does expect requests waits for both, one for the
        // start signal and one for the resume signal.
        RunFrames(5);
        if (c.requests > 0) {
            RunUntilWithWorkers([&] { return service->Requests().size() == before + c.requests; });
        }
        EXPECT_EQ(service->Requests().size(), before + c.requests);
        before = service->Requests().size();
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(SurveyControllerTest, AFailedOrIncompleteAnswerLeavesTheSurveyInProgress) {
    const char* answers[] = {R"({"code":200})", R"({"data":{"completed":false}})", "not json"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        Seed(SurveyState::InProgress);
        service->Answer(answer);
        Check();
        EXPECT_EQ(State(), SurveyState::InProgress);
    }
    // The body says completed but the status is 500, so the status must win: the task faults and
    // the survey stays open.
    service->Answer(Testing::kCompleted, 500);
    auto failed = controller->CheckInProgressSurveysStatus();
    RunUntilWithWorkers([&] { return failed.IsCompleted(); });
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(State(), SurveyState::InProgress);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SurveyControllerTest, AValidRedeemTokenCompletesAndABadOneIsLogged) {
    Seed(SurveyState::InProgress);
    const std::string valid = TokenFor(controller->GetEncryptedPlayerId());
    // Each token fails at a different step: an odd length, a character that is not hex, a
    // well-formed token for another id, and 30 hex digits, which are 15 bytes and less than one
    // block.
    const std::string bad[] = {"abc", "0G" + valid.substr(2), TokenFor("someone else"), valid.substr(0, 30)};
    for (const auto& token : bad) {
        SCOPED_TRACE(token);
        EXPECT_FALSE(controller->IsValidSurveyCompletion(token));
        bus->Fire(DeepLinking::DeepLinks::SurveyRedeem(token));
        EXPECT_EQ(State(), SurveyState::InProgress);
    }
    // Four bad tokens were each checked and then sent as a link, yet there are four log entries,
    // so each token is logged once and not twice.
    EXPECT_EQ(Logs().Count(LogType::Exception, "Invalid survey completion"), 4);
    EXPECT_TRUE(controller->IsValidSurveyCompletion(valid));
    bus->Fire(DeepLinking::DeepLinks::SurveyRedeem(valid));
    EXPECT_EQ(State(), SurveyState::Completed);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SurveyControllerTest, ARedeemLinkWhenNotInProgressIsIgnoredWithoutALog) {
    for (const auto state : {SurveyState::NotStarted, SurveyState::Completed}) {
        Seed(state);
        // A malformed token would be logged if it were examined, so the absence of logs shows that
        // the state is tested first. The valid token after it must not complete the survey either.
        bus->Fire(DeepLinking::DeepLinks::SurveyRedeem("abc"));
        bus->Fire(DeepLinking::DeepLinks::SurveyRedeem(TokenFor(controller->GetEncryptedPlayerId())));
        EXPECT_EQ(State(), state);
    }
    EXPECT_EQ(Logs().Count(LogType::Exception), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SurveyControllerTest, AClaimPaysOnceAndASecondClaimOfTheSameIdLogsAndPaysNothing) {
    Seed(SurveyState::InProgress);
    service->Answer(Testing::kCompleted);
    Check();
    controller->ClaimReward("TarnwickQuillmoor");
    // The starting 100 plus the reward of 25. The reward also moves from the pending list to the
    // claimed one, which is why the second claim no longer finds it.
    EXPECT_EQ(Gems(), 125);
    EXPECT_TRUE(Record()->PendingRewards().empty());
    EXPECT_EQ(Record()->ClaimedRewards().size(), 1u);
    controller->ClaimReward("TarnwickQuillmoor");
    EXPECT_EQ(Gems(), 125);
    EXPECT_EQ(Logs().Count(LogType::Exception,
                           "Reward with given id 'TarnwickQuillmoor' doesn't exist in pending rewards"),
              1);
}

TEST_F(SurveyControllerTest, ACompletionTheSaveRefusesEarnsNothingAndOffersNothing) {
    Seed(SurveyState::InProgress);
    // The save turns down the change, so no signal may go out: listeners would otherwise offer a
    // reward that was never stored.
    save->refuse = true;
    controller->CompleteSurvey();
    save->refuse = false;
    EXPECT_EQ(State(), SurveyState::InProgress);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SurveyControllerTest, TheAdvertisementCountReachesItsLimitAtThree) {
    const auto aggregate = container->Resolve<SurveyAggregate>();
    EXPECT_FALSE(aggregate->HasExceededAdvertisementDisplayCount());
    EXPECT_FALSE(aggregate->HasStartedSurvey());
    for (int count = 1; count <= 3; ++count) {
        controller->IncrementAdvertisementDisplayCount();
        EXPECT_EQ(Record()->AdvertisementDisplayCount(), count);
        // The limit counts as exceeded on reaching 3, not on passing it: counts 1 and 2 give false
        // and 3 gives true.
        EXPECT_EQ(aggregate->HasExceededAdvertisementDisplayCount(), count >= 3) << count;
    }
    // Counting does not start the survey.
    EXPECT_FALSE(aggregate->HasStartedSurvey());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
