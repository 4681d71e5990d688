/*
 * Checks the device facts reported to the application, above all that the generated identifier
 * persists. Restarting the application within a test stands for a new launch over the same data
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Engine/DeviceInfo.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

class DeviceInfoTest : public Platform::Testing::EngineFixture {};

TEST_F(DeviceInfoTest, DeviceIdentifierIsStableForTheInstallation) {
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    RestartApplication();
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, DamagedIdentifierFileIsReplacedByAFreshIdentifier) {
    StopApplication();
    // Written while the application is stopped, so the next start meets the damaged file.
    std::ofstream(DataDir() / "device-id") << "not an id";
    RestartApplication();
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The second restart shows that the replacement was stored, not just made up anew for each
    // run.
    RestartApplication();
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, FactsDescribeThisMachineAndTheRendererCanNameItsDevice) {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(DeviceInfo::OperatingSystem().rfind("Linux", 0), 0u);
    EXPECT_GE(DeviceInfo::ProcessorCount(), 1);
    EXPECT_GT(DeviceInfo::SystemMemorySize(), 0);
    EXPECT_EQ(DeviceInfo::GraphicsDeviceName(), "Null Device");
    DeviceInfo::SetGraphicsDevice("SDL software", "Software", "SDL", "2.26");
    EXPECT_EQ(DeviceInfo::GraphicsDeviceName(), "SDL software");
    EXPECT_EQ(DeviceInfo::Platform(), "LinuxPlayer");
}

}  // namespace
