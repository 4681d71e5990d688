#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/SupportDesk/ISupportDesk.h"
#include "Platform/Services/SupportDesk/SupportDeskSettings.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Helpshift/DummyHelpshiftController.h"
#include "Quillmoor/Helpshift/HelpshiftController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopPurchaseHistory.h"
#include "Support/EngineFixture.h"
#include "Support/FakeOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Helpshift {
namespace {

using Platform::Json::JsonValue;
using Platform::Services::Firebase::FirebaseStandIn;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each call as a line, the configurations it was given kept whole.
class FakeSupportDesk final : public Platform::Services::SupportDesk::ISupportDesk {
public:
    void Install(const std::string& platformId, const std::string& domain, const JsonValue& config) override {
        calls.push_back("Install " + platformId + " " + domain);
        installConfig = config;
    }
    void Login(const std::map<std::string, std::string>& details) override {
        // A map's at throws on a missing key, so a login without either detail fails the test. Two
        // empty details give "Login" followed by two spaces.
        calls.push_back("Login " + details.at("userId") + " " + details.at("userName"));
    }
    void Logout() override { calls.emplace_back("Logout"); }
    void RegisterPushToken(const std::string& token) override { calls.push_back("Token " + token); }
    // Push data goes into its own list and leaves no line in calls, so tests that compare the
    // whole call log aren't affected by messages.
    void HandlePush(const std::map<std::string, std::string>& data) override { pushes.push_back(data); }
    // Both screens store their configuration in the same field, so screenConfig describes the one
    // opened last.
    void ShowFAQs(const JsonValue& config) override {
        calls.emplace_back("FAQs");
        screenConfig = config;
    }
    void ShowConversation(const JsonValue& config) override {
        calls.emplace_back("Conversation");
        screenConfig = config;
    }

    std::vector<std::string> calls;
    std::vector<std::map<std::string, std::string>> pushes;
    JsonValue installConfig;
    JsonValue screenConfig;
};

class FixedConfiguration final : public OnlinePlay::IConfigurationController {
public:
    // Returns a reference to the member, so a test that assigns a new hash changes what the next
    // read sees.
    [[nodiscard]] const std::string& ResolvedConfigHash() const override { return hash; }
    std::string hash = "9f2c41";
};

class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 7;
};

class FixedPurchases final : public Shop::IShopPurchaseHistory {
public:
    [[nodiscard]] bool HasSuccessfulPurchases() const override { return payer; }
    // Players count as non-payers unless a test says otherwise, which is why "non_payer" appears
    // in most expected tag lists.
    bool payer = false;
};

class FixedToken final : public FirebaseCloudMessaging::IFirebaseCloudMessagingController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetToken() const override { return token; }
    Platform::Async::Task<> Register(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRegistered() const override { return true; }
    // Empty by default, so a controller started without setting it has no known token to register.
    Tarnwick::Common::Option<std::string> token;
};

class HelpshiftControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
        auto terms = std::make_shared<Platform::Localization::LanguageSource>();
        // One term is enough, because the import is needed for its languages: "English" in the
        // column heading is the name that appears as the first tag.
        ASSERT_TRUE(terms->ImportCsv("Key,Type,Desc,English [en],German [de]\nA,Text,,a,b\n"));
        Platform::Localization::LocalizationManager::AddSource(terms);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
        settings->domain = "help.example";
        settings->platformId = "quillmoor_platform_12345678901234567-0123456789abcde";
    }
    void TearDown() override {
        if (controller) {
            controller->Dispose();
        }
        controller.reset();
        FirebaseStandIn::Reset();
        Platform::Localization::LocalizationManager::Reset();
        EngineFixture::TearDown();
    }

    // Writes the build information and pumps frames until the provider has loaded it. Call it
    // before Start when the install configuration should carry the build data.
    void LoadBuildInfo(const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load begins.
        std::ofstream(ContentDir() / "build-info.json") << json;
        const auto load = buildInfo->GetAsync();
        // The bound of 200 frames turns a load that never finishes into a failed assertion instead
        // of a hanging test.
        for (int frame = 0; frame < 200 && !load.IsCompleted(); ++frame) {
            // While a worker job is running, the loop waits briefly for its result to be posted;
            // otherwise the frames could run out before the worker is done.
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(load.IsCompleted());
    }
    void LoadBuildType(const std::string& type) {
        // The raw string ends right after the opening quote of the value, and the ordinary string
        // closes it. "QA" gives {"Version":"1.4.0","BuildNumber":"812","BuildType":"QA"}.
        LoadBuildInfo(R"({"Version":"1.4.0","BuildNumber":"812","BuildType":")" + type + "\"}");
    }

    // Builds the controller from whatever the fixture's members point to at this moment. Changing
    // a source object later still reaches the controller, but replacing a pointer such as desk
    // does not, so that must happen before Start.
    HelpshiftController& Start() {
        controller = std::make_shared<HelpshiftController>(buildInfo, onlinePlay, configuration, level,
                                                           purchases, token, desk, settings);
        controller->Initialize();
        return *controller;
    }

    [[nodiscard]] static std::vector<std::string> TagsOf(const JsonValue& config) {
        return config.at("tags").get<std::vector<std::string>>();
    }
    [[nodiscard]] static std::string FieldOf(const JsonValue& config, const std::string& name) {
        // Follows customIssueFields, then the field's name, then "value", the shape in which the
        // controller sends its custom fields.
        return config.at("customIssueFields").at(name).at("value").get<std::string>();
    }

    // Holds no build information until a test calls LoadBuildInfo; that empty state is itself a
    // tested case.
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfo =
        std::make_shared<BuildPipeline::Runtime::BuildInfoProvider>(
            std::make_shared<BuildPipeline::Runtime::BuildInfoSerializer>());
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> onlinePlay =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::shared_ptr<FixedConfiguration> configuration = std::make_shared<FixedConfiguration>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<FixedPurchases> purchases = std::make_shared<FixedPurchases>();
    std::shared_ptr<FixedToken> token = std::make_shared<FixedToken>();
    std::shared_ptr<FakeSupportDesk> desk = std::make_shared<FakeSupportDesk>();
    std::shared_ptr<Platform::Services::SupportDesk::SupportDeskSettings> settings =
        std::make_shared<Platform::Services::SupportDesk::SupportDeskSettings>();
    // Empty until Start, which is why TearDown checks it first.
    std::shared_ptr<HelpshiftController> controller;
};

TEST_F(HelpshiftControllerTest, TagsFollowTheLanguagePaymentAndBuildType) {
    // The "spam" tag and logging go together: both are present for Development and QA, both absent
    // for Release and PRODUCTION. The last tag is the build type in lower case, so "PRODUCTION"
    // gives "production_build".
    const struct {
        std::string buildType;
        bool payer;
        std::vector<std::string> tags;
        bool logging;
    } cases[] = {
        {"Development",
         false,
         {"English", "android", "app_contact", "non_payer", "quillmoor", "spam", "development_build"},
         true},
        {"Development",
         true,
         {"English", "android", "app_contact", "payer", "quillmoor", "spam", "development_build"},
         true},
        {"Release",
         false,
         {"English", "android", "app_contact", "non_payer", "quillmoor", "release_build"},
         false},
        {"PRODUCTION",
         false,
         {"English", "android", "app_contact", "non_payer", "quillmoor", "production_build"},
         false},
        {"QA",
         false,
         {"English", "android", "app_contact", "non_payer", "quillmoor", "spam", "qa_build"},
         true},
    };
    for (const auto& c : cases) {
        // A new provider for each case, so build information loaded for the previous one can't be
        // returned again.
        buildInfo = std::make_shared<BuildPipeline::Runtime::BuildInfoProvider>(
            std::make_shared<BuildPipeline::Runtime::BuildInfoSerializer>());
        LoadBuildType(c.buildType);
        purchases->payer = c.payer;
        // A new desk too, so the configuration checked below was installed in this pass.
        desk = std::make_shared<FakeSupportDesk>();
        Start();

        EXPECT_THAT(TagsOf(desk->installConfig), ElementsAreArray(c.tags)) << c.buildType;
        EXPECT_EQ(desk->installConfig.at("enableLogging").get<bool>(), c.logging) << c.buildType;
        EXPECT_TRUE(desk->installConfig.at("enableInAppNotification").get<bool>());
        controller->Dispose();
    }
}

TEST_F(HelpshiftControllerTest, WithoutBuildInformationNeitherBuildTagIsSentAndTheFieldsAreEmpty) {
    // LoadBuildInfo was not called, so the build type is unknown. The tag list then ends after
    // "quillmoor", and the version and build number are sent as empty values instead of being left
    // out.
    Start().ShowFAQsUI();

    EXPECT_THAT(TagsOf(desk->screenConfig),
                ElementsAre("English", "android", "app_contact", "non_payer", "quillmoor"));
    EXPECT_EQ(FieldOf(desk->screenConfig, "app_version"), "");
    EXPECT_EQ(FieldOf(desk->screenConfig, "build_number"), "");
}

TEST_F(HelpshiftControllerTest, CustomFieldsDescribeThePlayerInOrder) {
    LoadBuildType("Development");
    onlinePlay->playerUserId = std::string("user-81");
    onlinePlay->playerUsername = std::string("Tilda");
    Start().ShowSupportChatUI();

    const JsonValue& fields = desk->screenConfig.at("customIssueFields");
    std::vector<std::string> names;
    // The names are collected in the order the JSON object yields them, and ElementsAre compares
    // that order too. The expected order is not alphabetical, so the object has to keep its fields
    // as they were inserted.
    for (const auto& [name, field] : fields.items()) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("issue_type", "note", "player_id", "player_username", "app_version",
                                   "build_number", "player_level", "config_hash"));
    // Compares the whole object, so an extra key beside type and value would fail as well.
    EXPECT_EQ(fields.at("issue_type"), (JsonValue{{"type", "dropdown"}, {"value", ""}}));
    EXPECT_EQ(fields.at("note").at("type"), "multiline");
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_id"), "user-81");
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_username"), "Tilda");
    EXPECT_EQ(FieldOf(desk->screenConfig, "app_version"), "1.4.0");
    EXPECT_EQ(FieldOf(desk->screenConfig, "build_number"), "812");
    // The level is sent as text with a prefix: the default level 7 becomes "Level_7".
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_level"), "Level_7");
    EXPECT_EQ(FieldOf(desk->screenConfig, "config_hash"), "9f2c41");
    EXPECT_EQ(desk->calls.back(), "Conversation");
}

TEST_F(HelpshiftControllerTest, BeforeASessionTheUserAndItsFieldsAreEmpty) {
    Start().ShowFAQsUI();

    // Entry 0 is the install, so the login is entry 1. A login still happens without a session,
    // with the user id and name both empty.
    EXPECT_EQ(desk->calls.at(1), "Login  ");
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_id"), "");
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_username"), "");
}

TEST_F(HelpshiftControllerTest, EachScreenCarriesTheStateOfTheMomentItOpens) {
    Start();
    // Changed after Start, so the install configuration was built from the old values and the
    // screen has to read the new ones.
    level->level = 12;
    purchases->payer = true;
    configuration->hash = "new-hash";

    controller->ShowFAQsUI();

    // The install keeps level 7 while the screen shows 12, so the configuration is built afresh
    // for the screen.
    EXPECT_EQ(FieldOf(desk->installConfig, "player_level"), "Level_7");
    EXPECT_EQ(FieldOf(desk->screenConfig, "player_level"), "Level_12");
    EXPECT_EQ(FieldOf(desk->screenConfig, "config_hash"), "new-hash");
    // Index 3 is the payment tag, behind the language, "android" and "app_contact".
    EXPECT_EQ(TagsOf(desk->screenConfig).at(3), "payer");
}

TEST_F(HelpshiftControllerTest, InstallsLogsInRegistersTheKnownTokenAndEveryNewOne) {
    token->token = std::string("device-token");
    Start();
    FirebaseStandIn::RaiseMessagingToken("rotated");

    EXPECT_THAT(desk->calls,
                ElementsAre("Install quillmoor_platform_12345678901234567-0123456789abcde help.example",
                            "Login  ", "Token device-token", "Token rotated"));
}

TEST_F(HelpshiftControllerTest, OnlyTheDesksOwnPushMessagesAreHandedOn) {
    Start();
    FirebaseStandIn::RaiseMessage({"m1", "sender", {{"origin", "helpshift"}, {"issue", "42"}}});
    FirebaseStandIn::RaiseMessage({"m2", "sender", {{"origin", "teams"}, {"issue", "43"}}});
    // A message with no origin at all is ignored just like one with another origin. Of the three
    // messages, the first is handed on, with its data unchanged.
    FirebaseStandIn::RaiseMessage({"m3", "sender", {{"issue", "44"}}});

    ASSERT_EQ(desk->pushes.size(), 1U);
    EXPECT_EQ(desk->pushes[0],
              (std::map<std::string, std::string>{{"origin", "helpshift"}, {"issue", "42"}}));
}

TEST_F(HelpshiftControllerTest, DisposalLogsOutAndStopsListening) {
    Start();
    controller->Dispose();
    // Token and message are raised after disposal. A listener still attached would add "Token
    // late" behind "Logout" or fill the push list.
    FirebaseStandIn::RaiseMessagingToken("late");
    FirebaseStandIn::RaiseMessage({"m1", "sender", {{"origin", "helpshift"}}});

    EXPECT_EQ(desk->calls.back(), "Logout");
    EXPECT_TRUE(desk->pushes.empty());
    // Disposing twice must be harmless: the second call adds no further "Logout".
    controller->Dispose();
    EXPECT_EQ(std::count(desk->calls.begin(), desk->calls.end(), "Logout"), 1);
}

TEST_F(HelpshiftControllerTest, MissingSettingsInstallWithEmptyValuesAndOneWarning) {
    *settings = Platform::Services::SupportDesk::SupportDeskSettings{};
    // Set after the assignment above, which would otherwise have overwritten it.
    settings->error = "SupportDesk/support-desk-settings.json: not found";

    Start();

    // The platform id and the domain are both empty, which leaves the two separating spaces. The
    // install still goes ahead despite the settings error.
    EXPECT_EQ(desk->calls.at(0), "Install  ");
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "Support desk settings"), 1);
}

TEST_F(HelpshiftControllerTest, ThePlatformIdIsNeverLogged) {
    settings->error = "something";
    Start();
    for (const auto& entry : Logs().Entries()) {
        // The search needs the non-empty id from SetUp, since an empty string would be found in
        // any message and fail the check.
        EXPECT_EQ(entry.message.find(settings->platformId), std::string::npos) << entry.message;
    }
}

TEST_F(HelpshiftControllerTest, TheDummyOnlyWritesItsFourLines) {
    DummyHelpshiftController dummy;
    dummy.Initialize();
    dummy.ShowFAQsUI();
    dummy.ShowSupportChatUI();
    dummy.Dispose();

    // Gathers the whole log, whatever the level, so an additional line from the dummy would fail
    // the comparison as surely as a missing one.
    std::vector<std::string> lines;
    for (const auto& entry : Logs().Entries()) {
        lines.push_back(entry.message);
    }
    EXPECT_THAT(lines, ElementsAre("Initializing DummyHelpshiftController (SDK not available in editor)",
                                   "Show Helpshift Support FAQs (not available in editor)",
                                   "Show Helpshift Support chat (not available in editor)",
                                   "Disposing DummyHelpshiftController (SDK not available in editor)"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Helpshift
