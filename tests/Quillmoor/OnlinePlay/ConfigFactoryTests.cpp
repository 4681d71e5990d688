/*
 * Reads config tables through ConfigFactory from a JSON document on disk and checks what strict
 * and tolerant reads make of good, missing and malformed content. A test writes the document into
 * a temporary data folder under the name that belongs to the hash stored in PlayerPrefs. Once a
 * document has been read it stays cached in the loader, so a test that needs different content
 * builds a new factory. Strict reads throw when the document or table is unreadable, while
 * tolerant ones log and give none; a row that does not fit its class throws from both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationInstaller.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
namespace {

using Platform::Engine::LogType;

// A row class of the kind features own.
struct SampleConfig {
    // The defaults are unusual on purpose, so a field left out of the JSON can be told from one
    // that was set. A row with only an identifier keeps Level -1 and Rewards {42}.
    std::string Identifier = "unset";
    int Level = -1;
    std::vector<int> Rewards{42};

    // The contract is built on the first call and shared afterwards, so returning a reference to
    // it is valid for the rest of the run.
    static const Platform::Json::ClassContract<SampleConfig>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<SampleConfig>()
                                         .Field("Identifier", &SampleConfig::Identifier)
                                         .Field("Level", &SampleConfig::Level)
                                         .Field("Rewards", &SampleConfig::Rewards);
        return contract;
    }
    friend bool operator==(const SampleConfig&, const SampleConfig&) = default;
};

class ConfigFactoryTest : public ::testing::Test {
protected:
    // The application is created first because the preferences, the log handler and the data
    // folder are set up through it. The old log handler is saved before the capture replaces it,
    // so that TearDown can restore it.
    void SetUp() override {
        Platform::Engine::ApplicationOptions options;
        options.dataDir = data.Path();
        options.headless = true;
        options.logToFile = false;
        app = std::make_unique<Platform::Engine::Application>(options);
        previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        // This hash selects the file Configs/Config-h1.json. WriteDocument and RemoveDocument
        // spell out the same name, so the three have to change together.
        Platform::Engine::PlayerPrefs::SetString("gameConfig.hash", "h1");
        controller = std::make_shared<ConfigurationController>(std::make_shared<ConfigurationSettings>(),
                                                               nullptr, nullptr, nullptr, nullptr);
        factory = std::make_shared<ConfigFactory>(std::make_shared<ConfigLoaderProvider>(controller),
                                                  std::make_shared<ConfigDeserializer>());
    }
    void TearDown() override { Platform::Engine::Debug::SetLogHandler(previous); }

    void WriteDocument(const std::string& text) {
        const auto file = data.Path() / "Configs" / "Config-h1.json";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a read right after it sees the whole text. Truncating lets a later call
        // replace a longer document completely.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    void RemoveDocument() { std::filesystem::remove(data.Path() / "Configs" / "Config-h1.json"); }

    // Declared before the application and so destroyed after it, which keeps the folder in place
    // while the application shuts down.
    Platform::Testing::TempFolder data;
    std::unique_ptr<Platform::Engine::Application> app;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
    std::shared_ptr<ConfigurationController> controller;
    std::shared_ptr<ConfigFactory> factory;
};

TEST_F(ConfigFactoryTest, RowsFillFreshObjectsByMemberNameInAnyCase) {
    WriteDocument(R"({"Samples":[{"identifier":"first","LEVEL":3,"unknown":true},
                                {"Identifier":"second"},
                                {"Identifier":"third","Level":9,"Rewards":[]}]})");

    const auto one = factory->CreateConfig<SampleConfig>("Samples");
    // A single read takes the first of the three rows. Its names differ in case from the members,
    // the unknown field is ignored, and Rewards is absent, so {42} remains.
    EXPECT_EQ(one, (SampleConfig{"first", 3, {42}}));

    const auto all = factory->CreateConfigList<SampleConfig>("Samples");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (SampleConfig{"second", -1, {42}}));
    // An empty array in the JSON replaces the default {42}, whereas leaving the field out, as the
    // second row does, keeps it.
    EXPECT_EQ(all[2], (SampleConfig{"third", 9, {}}));

    // Read once: the file can go, the tables still answer, each time with new objects.
    RemoveDocument();
    auto again = factory->CreateConfig<SampleConfig>("Samples");
    EXPECT_EQ(again, one);
    // Changes only this caller's object. The next read still gives level 3, so callers cannot
    // alter the cached table through a result.
    again.Level = 100;
    EXPECT_EQ(factory->CreateConfig<SampleConfig>("Samples").Level, 3);
    EXPECT_TRUE(factory->TryCreateConfigList<SampleConfig>("Samples").HasValue());
    // Table names are exact.
    EXPECT_FALSE(factory->TryCreateConfig<SampleConfig>("samples").HasValue());
    EXPECT_TRUE(logs->Entries().empty());
}

TEST_F(ConfigFactoryTest, AMissingTableIsNoneForTolerantReadsAndADefaultForStrictOnes) {
    WriteDocument(R"({"Other":[]})");

    EXPECT_FALSE(factory->TryCreateConfig<SampleConfig>("Samples").HasValue());
    EXPECT_FALSE(factory->TryCreateConfigList<SampleConfig>("Samples").HasValue());
    EXPECT_TRUE(logs->Entries().empty());

    EXPECT_EQ(factory->CreateConfig<SampleConfig>("Samples"), SampleConfig{});
    EXPECT_TRUE(factory->CreateConfigList<SampleConfig>("Samples").empty());
    // One warning for each of the two strict calls. The tolerant reads above logged nothing, since
    // a missing table is an ordinary answer for them.
    EXPECT_EQ(logs->Count(LogType::Warning, "Tried to deserialize config content with empty content"), 2);
}

TEST_F(ConfigFactoryTest, WithoutADocumentTolerantReadsLogAndStrictReadsThrowUntilItIsThere) {
    EXPECT_FALSE(factory->TryCreateConfig<SampleConfig>("Samples").HasValue());
    EXPECT_EQ(logs->Count(LogType::Exception, "Config-h1.json"), 1);
    EXPECT_ANY_THROW((void)factory->CreateConfig<SampleConfig>("Samples"));

    // The failed reads before must not be remembered: the same factory finds the document as soon
    // as it exists.
    WriteDocument(R"({"Samples":[{"Identifier":"late"}]})");
    EXPECT_EQ(factory->TryCreateConfig<SampleConfig>("Samples").GetOrElse({}).Identifier, "late");
}

TEST_F(ConfigFactoryTest, UnreadableDocumentsAndTablesFailStrictReadsAndGiveNoneToTolerantOnes) {
    struct Case {
        const char* name;
        const char* document;
    };
    // The rows fail at different depths: text that does not parse, a root that is an array, and a
    // table that is an object where a list of rows is needed.
    const Case cases[] = {{"not JSON", R"({"Samples":[)"},
                          {"not an object", R"([{"Samples":[]}])"},
                          {"table is an object", R"({"Samples":{"Identifier":"x"}})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh loader per case: a readable document stays cached for the process.
        factory = std::make_shared<ConfigFactory>(std::make_shared<ConfigLoaderProvider>(controller),
                                                  std::make_shared<ConfigDeserializer>());
        WriteDocument(c.document);
        logs->Clear();
        EXPECT_FALSE(factory->TryCreateConfig<SampleConfig>("Samples").HasValue());
        EXPECT_FALSE(factory->TryCreateConfigList<SampleConfig>("Samples").HasValue());
        // One entry for each tolerant read, so both of them report the failure. This is checked
        // before the strict calls, which signal it by throwing.
        EXPECT_EQ(logs->Count(LogType::Exception), 2);
        EXPECT_ANY_THROW((void)factory->CreateConfig<SampleConfig>("Samples"));
        EXPECT_ANY_THROW((void)factory->CreateConfigList<SampleConfig>("Samples"));
    }
}

TEST_F(ConfigFactoryTest, AnEmptyTableIsAnEmptyListButNoSingleConfig) {
    WriteDocument(R"({"Samples":[],"Broken":[{"Level":"high"}]})");

    EXPECT_TRUE(factory->CreateConfigList<SampleConfig>("Samples").empty());
    const auto tolerant = factory->TryCreateConfigList<SampleConfig>("Samples");
    ASSERT_TRUE(tolerant.HasValue());
    // The fallback holds one row, so an empty list here can only be the option's own value.
    EXPECT_TRUE(tolerant.GetOrElse({SampleConfig{}}).empty());
    EXPECT_TRUE(logs->Entries().empty());

    // Both lambdas are wrapped in std::function because the elements of the list need one common
    // type. Strict and tolerant reads behave alike here: with no first row to return, both throw
    // an out_of_range that names the table.
    for (const auto& read :
         {std::function<void()>([&] { (void)factory->CreateConfig<SampleConfig>("Samples"); }),
          std::function<void()>([&] { (void)factory->TryCreateConfig<SampleConfig>("Samples"); })}) {
        try {
            read();
            ADD_FAILURE() << "a one-row read of an empty table succeeded";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("Samples"), std::string::npos);
        }
    }
    // A row that does not fit its class fails tolerant reads too.
    EXPECT_ANY_THROW((void)factory->TryCreateConfig<SampleConfig>("Broken"));
    EXPECT_ANY_THROW((void)factory->CreateConfigList<SampleConfig>("Broken"));
}

TEST_F(ConfigFactoryTest, TheInstallerBindsOneFactoryAndDeclaresTheHashSignalOnce) {
    auto container = Platform::Di::Container::Create();
    container->Bind<ConfigurationController>().FromInstance(controller);
    // The signal is already declared when the installer runs, so the installer has to accept that
    // instead of declaring it a second time.
    container->DeclareSignal<ConfigurationController::ConfigHashResolved>();
    container->Install<ConfigurationInstaller>();

    const auto resolvedFactory = container->Resolve<ConfigFactory>();
    // Comparing pointers shows that repeated resolves share one factory, and with it one cached
    // document. The next check does the same for the deserializer, reached through its interface
    // and through its class.
    EXPECT_EQ(container->Resolve<ConfigFactory>(), resolvedFactory);
    EXPECT_EQ(container->Resolve<IConfigDeserializer>(), container->Resolve<ConfigDeserializer>());
    EXPECT_TRUE(container->IsSignalDeclared<ConfigurationController::ConfigHashResolved>());
    WriteDocument(R"({"Samples":[{"Identifier":"bound"}]})");
    EXPECT_EQ(resolvedFactory->CreateConfig<SampleConfig>("Samples").Identifier, "bound");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay
