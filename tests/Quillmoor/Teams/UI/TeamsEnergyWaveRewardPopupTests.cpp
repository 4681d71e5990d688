// The energy wave's reward screen in the real screen framework: what it shows and every way it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Support/RecordingHaptics.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

// Both tests build their lookups on this name, so a null result for it after an ending means the
// whole screen is gone, not just its panel.
const std::string Screen = "TeamsEnergyWaveRewardUIRoot(Clone)";
const std::string Panel = Screen + "/Content/";

class TeamsEnergyWaveRewardPopupTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Runs before either test calls ShowReward, which asks for the screen by type only.
        TeamsEnergyWaveRewardUIRoot::RegisterTemplate();
    }
    std::shared_ptr<TeamsEnergyWaveRewardUIHandle> ShowReward(int32_t reward, int32_t before) {
        return Show<TeamsEnergyWaveRewardUIRoot>(
            std::make_shared<TeamsEnergyWaveRewardUIHandle>(reward, before, haptics));
    }
    static std::string TextAt(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        auto* text = object ? object->GetComponent<Platform::Ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    std::shared_ptr<Quillmoor::Testing::RecordingHaptics> haptics =
        std::make_shared<Quillmoor::Testing::RecordingHaptics>();
};

TEST_F(TeamsEnergyWaveRewardPopupTest, ShowsTheRewardAndTheBalanceBefore) {
    ShowReward(8, 95);
    EXPECT_EQ(TextAt(Panel + "Reward/RewardAmountText"), "8");
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "95");
    auto* flying = Platform::Ui::UiPath::Find(Panel + "TotalEnergy/TotalEnergyIcon/FlyingEnergyIconTemplate");
    ASSERT_NE(flying, nullptr);
    // The icon must exist but stay hidden, because it is the template for the flying icons and not
    // part of the resting picture.
    EXPECT_FALSE(flying->ActiveInHierarchy());
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(Platform::Ui::UiPath::Find(Panel + "CheerWavePersons/Person" + std::to_string(i)), nullptr)
            << i;
    }
}

TEST_F(TeamsEnergyWaveRewardPopupTest, OkCloseBackgroundAndBackEachEndIt) {
    // The first three entries are object paths; "back" is only a marker that the loop turns into
    // the back button call.
    const std::string endings[] = {Panel + "OkButton", Panel + "CloseButton", Screen + "/Background", "back"};
    for (const auto& ending : endings) {
        const auto handle = ShowReward(4, 100);
        RunFrames(30);
        if (ending == "back") {
            backButton->HandleAndroidBackButtonPressed();
        } else if (ending == Screen + "/Background") {
            // The background is tapped by screen position, so the tap also has to land outside the
            // panel to count.
            Tap(Platform::Engine::Vector2(40, 40));
        } else {
            ASSERT_TRUE(ClickPath(ending)) << ending;
        }
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << ending;
        // Completion comes first and removal a few frames later. The next round reuses the same
        // object name, so the old screen must be gone by then.
        RunFrames(5);
        EXPECT_EQ(Platform::Ui::UiPath::Find(Screen), nullptr) << ending;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
