/*
 * Checks the gifting analytics controller from its send calls through to the name and parameters
 * of the resulting event. A table of cases holds one call for each of the four operations, with
 * the name and JSON text it must give. The calls read the fixture's controller when they run, so
 * the loop can put a fresh recorder and a controller over it in place before each case. Sent()
 * then fetches the recorded events by interface and converts them for comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Teams/Gifting/IHelpProvidedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestCancelledAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestClaimedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestSendAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsParameters.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

class TeamsGiftingAnalyticsTest : public ::testing::Test {
protected:
    // Every event handed to the dispatcher, as the provider would send it.
    std::vector<TeamsGiftingAnalyticsParameters> Sent() const {
        // The result is grouped by interface, not by the order of sending, and an event raised
        // under none of these four interfaces is left out of it.
        std::vector<TeamsGiftingAnalyticsParameters> sent;
        for (const auto& event : analytics->EventsOf<IRequestSendAnalyticsEvent>()) {
            sent.push_back(TeamsGiftingAnalyticsParameters::Of(*event));
        }
        for (const auto& event : analytics->EventsOf<IHelpProvidedAnalyticsEvent>()) {
            sent.push_back(TeamsGiftingAnalyticsParameters::Of(*event));
        }
        for (const auto& event : analytics->EventsOf<IRequestCancelledAnalyticsEvent>()) {
            sent.push_back(TeamsGiftingAnalyticsParameters::Of(*event));
        }
        for (const auto& event : analytics->EventsOf<IRequestClaimedAnalyticsEvent>()) {
            sent.push_back(TeamsGiftingAnalyticsParameters::Of(*event));
        }
        return sent;
    }

    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    // Must stay below analytics: members are initialized in declaration order, and the controller
    // is built from that pointer.
    TeamsGiftingAnalyticsController controller{analytics};
    // The asker's request, whoever reports on it.
    const TeamsGiftingHelpRequestIdentifier asker{"asker-7", 1'767'000'000};
};

TEST_F(TeamsGiftingAnalyticsTest, EachOperationSendsOneEventUnderItsNameWithItsParametersInOrder) {
    struct Case {
        std::function<void()> send;
        std::string name;
        std::string parameters;
    };
    // A fragment without braces, since the four expected objects all end with it. The time is a
    // bare JSON number, the user id a quoted string.
    const std::string id =
        R"("identifier_requester_user_id":"asker-7","identifier_request_time_value":1767000000)";
    const std::vector<Case> cases = {
        {[&] { controller.SendRequestSend("Tool3", 2, asker); }, "teams_gifting_request_send",
         R"({"item_id":"Tool3","helps_required":2,)" + id + "}"},
        {[&] { controller.SendHelpProvided(3, 3, asker); }, "teams_gifting_help_provided",
         R"({"helps_required":3,"current_helps_count":3,)" + id + "}"},
        {[&] { controller.SendRequestCancelled("Gem1", 4, 2, asker); }, "teams_gifting_request_cancelled",
         R"({"item_id":"Gem1","helps_required":4,"current_helps_count":2,)" + id + "}"},
        {[&] { controller.SendRequestClaimed("Tool2", 1, asker); }, "teams_gifting_request_claimed",
         R"({"item_id":"Tool2","helps_required":1,)" + id + "}"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new recorder starts empty, so the count of one below holds for this case alone. The
        // controller was given the old recorder and has to be rebuilt with it.
        analytics = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
        controller = TeamsGiftingAnalyticsController(analytics);
        test.send();

        ASSERT_EQ(analytics->Events().size(), 1u);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << "raised under its own event interface";
        EXPECT_EQ(sent[0].EventName, test.name);
        // Compared as text, so a changed key order fails as well as a changed value.
        EXPECT_EQ(sent[0].Parameters.dump(), test.parameters);
        for (const auto& [key, value] : sent[0].Parameters.items()) {
            EXPECT_TRUE(value.is_string() || value.is_number_integer()) << key;
        }
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
