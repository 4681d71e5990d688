#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/VisualProgression/Cheats/IVisualProgressionDebugControl.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControlView.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Strings = std::vector<std::string>;

class FakeVisualProgressionDebugControl final : public IVisualProgressionDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Visual Progression"; }
    [[nodiscard]] Strings GetTaskChainsWithVisualProgression() const override { return chains; }
    void PlayVisualProgression(const std::string& chainId) override { played.push_back(chainId); }
    void CancelVisualProgression() override { ++cancels; }
    Strings chains{"GardenRenovates", "TildaRenovates"};
    Strings played;
    int cancels = 0;
};

class VisualProgressionDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    VisualProgressionDebugControlView& Open() {
        return FeatureDebugViewFixture::Open<VisualProgressionDebugControlView>(
            VisualProgressionDebugControlView::TemplatePath, control);
    }
    static Strings Labels(const Platform::Ui::Dropdown& dropdown) {
        Strings labels;
        for (const auto& option : dropdown.Options()) {
            labels.push_back(option.text);
        }
        return labels;
    }
    static constexpr const char* View = "Canvas/VisualProgressionDebugControl(Clone)/";
    std::shared_ptr<FakeVisualProgressionDebugControl> control =
        std::make_shared<FakeVisualProgressionDebugControl>();
};

TEST_F(VisualProgressionDebugControlViewTest, PlayReplaysTheChosenChainAndCancelStopsIt) {
    auto& view = Open();
    EXPECT_EQ(view.Title.Get()->GetText(), "Visual Progression");
    EXPECT_EQ(Labels(*view.Dropdown.Get()), (Strings{"GardenRenovates", "TildaRenovates"}));

    ASSERT_TRUE(ClickPath(std::string(View) + "PlayButton"));
    ASSERT_TRUE(ClickPath(std::string(View) + "Dropdown"));
    ASSERT_TRUE(
        ClickPath(std::string(View) + "Dropdown/Dropdown List/Viewport/Content/Item 1: TildaRenovates"));
    ASSERT_TRUE(ClickPath(std::string(View) + "PlayButton"));
    EXPECT_EQ(control->played, (Strings{"GardenRenovates", "TildaRenovates"}));
    ASSERT_TRUE(ClickPath(std::string(View) + "CancelButton"));
    EXPECT_EQ(control->cancels, 1);
}

TEST_F(VisualProgressionDebugControlViewTest, ShownAgainTheListIsTheControlsAnswerOfThatMoment) {
    auto& view = Open();
    control->chains = {"CafeRenovates", "TildaRenovates"};
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(Labels(*view.Dropdown.Get()), (Strings{"CafeRenovates", "TildaRenovates"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
