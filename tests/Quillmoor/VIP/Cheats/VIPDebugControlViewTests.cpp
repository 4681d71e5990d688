/*
 * Opens the VIP debug panel on a fake control and works it by clicking paths in the scene. State
 * flows both ways: the panel takes its initial dropdown choice from the control, and picks and
 * button presses are written back to it. The tests therefore set or read the public fields of the
 * fake and compare them with the dropdown's labels and index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/Dropdown.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/VIP/Cheats/IVIPDebugControl.h"
#include "Quillmoor/VIP/Cheats/VIPDebugControlView.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

// Stands in for the real control by keeping the state in a plain field and counting the commands,
// so a test can tell one press from two or none.
class FakeVIPDebugControl final : public IVIPDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "VIP Feature"; }
    [[nodiscard]] VIP::ForcedVIPState ForcedVIPState() const override { return state; }
    void SetForcedVIPState(VIP::ForcedVIPState value) override { state = value; }
    void ClearVIPSave() override { ++clears; }
    void EndInMinute() override { ++ends; }
    VIP::ForcedVIPState state = VIP::ForcedVIPState::None;
    int clears = 0;
    int ends = 0;
};

class VIPDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    // The control is handed over on opening, so a test that wants a particular starting state has
    // to set it before this call.
    VIPDebugControlView& Open() {
        return FeatureDebugViewFixture::Open<VIPDebugControlView>(VIPDebugControlView::TemplatePath, control);
    }
    // Collects the visible texts in list order, which matters because the dropdown's value is an
    // index into that list.
    static std::vector<std::string> Labels(const Platform::Ui::Dropdown& dropdown) {
        std::vector<std::string> labels;
        for (const auto& option : dropdown.Options()) {
            labels.push_back(option.text);
        }
        return labels;
    }
    std::shared_ptr<FakeVIPDebugControl> control = std::make_shared<FakeVIPDebugControl>();
};

TEST_F(VIPDebugControlViewTest, TheChoiceListsTheStatesWithTheStoredOneSelected) {
    control->state = ForcedVIPState::Off;
    auto& view = Open();
    auto& dropdown = *view.ForcedStateDropdown.Get();
    EXPECT_EQ(Labels(dropdown), (std::vector<std::string>{"None", "On", "Off"}));
    // Index 2 is Off in the list None, On, Off.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(control->state, ForcedVIPState::Off);  // showing it wrote nothing
}

TEST_F(VIPDebugControlViewTest, PickingAStateForcesItAndTheButtonsReachTheControl) {
    auto& view = Open();
    // The list has to be opened first: the item clicked next sits under the Dropdown List object
    // beneath the dropdown. Item numbers start at 0, so On is Item 1.
    ASSERT_TRUE(ClickPath("Canvas/VIPDebugControl(Clone)/ForcedStateDropdown"));
    ASSERT_TRUE(ClickPath(
        "Canvas/VIPDebugControl(Clone)/ForcedStateDropdown/Dropdown List/Viewport/Content/Item 1: On"));
    EXPECT_EQ(control->state, ForcedVIPState::On);
    ASSERT_TRUE(ClickPath("Canvas/VIPDebugControl(Clone)/ClearSaveButton"));
    ASSERT_TRUE(ClickPath("Canvas/VIPDebugControl(Clone)/EndInMinuteButton"));
    EXPECT_EQ(control->clears, 1);
    EXPECT_EQ(control->ends, 1);
    // Shown again, the list is rebuilt, not doubled.
    view.GetGameObject().SetActive(false);
    // Hiding and showing the view makes it fill the dropdown a second time; appending without
    // clearing would give six labels.
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(Labels(*view.ForcedStateDropdown.Get()), (std::vector<std::string>{"None", "On", "Off"}));
    // The choice picked earlier, index 1 for On, survives the rebuild.
    EXPECT_EQ(view.ForcedStateDropdown.Get()->Value(), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
