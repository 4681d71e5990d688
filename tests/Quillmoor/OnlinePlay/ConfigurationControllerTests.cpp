#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "OnlinePlayTestSupport.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Support/ServerFixture.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

namespace Firebase = Platform::Services::Firebase;
using Platform::Engine::LogType;
using Platform::Engine::PlayerPrefs;

// Binary mode keeps the bytes as they are on disk, which the hash and the exact text comparisons
// depend on. A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parent folder is created first because an output stream does not create folders. The stream
// is a temporary, so it is flushed and closed before the function returns, and the code under test
// sees the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The hash the stand-in server serves: that of the shipped game configuration.
std::string ShippedHash() {
    // Computed from the file's bytes at run time, so a changed game configuration needs no new
    // constant in the tests.
    return Platform::Services::GameServer::ConfigDocumentHash(
        ReadFile(Platform::Testing::ServerProcess::SourceContentDirectory() / "game-config.json"));
}

class ConfigurationTest : public ::testing::Test {
protected:
    explicit ConfigurationTest(const std::string& dataFolder = "app") : h(dataFolder) {
        Firebase::FirebaseStandIn::Reset();
        sdk = Firebase::FirebaseRemoteConfig::DefaultInstance();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<ConfigurationController::ConfigHashResolved>();
        bus = container->Resolve<Platform::Di::SignalBus>();
        // Each signal adds one entry to all three lists, so equal indexes describe the same
        // signal. The download count and the controller's hash are taken inside the handler
        // because their values at that moment cannot be recovered after the update has ended.
        signals = bus->Subscribe<ConfigurationController::ConfigHashResolved>(
            [this](const ConfigurationController::ConfigHashResolved& signal) {
                resolved.push_back(signal.Hash);
                downloadsWhenResolved.push_back(Downloads());
                resolvedHashWhenResolved.push_back(controller->ResolvedConfigHash());
            });
    }
    ~ConfigurationTest() override { Firebase::FirebaseStandIn::Reset(); }

    // Waits for two responses and not just for the connect call, so that a late reply cannot land
    // in the middle of a test.
    void Connect() {
        h.Await(h.service->Connect({}));
        h.RunUntil([&] { return h.faults->Responses().size() >= 2; });
    }
    // Injected values take effect in this order: a fetch brings them in and the activation makes
    // them readable. The zero time span keeps the fetch from being satisfied by an earlier cached
    // result, which matters to tests that set metadata several times.
    void SetMetadata(const std::string& text) {
        sdk->InjectValues({{"configurationMetadata", text}});
        h.Await(sdk->FetchAsync(Platform::TimeSpan::Zero()));
        h.Await(sdk->ActivateAsync());
    }
    // Goes through the JSON writer so that an odd hash is still quoted properly: abc becomes
    // {"hash":"abc"}.
    void SetMetadataHash(const std::string& hash) {
        SetMetadata(Platform::Json::Dump(Platform::Json::JsonValue{{"hash", hash}}));
    }
    // Replaces the controller with a new one, so a loop that calls this carries no controller
    // state from case to case. Files, preferences and request counts do carry over.
    void MakeController() {
        controller = std::make_shared<ConfigurationController>(std::make_shared<ConfigurationSettings>(), sdk,
                                                               h.controller, bus, h.screens);
    }
    [[nodiscard]] std::filesystem::path Configs() const { return h.appData / "Configs"; }
    // The hash goes into the name unchecked, letter case included: abc gives
    // Configs/Config-abc.json.
    [[nodiscard]] std::filesystem::path ConfigFile(const std::string& hash) const {
        return Configs() / ("Config-" + hash + ".json");
    }
    // A running total for the whole test, so loops compare it with a counter of their own.
    [[nodiscard]] int Downloads() const { return h.RequestCount("/v2/rpc/get-game-configuration-v2"); }
    [[nodiscard]] std::vector<std::string> ConfigFileNames() const {
        std::vector<std::string> names;
        // Iterating throws if the folder does not exist, so a test has to write a file there or
        // complete a download first.
        for (const auto& entry : std::filesystem::directory_iterator(Configs())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified; sorting makes the list comparable with a fixed one.
        std::sort(names.begin(), names.end());
        return names;
    }
    void Update() { h.Await(controller->UpdateConfigurations({})); }

    OnlinePlayHarness h;
    std::shared_ptr<Firebase::FirebaseRemoteConfig> sdk;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    Platform::Subscription signals;
    std::shared_ptr<ConfigurationController> controller;
    std::vector<std::string> resolved;
    std::vector<int> downloadsWhenResolved;
    std::vector<std::string> resolvedHashWhenResolved;
    const std::string hash = ShippedHash();
};

// No hash is stored as applied, so the file that already bears the right name is not relied on: it
// is downloaded and replaced, which the vanished "stale" member proves.
TEST_F(ConfigurationTest, AFreshInstallDownloadsAppliesAndClearsTheOlderFiles) {
    Connect();
    SetMetadataHash(hash);
    WriteFile(ConfigFile(hash), R"({"stale":[]})");
    WriteFile(ConfigFile("0ld"), "{}");
    WriteFile(ConfigFile(hash + "x"), "{}");
    WriteFile(Configs() / "notes.txt", "kept");
    MakeController();
    EXPECT_EQ(controller->ResolvedConfigHash(), "");

    Update();

    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("gameConfig.hash"), hash);
    const auto document = Platform::Json::JsonValue::parse(ReadFile(ConfigFile(hash)));
    EXPECT_TRUE(document.is_object());
    EXPECT_FALSE(document.contains("stale"));
    // Config-0ld.json is gone, but the name with an extra x stays because it contains the new
    // hash, and notes.txt stays too. In sorted order the dot comes before x, and the capital C
    // before n.
    EXPECT_EQ(ConfigFileNames(), (std::vector<std::string>{"Config-" + hash + ".json",
                                                           "Config-" + hash + "x.json", "notes.txt"}));
    EXPECT_EQ(resolved, std::vector<std::string>{hash});
    // Announced with the new hash, before anything was downloaded.
    EXPECT_EQ(downloadsWhenResolved, std::vector<int>{0});
    EXPECT_EQ(resolvedHashWhenResolved, std::vector<std::string>{hash});
    EXPECT_EQ(controller->ResolvedConfigHash(), hash);
    EXPECT_EQ(controller->GetAppliedConfigPath(), "Configs/Config-" + hash + ".json");
}

// There is no Connect here: with the wanted hash applied and its file readable, an update needs no
// server. It also leaves older files alone, yet still announces the hash once.
TEST_F(ConfigurationTest, TheAppliedHashWithItsFileInPlaceChangesNothing) {
    PlayerPrefs::SetString("gameConfig.hash", hash);
    SetMetadataHash(hash);
    WriteFile(ConfigFile(hash), R"({"ItemData":[]})");
    WriteFile(ConfigFile("0ld"), "{}");
    // The write time is compared as well as the text, since a rewrite with the same bytes would
    // not show in the text.
    const auto before = std::filesystem::last_write_time(ConfigFile(hash));
    MakeController();
    // Before an update has run, the resolved hash is the stored one.
    EXPECT_EQ(controller->ResolvedConfigHash(), hash);

    Update();

    EXPECT_TRUE(h.faults->Requests().empty());
    EXPECT_EQ(ReadFile(ConfigFile(hash)), R"({"ItemData":[]})");
    EXPECT_EQ(std::filesystem::last_write_time(ConfigFile(hash)), before);
    EXPECT_TRUE(std::filesystem::exists(ConfigFile("0ld")));
    EXPECT_EQ(resolved, std::vector<std::string>{hash});
}

// The stored hash already matches, so the file's condition alone triggers the download. Since the
// hash does not change, the older file is not cleared either.
TEST_F(ConfigurationTest, AMissingOrDamagedFileOfTheAppliedHashIsDownloadedAgain) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        const char* warning;
    };
    // The second text does not parse at all, while the third is valid JSON but an array; both give
    // the same warning.
    const Case cases[] = {{"missing", nullptr, " does not exist"},
                          {"cut short", R"({"ItemData":[)", " is not a JSON object"},
                          {"not an object", "[1,2]", " is not a JSON object"}};
    Connect();
    SetMetadataHash(hash);
    PlayerPrefs::SetString("gameConfig.hash", hash);
    WriteFile(ConfigFile("0ld"), "{}");
    int downloads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(ConfigFile(hash));
        if (c.content != nullptr) {
            WriteFile(ConfigFile(hash), c.content);
        }
        // Cleared for each case, because two cases share a warning text and the count below must
        // be 1 for this one alone.
        h.logs->Clear();
        MakeController();

        Update();

        EXPECT_EQ(Downloads(), ++downloads);
        EXPECT_EQ(h.logs->Count(LogType::Warning, "Config " + hash + c.warning), 1);
        EXPECT_TRUE(Platform::Json::JsonValue::parse(ReadFile(ConfigFile(hash))).is_object());
        EXPECT_EQ(PlayerPrefs::GetString("gameConfig.hash"), hash);
        EXPECT_TRUE(std::filesystem::exists(ConfigFile("0ld")));
    }
}

// ABC and abc count as different hashes, so a download follows although a file for ABC exists. The
// outOfDate flag in the answer does not stop the new hash from being applied. The file receives
// the config member alone, without the envelope around it.
TEST_F(ConfigurationTest, HashesCompareWithLetterCaseAndAnAnsweredOutOfDateChangesNothing) {
    Connect();
    PlayerPrefs::SetString("gameConfig.hash", "ABC");
    WriteFile(ConfigFile("ABC"), "{}");
    SetMetadataHash("abc");
    h.faults->AnswerNext(
        1, OnlinePlayHarness::RpcAnswer(
               R"({"hash":"abc","config":{"ItemData":[{"Identifier":"x"}]},"outOfDate":true})"));
    MakeController();

    Update();

    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("gameConfig.hash"), "abc");
    EXPECT_EQ(ReadFile(ConfigFile("abc")), R"({"ItemData":[{"Identifier":"x"}]})");
    EXPECT_EQ(ConfigFileNames(), std::vector<std::string>{"Config-abc.json"});
}

TEST_F(ConfigurationTest, AHashThatCannotNameAFileFailsBeforeAnythingHappens) {
    // Path parts, an empty text, a space, a dot, and 129 characters, which is one more than the
    // longest accepted hash.
    for (const std::string& bad :
         std::vector<std::string>{"../x", "a/b", "", "a b", std::string(129, 'a'), "x.json"}) {
        SCOPED_TRACE(bad);
        h.logs->Clear();
        WriteFile(ConfigFile("0ld"), "{}");
        SetMetadataHash(bad);
        MakeController();

        // Called directly and not through Update, since the faulted task itself is what gets
        // inspected. The frames let the failure reach the log.
        const auto update = controller->UpdateConfigurations({});
        h.host.RunFrames(2);

        ASSERT_TRUE(update.IsFaulted());
        EXPECT_GE(h.logs->Count(LogType::Exception, "configuration hash"), 1);
        EXPECT_TRUE(resolved.empty());
        EXPECT_EQ(controller->ResolvedConfigHash(), "");
        EXPECT_FALSE(PlayerPrefs::HasKey("gameConfig.hash"));
        EXPECT_EQ(ConfigFileNames(), std::vector<std::string>{"Config-0ld.json"});
        EXPECT_TRUE(h.faults->Requests().empty());
    }
    // The accepted side of the limits: exactly 128 characters, and letters of both cases, digits,
    // underscore and hyphen.
    EXPECT_TRUE(ConfigurationController::IsValidHash(std::string(128, 'a')));
    EXPECT_TRUE(ConfigurationController::IsValidHash("Ab_9-z"));
}

// Covers an empty text, a text that is not JSON, a missing member, a number in place of text, and
// an array. No frames are run, so the task must already be faulted when the call returns.
TEST_F(ConfigurationTest, MetadataWithoutAHashTextFailsTheUpdate) {
    for (const char* metadata : {"", "not json", "{}", R"({"hash":5})", R"(["abc"])"}) {
        SCOPED_TRACE(metadata);
        SetMetadata(metadata);
        MakeController();
        const auto update = controller->UpdateConfigurations({});
        ASSERT_TRUE(update.IsFaulted());
        EXPECT_TRUE(resolved.empty());
    }
}

TEST_F(ConfigurationTest, AFailedDownloadOfANewHashRetriesBehindTheScreenAndKeepsTheOldState) {
    Connect();
    PlayerPrefs::SetString("gameConfig.hash", "0ld");
    WriteFile(ConfigFile("0ld"), "{}");
    SetMetadataHash(hash);
    MakeController();
    struct Failure {
        const char* name;
        std::function<void()> arrange;
    };
    const Failure failures[] = {
        {"transport", [&] { h.faults->FailNext(1); }},
        {"another hash answered",
         [&] { h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(R"({"hash":"other","config":{}})")); }},
    };
    int screens = 0;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.arrange();
    }
    const auto update = controller->UpdateConfigurations({});
    // Each pass waits for one open screen, checks that the old hash and file are untouched while
    // it shows, then closes it to let the next attempt go. Closed screens keep their index, so
    // pass i looks at screen i.
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        h.RunUntil([&] { return h.screens->OpenCount() == 1; });
        ++screens;
        EXPECT_FALSE(h.screens->FailureScreen(i)->ErrorCode().HasValue());
        EXPECT_EQ(PlayerPrefs::GetString("gameConfig.hash"), "0ld");
        EXPECT_TRUE(std::filesystem::exists(ConfigFile("0ld")));
        // An answer for a hash that was not asked for must not be written under its own name.
        EXPECT_FALSE(std::filesystem::exists(ConfigFile("other")));
        EXPECT_FALSE(update.IsCompleted());
        h.screens->Close(i);
    }
    h.Await(update);

    EXPECT_EQ(screens, 2);
    EXPECT_EQ(Downloads(), 3);
    EXPECT_EQ(PlayerPrefs::GetString("gameConfig.hash"), hash);
    EXPECT_EQ(ConfigFileNames(), std::vector<std::string>{"Config-" + hash + ".json"});
}

// A data folder whose own path holds the hash: only file names decide what is old.
class ConfigurationInHashNamedFolderTest : public ConfigurationTest {
protected:
    // Calls ShippedHash because the inherited hash member is not yet initialised while the base
    // constructor's argument is evaluated.
    ConfigurationInHashNamedFolderTest() : ConfigurationTest("data-" + ShippedHash()) {}
};

// Were the whole path searched for the hash, the folder name would match and Config-0ld.json would
// be kept as current.
TEST_F(ConfigurationInHashNamedFolderTest, OlderFilesAreStillRemoved) {
    Connect();
    SetMetadataHash(hash);
    WriteFile(ConfigFile("0ld"), "{}");
    MakeController();

    Update();

    EXPECT_EQ(ConfigFileNames(), std::vector<std::string>{"Config-" + hash + ".json"});
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
