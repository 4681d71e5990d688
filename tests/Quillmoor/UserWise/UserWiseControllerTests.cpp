#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Quillmoor/UserWise/UserWiseController.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::UserWise {
namespace {

using Platform::Engine::LogType;

// The stand-in over the content folder of a headless application.
class UserWiseControllerTest : public Platform::Testing::EngineFixture {
protected:
    void WriteConfigs(const std::string& text) {
        const auto path = ContentDir() / std::string(UserWiseController::RemoteConfigsFile);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static std::vector<std::string> BundleIds(const std::vector<UserWiseRemoteConfiguration>& configs) {
        std::vector<std::string> ids;
        for (const auto& config : configs) {
            ids.push_back(config.BundleConfig().Match(
                [](const UserWiseBundleConfig& b) { return b.bundleId; }, [] { return std::string("-"); }));
        }
        return ids;
    }
};

TEST_F(UserWiseControllerTest, TheContentFileListsItsConfigurationsInOrderAndDropsUnreadableEntries) {
    WriteConfigs(R"([{"bundleConfig":{"bundleId":"b"}}, 7, {"bundleConfig":{"bundleId":"a"}},
                     {"contentConfig":"not a configuration"}, {}])");
    const UserWiseController controller;
    EXPECT_EQ(BundleIds(controller.GetRemoteConfigs()), (std::vector<std::string>{"b", "a", "-"}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "is dropped"), 2);
    // Read once: a changed file is seen by the next game start.
    WriteConfigs("[]");
    EXPECT_EQ(controller.GetRemoteConfigs().size(), 3U);
}

TEST_F(UserWiseControllerTest, AMissingFileMeansNoConfigurationsAndABadOneIsLogged) {
    EXPECT_TRUE(UserWiseController().GetRemoteConfigs().empty());
    EXPECT_EQ(Logs().Count(LogType::Error) + Logs().Count(LogType::Exception), 0);

    for (const char* text : {"{\"bundleConfig\":{}}", "[{", ""}) {
        Logs().Clear();
        WriteConfigs(text);
        EXPECT_TRUE(UserWiseController().GetRemoteConfigs().empty()) << text;
        EXPECT_EQ(Logs().Count(LogType::Error) + Logs().Count(LogType::Exception), 1) << text;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UserWise
