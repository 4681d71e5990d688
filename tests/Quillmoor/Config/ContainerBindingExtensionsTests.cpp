/*
 * Resolves config tables through the container bindings against a real document on disk. The
 * fixture keeps that document in a temporary data folder and names it by the hash it stores in
 * PlayerPrefs, and a container's own factory reads it when a config is first asked for. The tests
 * vary the order of writing, binding and resolving to show that reading is delayed and the answer
 * then kept. A missing table gives an empty option, while rows of the wrong shape make the
 * resolution throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/Lazy.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Config {
namespace {

using Binding = ContainerBindingExtensions;

class ISampleConfig {
public:
    virtual ~ISampleConfig() = default;
    [[nodiscard]] virtual const std::string& Name() const = 0;
};

class SampleConfig final : public ISampleConfig {
public:
    [[nodiscard]] const std::string& Name() const override { return name_; }

    // Maps the JSON member Name straight onto the private field. The contract is a function-local
    // static, so it is built once, on first use.
    static const Platform::Json::ClassContract<SampleConfig>& JsonContract() {
        static const auto contract =
            Platform::Json::ClassContract<SampleConfig>().Field("Name", &SampleConfig::name_);
        return contract;
    }

private:
    // Shows up when a row has no Name, which lets a test tell a defaulted row from one that was
    // read.
    std::string name_ = "default";
};

class ISampleTable {
public:
    virtual ~ISampleTable() = default;
    [[nodiscard]] virtual size_t Count() const = 0;
};

// The wrapped form of a table: it takes over the rows and exposes their count through the
// interface.
class SampleTable final : public ISampleTable {
public:
    explicit SampleTable(std::vector<SampleConfig> rows) : rows_(std::move(rows)) {}
    [[nodiscard]] size_t Count() const override { return rows_.size(); }

private:
    std::vector<SampleConfig> rows_;
};

class ContainerBindingTest : public ::testing::Test {
protected:
    // The application comes up first, pointed at the temporary folder, and the preference and the
    // document are written after it. The document starts as an empty object, so a test that writes
    // nothing sees its table as missing.
    void SetUp() override {
        Platform::Engine::ApplicationOptions options;
        options.dataDir = data.Path();
        options.headless = true;
        options.logToFile = false;
        app = std::make_unique<Platform::Engine::Application>(options);
        previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        // This hash is part of the file name used in WriteDocument, so the two must change
        // together.
        Platform::Engine::PlayerPrefs::SetString("gameConfig.hash", "h1");
        WriteDocument("{}");
    }
    void TearDown() override { Platform::Engine::Debug::SetLogHandler(previous); }

    // Replaces the whole document. The temporary stream closes at the end of its statement, so the
    // text is on disk before a test goes on to resolve anything.
    void WriteDocument(const std::string& text) {
        const auto file = data.Path() / "Configs" / "Config-h1.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // A fresh factory per container: each one reads the document as it is when first asked.
    std::shared_ptr<Platform::Di::Container> NewContainer() {
        auto container = Platform::Di::Container::Create();
        // Settings are supplied and the other four collaborators are null; reading the document
        // from disk gets by without them.
        auto controller = std::make_shared<OnlinePlay::ConfigurationController>(
            std::make_shared<OnlinePlay::ConfigurationSettings>(), nullptr, nullptr, nullptr, nullptr);
        container->Bind<OnlinePlay::ConfigFactory>().FromInstance(std::make_shared<OnlinePlay::ConfigFactory>(
            std::make_shared<OnlinePlay::ConfigLoaderProvider>(controller),
            std::make_shared<OnlinePlay::ConfigDeserializer>()));
        return container;
    }

    // Declared before the application and so destroyed after it, which keeps the folder in place
    // while the application shuts down.
    Platform::Testing::TempFolder data;
    std::unique_ptr<Platform::Engine::Application> app;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
};

// Gives an empty list both for none and for an empty table, so callers check HasValue separately.
std::vector<std::string> Names(const Binding::ConfigSequence<ISampleConfig>& rows) {
    std::vector<std::string> names;
    rows.MatchSome([&](const auto& list) {
        for (const auto& row : list) {
            names.push_back(row->Name());
        }
    });
    return names;
}

TEST_F(ContainerBindingTest, SingleRecordIsReadAtFirstInjectionAndKeptPerContainer) {
    auto container = NewContainer();
    Binding::BindConfig<ISampleConfig, SampleConfig>(*container, "Samples");
    // Nothing is read at install time: the table written now is what the first resolution sees.
    WriteDocument(R"({"Samples":[{"Name":"one"},{"Name":"two"}]})");
    // A single-record binding takes the first of the two rows.
    const auto first = container->Resolve<Binding::ConfigOption<ISampleConfig>>();
    ASSERT_TRUE(first->HasValue());
    first->MatchSome([](const auto& config) { EXPECT_EQ(config->Name(), "one"); });

    WriteDocument("{}");
    // The document is now empty, yet the same object comes back, so the second resolution did not
    // read again.
    EXPECT_EQ(container->Resolve<Binding::ConfigOption<ISampleConfig>>(), first);
    auto child = container->CreateSubContainer();
    // A child container has no binding of its own and must reach the parent's kept answer instead
    // of creating another.
    EXPECT_EQ(child->Resolve<Binding::ConfigOption<ISampleConfig>>(), first);
}

TEST_F(ContainerBindingTest, MissingTableGivesNoneOnceWithoutError) {
    auto container = NewContainer();
    Binding::BindConfig<ISampleConfig, SampleConfig>(*container, "Samples");
    EXPECT_FALSE(container->Resolve<Binding::ConfigOption<ISampleConfig>>()->HasValue());
    // The answer is kept: a table that turns up later is not seen by this container.
    WriteDocument(R"({"Samples":[{"Name":"late"}]})");
    EXPECT_FALSE(container->Resolve<Binding::ConfigOption<ISampleConfig>>()->HasValue());
    // A missing table is an ordinary outcome and must not be logged as an exception.
    EXPECT_EQ(logs->Count(Platform::Engine::LogType::Exception), 0);

    // A new container has its own factory and reads the current document, so it finds the late row
    // that the first container goes on missing.
    auto other = NewContainer();
    Binding::BindConfig<ISampleConfig, SampleConfig>(*other, "Samples");
    EXPECT_TRUE(other->Resolve<Binding::ConfigOption<ISampleConfig>>()->HasValue());
}

TEST_F(ContainerBindingTest, EnumerableGivesRowsInOrderOrSomeEmptyOrNone) {
    struct Case {
        const char* document;
        bool some;
        std::vector<std::string> names;
    };
    // The row without members keeps its default name and its place in the order. A table with no
    // rows is a present, empty list, while a document without the table gives none.
    for (const Case& c :
         std::vector<Case>{{R"({"Samples":[{"Name":"a"},{},{"Name":"c"}]})", true, {"a", "default", "c"}},
                           {R"({"Samples":[]})", true, {}},
                           {R"({"Other":[]})", false, {}}}) {
        WriteDocument(c.document);
        // The container is made anew for each case because it keeps its first answer.
        auto container = NewContainer();
        Binding::BindEnumerableConfig<ISampleConfig, SampleConfig>(*container, "Samples");
        const auto rows = container->Resolve<Binding::ConfigSequence<ISampleConfig>>();
        EXPECT_EQ(rows->HasValue(), c.some) << c.document;
        EXPECT_EQ(Names(*rows), c.names) << c.document;
    }
}

TEST_F(ContainerBindingTest, RowsThatDoNotFitFailTheInjection) {
    // Name holds an array where a string is expected. Binding does not notice; the error surfaces
    // on resolving, and it is thrown instead of being turned into none.
    WriteDocument(R"({"Samples":[{"Name":[1,2]}]})");
    auto container = NewContainer();
    Binding::BindEnumerableConfig<ISampleConfig, SampleConfig>(*container, "Samples");
    EXPECT_ANY_THROW((void)container->Resolve<Binding::ConfigSequence<ISampleConfig>>());
}

TEST_F(ContainerBindingTest, WrapperIsCalledOnceWithTheRowsAndNeverForAMissingTable) {
    int calls = 0;
    // Counts through a reference, so calls made by either container below land in the same
    // counter.
    auto wrap = [&calls](std::vector<SampleConfig> rows) {
        ++calls;
        return std::make_shared<SampleTable>(std::move(rows));
    };

    // The document is still the empty object from SetUp, so the wrapper must not run, not even
    // with an empty list.
    auto missing = NewContainer();
    Binding::BindEnumerableConfigWithWrapper<ISampleConfig, SampleConfig, ISampleTable, SampleTable>(
        *missing, "Samples", wrap);
    EXPECT_FALSE(missing->Resolve<Binding::ConfigOption<ISampleTable>>()->HasValue());
    EXPECT_EQ(calls, 0);

    WriteDocument(R"({"Samples":[{"Name":"a"},{"Name":"b"}]})");
    auto present = NewContainer();
    Binding::BindEnumerableConfigWithWrapper<ISampleConfig, SampleConfig, ISampleTable, SampleTable>(
        *present, "Samples", wrap);
    const auto table = present->Resolve<Binding::ConfigOption<ISampleTable>>();
    (void)present->Resolve<Binding::ConfigOption<ISampleTable>>();
    // The table was resolved twice, but the wrapped object is kept after the first time.
    EXPECT_EQ(calls, 1);
    table->MatchSome([](const auto& value) { EXPECT_EQ(value->Count(), 2u); });
    // Makes sure the count above was really checked, since MatchSome does nothing on an empty
    // option.
    EXPECT_TRUE(table->HasValue());
}

TEST_F(ContainerBindingTest, WrapperReturningNullGivesNone) {
    WriteDocument(R"({"Samples":[{"Name":"a"}]})");
    auto container = NewContainer();
    // A null from the wrapper has to become none, so that code holding a filled option never finds
    // a null pointer inside.
    Binding::BindEnumerableConfigWithWrapper<ISampleConfig, SampleConfig, ISampleTable, SampleTable>(
        *container, "Samples", [](std::vector<SampleConfig>) { return std::shared_ptr<SampleTable>(); });
    EXPECT_FALSE(container->Resolve<Binding::ConfigOption<ISampleTable>>()->HasValue());
}

// Stands for a dependency that is bound but cannot be built.
struct Failing {
    Failing() { throw std::runtime_error("not yet"); }
};

// Covers four kinds of lazy dependency: one that can be built, one whose constructor throws, one
// whose type has no binding, and one with no container at all. The last three must give none, so
// the helper may not let the failure reach its caller.
TEST_F(ContainerBindingTest, ValueOptionOfALazyDependency) {
    auto container = Platform::Di::Container::Create();
    container->Bind<SampleConfig>().AsSingle();
    container->Bind<Failing>().AsSingle();

    const Platform::Di::Lazy<SampleConfig> bound(container, {}, nullptr);
    EXPECT_TRUE(Binding::GetValueOption(bound).HasValue());
    const Platform::Di::Lazy<Failing> failing(container, {}, nullptr);
    EXPECT_FALSE(Binding::GetValueOption(failing).HasValue());
    const Platform::Di::Lazy<ISampleTable> unbound(container, {}, nullptr);
    EXPECT_FALSE(Binding::GetValueOption(unbound).HasValue());
    // Default-constructed, so there is no container to ask.
    const Platform::Di::Lazy<SampleConfig> orphan;
    EXPECT_FALSE(Binding::GetValueOption(orphan).HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Config
