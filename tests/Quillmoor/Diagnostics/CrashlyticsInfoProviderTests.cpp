/*
 * Checks which custom keys and which user id CrashlyticsInfoProvider hands to Crashlytics, read
 * back from the fixture's log file. One test passes in a partly filled CrashDiagnosticInformation,
 * another lets Initialize gather the facts, and both compare the key order with the same list. The
 * other two go through the container: a signal on its bus has to set a key, and the resolved
 * provider has to pass on a user id. Firebase is not started in these tests, so the calls must
 * work without it.
 */
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrashReportingFixture.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Application.h"
#include "Quillmoor/Diagnostics/CrashDiagnosticInformation.h"
#include "Quillmoor/OnlinePlay/ConfigurationController.h"

namespace {

using DiagnosticsTests::JsonValue;
using Tarnwick::Quillmoor::Diagnostics::CrashDiagnosticInformation;
using Tarnwick::Quillmoor::Diagnostics::CrashlyticsInfoProvider;
using Tarnwick::Quillmoor::OnlinePlay::ConfigurationController;

// Positions in this list are the indices used in the tests: "ProcessorCount" stands at 2, so its
// value is lines[2]. Adding or moving a key in the middle shifts the indices in both tests that
// use the list.
const std::vector<std::string> kMemberOrder = {"OperatingSystem",
                                               "OperatingSystemFamily",
                                               "ProcessorCount",
                                               "ProcessorFrequency",
                                               "ProcessorType",
                                               "SystemMemorySize",
                                               "GraphicsDeviceId",
                                               "GraphicsDeviceVendorId",
                                               "GraphicsDeviceName",
                                               "GraphicsDeviceType",
                                               "GraphicsDeviceVendor",
                                               "GraphicsDeviceVersion",
                                               "GraphicsMemorySize",
                                               "ApplicationVersion",
                                               "BuildGuid",
                                               "DeviceId",
                                               "InstallMode",
                                               "InternetReachability",
                                               "Platform",
                                               "SystemLanguage",
                                               "EngineVersion"};

class CrashlyticsInfoProviderTest : public DiagnosticsTests::CrashReportingFixture {
protected:
    // Keeps the written order and any repeats, so one comparison with kMemberOrder catches a
    // missing, extra, doubled or misplaced key.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const JsonValue& line : CrashlyticsLines("SetCustomKey")) {
            keys.push_back(line["key"].get<std::string>());
        }
        return keys;
    }
};

TEST_F(CrashlyticsInfoProviderTest, EveryFactBecomesAKeyInMemberOrderAsText) {
    // Only some fields are filled, yet all 21 keys are expected: an unset fact still gets its key.
    CrashDiagnosticInformation info;
    info.OperatingSystem = std::string("Linux 6.1 Debian GNU/Linux 12");
    info.ProcessorCount = 12;
    // Zero here and -1 below are real values and must come out as "0" and "-1", unlike an absent
    // fact, which comes out as null.
    info.ProcessorFrequency = 0;
    info.SystemMemorySize = 15872;
    info.GraphicsDeviceId = -1;
    info.ApplicationVersion = std::string("0.1.0");
    info.GraphicsDeviceName = {};  // a fact the platform cannot give

    CrashlyticsInfoProvider().SetAppDiagnosticsKeys(info);

    const std::vector<JsonValue> lines = CrashlyticsLines("SetCustomKey");
    // An assertion and not an expectation, because it also fixes the number of lines at 21 and so
    // keeps the indices below in range.
    ASSERT_EQ(Keys(), kMemberOrder);
    EXPECT_EQ(lines[0]["value"], "Linux 6.1 Debian GNU/Linux 12");
    EXPECT_EQ(lines[2]["value"], "12");
    EXPECT_EQ(lines[3]["value"], "0");
    EXPECT_EQ(lines[5]["value"], "15872");
    EXPECT_EQ(lines[6]["value"], "-1");
    EXPECT_TRUE(lines[8]["value"].is_null());
    EXPECT_EQ(lines[13]["value"], "0.1.0");
}

TEST_F(CrashlyticsInfoProviderTest, InitializeReportsTheEnginesFacts) {
    CrashlyticsInfoProvider().Initialize();

    const std::vector<JsonValue> lines = CrashlyticsLines("SetCustomKey");
    ASSERT_EQ(Keys(), kMemberOrder);
    EXPECT_EQ(lines[1]["value"], "Linux");
    EXPECT_EQ(lines[13]["value"], Platform::Engine::Application::Version());
    EXPECT_EQ(lines[18]["value"], "LinuxPlayer");
    // Index 15 is "DeviceId". Only its length is checked, 32 characters, not its content.
    EXPECT_EQ(lines[15]["value"].get<std::string>().size(), 32u);
    for (const JsonValue& line : lines) {
        // Covers the facts without an expected value above: each one is text or null, never a JSON
        // number.
        EXPECT_TRUE(line["value"].is_null() || line["value"].is_string()) << line.dump();
    }
}

TEST_F(CrashlyticsInfoProviderTest, EachResolvedConfigHashSetsTheKey) {
    const auto bus = container_->Resolve<Platform::Di::SignalBus>();

    // Two signals have to give two lines in firing order, so a later hash is set again and not
    // ignored because the key already has a value.
    bus->Fire(ConfigurationController::ConfigHashResolved{"a1b2c3"});
    bus->Fire(ConfigurationController::ConfigHashResolved{"d4e5f6"});

    const std::vector<JsonValue> lines = CrashlyticsLines("SetCustomKey");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["key"], "configHash");
    EXPECT_EQ(lines[0]["value"], "a1b2c3");
    EXPECT_EQ(lines[1]["value"], "d4e5f6");
}

TEST_F(CrashlyticsInfoProviderTest, TheUserIdGoesToTheReporter) {
    container_->Resolve<CrashlyticsInfoProvider>()->SetUserId("3c1e-player");

    const std::vector<JsonValue> lines = CrashlyticsLines("SetUserId");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["userId"], "3c1e-player");
}

}  // namespace
