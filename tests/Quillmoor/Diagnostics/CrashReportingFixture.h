/*
 * Gives the crash-reporting tests a container with the signal bus, Crashlytics and Firebase
 * bindings, plus helpers to start Firebase and to read back what was reported. SetUp leaves
 * Firebase unstarted, so each test decides with StartFirebase whether and when that happens.
 * Reports are checked through the log file in the data directory, which holds one JSON object per
 * line.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/Crashlytics.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Quillmoor/Diagnostics/CrashlyticsInstaller.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"
#include "Quillmoor/Firebase/FirebaseInstaller.h"
#include "Support/EngineFixture.h"

namespace DiagnosticsTests {

using Platform::Json::JsonValue;

// The crash-reporting part of the application context (signal bus, Firebase, Crashlytics) over a
// headless engine, with a fresh Firebase stand-in.
class CrashReportingFixture : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        container_->Install<Tarnwick::Quillmoor::Diagnostics::CrashlyticsInstaller>();
        container_->Install<Tarnwick::Quillmoor::FirebaseInstaller>();
        // The config hash test fires its signal without resolving the provider first, so that
        // subscription must already exist when SetUp returns.
        container_->ResolveRoots();
    }
    void TearDown() override {
        container_.reset();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    // Runs at most 200 frames. While worker jobs are pending, each frame is preceded by a wait of
    // up to 20 ms, about 4 s in total, so the frames do not run out before another thread has
    // finished. The assertion at the end returns only from this helper, so a caller that needs the
    // result has to check the task again, as StartFirebase does.
    template <class T>
    void AwaitCompletion(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    void StartFirebase() {
        const auto initialize = Initializer()->Initialize(Platform::Async::CancellationToken::None());
        AwaitCompletion(initialize);
        ASSERT_TRUE(initialize.IsCompletedSuccessfully());
        ASSERT_TRUE(Initializer()->IsInitialized());
    }

    std::shared_ptr<Tarnwick::Quillmoor::FirebaseInitializer> Initializer() {
        return container_->Resolve<Tarnwick::Quillmoor::FirebaseInitializer>();
    }

    // Lines of the crash log with this "call".
    std::vector<JsonValue> CrashlyticsLines(const std::string& call) const {
        std::vector<JsonValue> lines;
        // If the file does not exist yet, the stream fails at once and the result is empty, which
        // the tests read as "nothing was reported".
        std::ifstream in(DataDir() / Platform::Services::Firebase::Crashlytics::kLogFileName);
        for (std::string line; std::getline(in, line);) {
            JsonValue parsed = JsonValue::parse(line);
            if (parsed["call"] == call) {
                lines.push_back(std::move(parsed));
            }
        }
        return lines;
    }

    std::shared_ptr<Platform::Di::Container> container_;
};

}  // namespace DiagnosticsTests
