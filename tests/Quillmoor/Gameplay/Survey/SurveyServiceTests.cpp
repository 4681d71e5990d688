/*
 * Tests how the survey service asks for a player's status and reads the answer, over real HTTP to
 * the loopback service. Each test scripts an answer, starts a request and runs frames until its
 * task is complete, since the request travels on a worker thread. The outcome is then read from
 * the task, either as an optional status or as the exception that ended it. Two tests build the
 * request object themselves to look at its header and its time limit.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Engine/WebRequest.h"
#include "Quillmoor/Gameplay/Survey/GetAssessmentResponseStatusRequest.h"
#include "Quillmoor/Gameplay/Survey/SurveyService.h"
#include "SurveyFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

using Data = GetAssessmentResponseStatusRequest::Response::Data;
using Status = Tarnwick::Common::Option<Data>;

class SurveyServiceTest : public Testing::SurveyFixture {
protected:
    // The service is resolved only after MakeInstalled(), which sets the environment that its
    // binding depends on.
    void SetUp() override {
        SurveyFixture::SetUp();
        MakeInstalled();
        surveyService = container->Resolve<SurveyService>();
    }

    // The status as the service yields it; fails the test when the request fails.
    Status Ask() {
        // Result() throws again what the request failed with, and an exception that leaves the
        // test body fails the test.
        auto task = surveyService->GetAssessmentResponseStatus();
        RunUntilWithWorkers([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // The failure the request ends with.
    std::string AskFailing() {
        // Works like Ask() but expects the exception. A request that succeeds is reported as a
        // failure and gives an empty text.
        auto task = surveyService->GetAssessmentResponseStatus();
        RunUntilWithWorkers([&] { return task.IsCompleted(); });
        try {
            (void)task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        ADD_FAILURE() << "the request succeeded";
        return {};
    }

    std::shared_ptr<SurveyService> surveyService;
};

TEST_F(SurveyServiceTest, AsksForThePlayersStatusWithTheEncipheredIdAndTheKeyAsBearer) {
    service->Answer(Testing::kCompleted);
    const Status status = Ask();
    ASSERT_TRUE(status.HasValue());
    EXPECT_TRUE(status.GetOrElse({}).completed);
    EXPECT_EQ(status.GetOrElse({}).completed_at, 1700000000);

    const auto requests = service->Requests();
    // Exactly one, so a single question causes neither a retry nor a second call.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    const std::string id = surveyService->GetEncryptedPlayerId();
    EXPECT_EQ(requests[0].target, "/v1/assessment/user/status?id=" + id);
    EXPECT_EQ(requests[0].authorization, std::string("Bearer ") + Testing::kApiKey);
    // The id is the player's, enciphered: digits only, not the id itself.
    EXPECT_EQ(id, surveyService->EncryptPlayerId("player-1"));
    // Enciphering an empty id must give something else, which shows that the player's id really
    // enters the result.
    EXPECT_NE(id, surveyService->EncryptPlayerId(""));
}

TEST_F(SurveyServiceTest, TheRequestCarriesOneHeaderAndTheTimeOut) {
    // Nothing is sent here, so plain made-up values do. The address has no trailing slash, as the
    // path brings its own.
    const auto request = GetAssessmentResponseStatusRequest::Create("http://service", "key", "123");
    ASSERT_NE(request->Request(), nullptr);
    EXPECT_EQ(request->Request()->Url(), "http://service/v1/assessment/user/status?id=123");
    ASSERT_EQ(request->Request()->RequestHeaders().size(), 1u);
    EXPECT_EQ(request->Request()->RequestHeaders()[0].first, "Authorization");
    EXPECT_EQ(request->Request()->RequestHeaders()[0].second, "Bearer key");
    // Ten seconds, given in milliseconds.
    EXPECT_EQ(request->Request()->TimeoutMs(), 10000);
    request->Dispose();
    // Disposing drops the web request, so Request() must not be used without a check afterwards.
    EXPECT_EQ(request->Request(), nullptr);
}

// Data that is missing and data that is null both give an empty status. An empty object gives a
// status with `completed` false, and unknown members are skipped even when they are nested.
TEST_F(SurveyServiceTest, AnswersWithoutDataOrWithUnknownMembersReadAsTheirKnownPart) {
    struct Case {
        const char* body;
        bool hasData;
        bool completed;
    };
    const Case cases[] = {
        {R"({"code":200,"message":"no such user"})", false, false},
        {R"({"code":200,"data":null})", false, false},
        {R"({"data":{}})", true, false},
        {R"({"code":200,"extra":[1,{"a":2}],"data":{"completed":true,"score":9,"completed_at":5},"message":"ok"})",
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        service->Answer(c.body);
        const Status status = Ask();
        EXPECT_EQ(status.HasValue(), c.hasData);
        // HasValue() is asked first, so an empty status counts as not completed and is compared
        // with false.
        EXPECT_EQ(status.HasValue() && status.GetOrElse({}).completed, c.completed);
    }
}

TEST_F(SurveyServiceTest, AnHttpErrorABodyThatIsNotTheAnswerAndAClosedPortFail) {
    service->Answer(R"({"code":401})", 401);
    EXPECT_NE(AskFailing().find("HTTP 401"), std::string::npos);
    // Answer() sets the status back to 200 here, so the unreadable body alone must cause the
    // failure.
    service->Answer("<html>busy</html>");
    EXPECT_NE(AskFailing().find("does not read"), std::string::npos);
    // Valid JSON of the right shape, but with a text where a boolean belongs. It must fail and not
    // be read as true or false.
    service->Answer(R"({"data":{"completed":"yes"}})");
    EXPECT_NE(AskFailing().find("does not read"), std::string::npos);
    // The key never shows in an error.
    EXPECT_EQ(AskFailing().find(Testing::kApiKey), std::string::npos);
}

TEST_F(SurveyServiceTest, ASilentServiceEndsTheRequestAtItsTimeOut) {
    service->Hold(true);
    // Built by hand to get a limit of 200 ms in place of the usual ten seconds. The limits are
    // nested: 200 ms for the request, 4000 ms for the test and 5 s for the hold, so only the
    // request's own time-out can end it in time.
    auto web = Platform::Engine::WebRequest::Get(host.BaseUrl() + "/v1/assessment/user/status?id=1");
    web.SetTimeoutMs(200);
    GetAssessmentResponseStatusRequest request(web);
    auto sent = request.Send();
    RunUntilWithWorkers([&] { return sent.IsCompleted(); }, 4000);
    EXPECT_THROW((void)sent.Result(), std::runtime_error);
    // Frees the handler that is still waiting for the hold to end.
    service->Hold(false);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
