/*
 * Sends vault events through VaultAnalyticsController into a recorder and compares what a provider
 * would receive: event name, parameter text and order. Parameters are compared as dumped JSON
 * where their order matters, and by key where just the texts of context and action are of
 * interest. The fixture's helpers read whatever recorder `analytics` points to at that moment, so
 * a test that swaps the recorder also needs a sender of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/IVaultAnalyticsEventWithGemsCount.h"
#include "Quillmoor/Vault/VaultAnalyticsController.h"
#include "Support/RecordingAnalytics.h"
#include "VaultTestSupport.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using Platform::TimeSpan;
using Platform::Json::JsonValue;

class VaultAnalyticsTest : public ::testing::Test {
protected:
    // Every event raised, each of them as an IVaultAnalyticsEvent.
    std::vector<std::shared_ptr<const IVaultAnalyticsEvent>> Sent() const {
        // EventsOf filters by type while Events() holds everything. Equal sizes therefore prove
        // that no event went out under another type, which a filtered list alone would hide.
        const auto sent = analytics->EventsOf<IVaultAnalyticsEvent>();
        EXPECT_EQ(sent.size(), analytics->Events().size())
            << "every vault event goes as IVaultAnalyticsEvent";
        return sent;
    }
    // The one event raised, as the provider sends it: {"name", "parameters"}.
    JsonValue Only() const {
        const auto sent = Sent();
        // EXPECT lets the helper run on after a wrong count, so the empty case is handled below:
        // front() of an empty vector is undefined.
        EXPECT_EQ(sent.size(), 1U);
        return sent.empty()
                   ? JsonValue()
                   : JsonValue{{"name", sent.front()->EventID()}, {"parameters", sent.front()->Parameters()}};
    }

    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    // Declared after `analytics`, because members are initialised in order of declaration and the
    // controller takes that pointer.
    VaultAnalyticsController controller{analytics};
    std::shared_ptr<const IVaultConfig> config = Testing::TestVaultConfig();
};

TEST_F(VaultAnalyticsTest, AStartCarriesTheWholeDurationAndNoGemsCount) {
    controller.SendVaultStarted(config, TimeSpan::FromHours(72));

    const JsonValue sent = Only();
    EXPECT_EQ(sent["name"], "vault_started");
    // 72 h * 3600 = 259200 s. The comparison is on text, so it also fixes the order of the keys
    // and the decimal form "259200.0".
    EXPECT_EQ(sent["parameters"].dump(), R"({"remaining_seconds":259200.0,"min_target":20,"max_target":25})");
    // A null cast shows that the start event lacks the gems interface altogether, rather than
    // reporting a count of 0.
    EXPECT_EQ(dynamic_cast<const IVaultAnalyticsEventWithGemsCount*>(Sent().front().get()), nullptr);
}

TEST_F(VaultAnalyticsTest, EachEventSendsItsParametersInOrder) {
    struct Case {
        const char* name;
        std::function<void(VaultAnalyticsController&, std::shared_ptr<const IVaultConfig>)> send;
        const char* parameters;
    };
    // These three parameters open each case's object. The trailing comma is part of the text, so a
    // case can append its own members directly. 90500 ms appear as 90.5 seconds.
    const std::string common = R"("remaining_seconds":90.5,"min_target":20,"max_target":25,)";
    const TimeSpan remaining = TimeSpan::FromMilliseconds(90500);
    // The order sent differs from the order of the arguments: SendGemsCollected(10, 3, 30) takes
    // added gems, merges and total, but the total comes first as "gems_count":30. Each lambda owns
    // its copy of the config pointer and can therefore move it on.
    const std::vector<Case> cases = {
        {"vault_collect_gems",
         [&](auto& c, auto cfg) { c.SendGemsCollected(10, 3, 30, std::move(cfg), remaining); },
         R"("gems_count":30,"added_gems_count":10,"merge_count":3)"},
        {"vault_min_target_reached",
         [&](auto& c, auto cfg) { c.SendMinTargetReached(20, std::move(cfg), remaining); },
         R"("gems_count":20)"},
        {"vault_max_target_reached",
         [&](auto& c, auto cfg) { c.SendMaxTargetReached(25, std::move(cfg), remaining); },
         R"("gems_count":25)"},
        {"vault_ui_action",
         [&](auto& c, auto cfg) {
             c.SendUIAction(VaultAnalyticsUIContext::MapBadge, VaultAnalyticsUIAction::Open, 12,
                            std::move(cfg), remaining);
         },
         R"("gems_count":12,"context":"map_badge","action":"open")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case keeps the count at one event; a shared one would still
        // hold those of earlier cases.
        auto recording = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
        VaultAnalyticsController sender(recording);
        c.send(sender, config);

        const auto sent = recording->EventsOf<IVaultAnalyticsEvent>();
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent.front()->EventID(), c.name);
        EXPECT_EQ(sent.front()->Parameters().dump(), "{" + common + c.parameters + "}");
        // Shared pointers compare by address, so the event has to hold this very config, not an
        // equal copy.
        EXPECT_EQ(sent.front()->VaultConfig(), config);
        EXPECT_EQ(sent.front()->RemainingTime(), remaining);
    }
}

TEST_F(VaultAnalyticsTest, ContextAndActionTextsFollowTheirTablesAndOtherValuesAreUndefined) {
    struct Case {
        VaultAnalyticsUIContext context;
        VaultAnalyticsUIAction action;
        const char* contextText;
        const char* actionText;
    };
    // The two texts are looked up independently: an undefined context still goes out with "open",
    // and an undefined action with "fly_badge". The cast numbers 7 and 9 stand for values that
    // have no text of their own.
    for (const Case& c : std::vector<Case>{
             {VaultAnalyticsUIContext::Started, VaultAnalyticsUIAction::Close, "started", "close"},
             {VaultAnalyticsUIContext::MinTargetReached, VaultAnalyticsUIAction::Purchase,
              "min_target_reached", "purchase"},
             {VaultAnalyticsUIContext::MaxTargetReached, VaultAnalyticsUIAction::Open, "max_target_reached",
              "open"},
             {VaultAnalyticsUIContext::LastChance, VaultAnalyticsUIAction::None, "last_chance", "undefined"},
             {VaultAnalyticsUIContext::FlyBadge, static_cast<VaultAnalyticsUIAction>(7), "fly_badge",
              "undefined"},
             {VaultAnalyticsUIContext::None, VaultAnalyticsUIAction::Open, "undefined", "open"},
             {static_cast<VaultAnalyticsUIContext>(9), VaultAnalyticsUIAction::Open, "undefined", "open"},
         }) {
        // Only() reads the member `analytics`, so the new recorder is put there. The fixture's
        // `controller` still holds the old one, hence the local sender.
        analytics = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
        VaultAnalyticsController sender(analytics);
        sender.SendUIAction(c.context, c.action, 0, config, TimeSpan::Zero());

        const JsonValue parameters = Only()["parameters"];
        EXPECT_EQ(parameters["context"], c.contextText) << static_cast<int>(c.context);
        EXPECT_EQ(parameters["action"], c.actionText) << static_cast<int>(c.action);
    }
}

TEST_F(VaultAnalyticsTest, EventsRaisedBeforeTheServicesStartAreKeptInOrder) {
    // The case rests on this state: if the services were already started, the test would not show
    // that early events are kept.
    ASSERT_FALSE(analytics->IsStarted());
    controller.SendGemsCollected(10, 3, 20, config, TimeSpan::FromHours(1));
    controller.SendMinTargetReached(20, config, TimeSpan::FromHours(1));
    controller.SendMaxTargetReached(20, config, TimeSpan::FromHours(1));

    std::vector<std::string> names;
    for (const auto& sent : Sent()) {
        names.push_back(sent->EventID());
    }
    // Sent() has also checked that these three are all the events recorded.
    EXPECT_EQ(names, (std::vector<std::string>{"vault_collect_gems", "vault_min_target_reached",
                                               "vault_max_target_reached"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
