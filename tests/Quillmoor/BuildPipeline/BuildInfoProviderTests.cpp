/*
 * Runs the build info provider against a build-info.json in the fixture's content directory and
 * checks what callers get before, during and after the load. A load finishes only while frames are
 * run, so the tests pump frames until the result is there. Both waits stop after 200 frames, which
 * turns a stuck load into a failed test. Two tests build the provider directly; the last takes it
 * from the container and lets the kernel's initialisation start the load.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"
#include "Quillmoor/BuildPipeline/BuildPipelineInstaller.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::LogType;
using Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo;
using Tarnwick::Quillmoor::BuildPipeline::Runtime::BuildInfoProvider;
using Tarnwick::Quillmoor::BuildPipeline::Runtime::BuildInfoSerializer;
using Tarnwick::Quillmoor::BuildPipeline::Runtime::BuildPipelineInstaller;
using BuildInfoPtr = std::shared_ptr<const IBuildInfo>;

class BuildInfoProviderTest : public Platform::Testing::EngineFixture {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // load started afterwards reads the whole text. Opening it truncates, so a second call
    // replaces the earlier content.
    void WriteBuildInfo(const std::string& text) { std::ofstream(ContentDir() / "build-info.json") << text; }

    // It returns void because ASSERT_TRUE can be used only in a void function.
    template <class T>
    void AwaitCompletion(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            // Waiting makes sense only while a worker job is pending, since otherwise nothing may
            // be posted and each frame would lose its 20 ms. With a job pending on each of the 200
            // frames, a slow worker gets about 4 seconds.
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted()) << "the build information load hangs";
    }

    // The test framework builds a new fixture for each test, so this provider starts out with
    // nothing loaded.
    std::shared_ptr<BuildInfoProvider> provider_ =
        std::make_shared<BuildInfoProvider>(std::make_shared<BuildInfoSerializer>());
};

TEST_F(BuildInfoProviderTest, CallersShareOneReadAndOneObject) {
    WriteBuildInfo(R"({"Version":"1.4.0","BuildNumber":"812"})");

    const auto first = provider_->GetAsync();
    const auto second = provider_->GetAsync();
    // No frame has run since the two calls, so null means "not loaded yet" here, not that the load
    // failed.
    EXPECT_EQ(provider_->GetBuildInfoOrDefault(), nullptr);
    AwaitCompletion(first);
    AwaitCompletion(second);

    const BuildInfoPtr info = first.Result();
    ASSERT_NE(info, nullptr);
    // Comparing shared pointers compares addresses, so this proves one shared object and not just
    // equal contents.
    EXPECT_EQ(second.Result(), info);
    EXPECT_EQ(provider_->GetBuildInfoOrDefault(), info);
    EXPECT_EQ(info->Version().GetOrElse(""), "1.4.0");

    // The file is not read again: a later caller gets the same object even with the file gone.
    std::filesystem::remove(ContentDir() / "build-info.json");
    const auto third = provider_->GetAsync();
    AwaitCompletion(third);
    EXPECT_EQ(third.Result(), info);
}

TEST_F(BuildInfoProviderTest, AMissingOrMalformedFileIsLoggedAndGivesNoBuildInfo) {
    struct Case {
        const char* name;
        std::optional<std::string> content;
    };
    // The last text is valid JSON, so that case fails because of its shape and not its syntax.
    const Case cases[] = {{"missing", std::nullopt},
                          {"malformed", std::string("{\"Version\": ")},
                          {"not an object", std::string("[1, 2]")}};
    for (const Case& c : cases) {
        // Removing a file that is not there returns false without throwing, so the first pass is
        // fine too.
        std::filesystem::remove(ContentDir() / "build-info.json");
        if (c.content) {
            WriteBuildInfo(*c.content);
        }
        // Cleared for each case so that the count below covers this case alone.
        Logs().Clear();
        auto provider = std::make_shared<BuildInfoProvider>(std::make_shared<BuildInfoSerializer>());

        const auto first = provider->GetAsync();
        AwaitCompletion(first);
        const auto second = provider->GetAsync();
        AwaitCompletion(second);

        EXPECT_EQ(first.Result(), nullptr) << c.name;
        EXPECT_EQ(second.Result(), nullptr) << c.name;
        EXPECT_EQ(provider->GetBuildInfoOrDefault(), nullptr) << c.name;
        // Two calls but one logged exception: the failed load is remembered, and the second caller
        // gets null without a new attempt.
        EXPECT_EQ(Logs().Count(LogType::Exception), 1) << c.name;
    }
}

TEST_F(BuildInfoProviderTest, TheInstalledProviderStartsLoadingWhenTheContextInitialises) {
    WriteBuildInfo(R"({"Version":"1.4.0","BuildType":"Development"})");
    auto container = Platform::Di::Container::Create();
    container->Install<BuildPipelineInstaller>();
    container->ResolveRoots();
    Platform::Di::Kernel kernel(*container);

    const auto provider = container->Resolve<BuildInfoProvider>();
    // Resolving the provider does not load anything by itself; the value has to stay null until
    // the kernel initialises.
    EXPECT_EQ(provider->BuildInfo(), nullptr);

    kernel.Initialize();
    // The kernel starts the load, so there is no task to await here and the loop polls the
    // provider's value instead.
    for (int frame = 0; frame < 200 && provider->BuildInfo() == nullptr; ++frame) {
        if (Platform::Async::PendingWorkerJobs() > 0) {
            Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
        }
        RunFrame();
    }

    ASSERT_NE(provider->BuildInfo(), nullptr);
    EXPECT_EQ(provider->BuildInfo()->BuildType().GetOrElse(""), "Development");
    // The class and its interface must resolve to one instance; separate bindings would give two
    // addresses.
    EXPECT_EQ(container->Resolve<BuildInfoSerializer>(),
              container->Resolve<Tarnwick::Quillmoor::BuildPipeline::Runtime::IBuildInfoSerializer>());
}

}  // namespace
