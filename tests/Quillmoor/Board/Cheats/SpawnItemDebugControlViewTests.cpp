/*
 * Drives the spawn view through real clicks on its dropdown and button, with a fake control behind
 * it that records what the view asks for. The fixture opens the view, frames are run after a
 * dropdown tap so that the list can fill, and the tests then compare the dropdown's options and
 * the recorded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Ui/Dropdown.h"
#include "Quillmoor/Board/Cheats/ISpawnItemDebugControl.h"
#include "Quillmoor/Board/Cheats/SpawnItemDebugControlView.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::Board {
namespace {

class FakeSpawnControl final : public ISpawnItemDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Spawn Item"; }
    [[nodiscard]] std::vector<std::string> GetAllItems() const override {
        // Counted in a const method, hence the mutable field; the count shows whether the view
        // asks for the list again on later taps.
        ++listings;
        return items;
    }
    void SpawnItem(const std::string& itemId) override { spawned.push_back(itemId); }
    // Keep these in ascending order: a test sorts the dropdown's labels and compares them with
    // this list as it stands.
    std::vector<std::string> items = {"Apple1", "Bread1", "Tool3"};
    std::vector<std::string> spawned;
    mutable int listings = 0;
};

class SpawnItemDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    // Gives the view a catalogue that maps each fake id to itself as the sprite address. The
    // catalogue is built from the ids present at this call, so change the items before opening,
    // and it is in place before a test taps the dropdown.
    SpawnItemDebugControlView& Open() {
        auto catalog = std::make_shared<Items::ItemSpriteCatalog>();
        for (const auto& id : control->items) {
            catalog->ItemIDToSpriteAddressMap.push_back({id, id});
        }
        auto& view = FeatureDebugViewFixture::Open<SpawnItemDebugControlView>(
            SpawnItemDebugControlView::TemplatePath, control);
        view.ItemSpriteCatalog = catalog;
        return view;
    }
    static std::vector<std::string> Labels(const Platform::Ui::Dropdown& dropdown) {
        std::vector<std::string> labels;
        for (const auto& option : dropdown.Options()) {
            labels.push_back(option.text);
        }
        return labels;
    }
    std::shared_ptr<FakeSpawnControl> control = std::make_shared<FakeSpawnControl>();
};

TEST_F(SpawnItemDebugControlViewTest, TheFirstTapFillsTheListOnceAndLaterTapsAddNothing) {
    auto& view = Open();
    auto& dropdown = *view.Dropdown.Get();
    EXPECT_TRUE(dropdown.Options().empty());
    ASSERT_TRUE(ClickPath("Canvas/SpawnItemDebugControl(Clone)/Dropdown"));
    RunFrames(10);
    ASSERT_TRUE(view.IsPopulated());
    auto labels = Labels(dropdown);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, control->items);
    EXPECT_TRUE(dropdown.IsExpanded());  // opened again with the items in it

    // Closed between taps so that each further tap opens the list anew, which is when a second
    // fill would happen.
    dropdown.Hide();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ClickPath("Canvas/SpawnItemDebugControl(Clone)/Dropdown"));
        RunFrames(10);
        dropdown.Hide();
    }
    EXPECT_EQ(dropdown.Options().size(), 3U);
    EXPECT_EQ(control->listings, 1);
}

TEST_F(SpawnItemDebugControlViewTest, TheSpawnButtonSpawnsTheSelectedItem) {
    auto& view = Open();
    ASSERT_TRUE(ClickPath("Canvas/SpawnItemDebugControl(Clone)/SpawnButton"));
    EXPECT_TRUE(control->spawned.empty());  // nothing listed yet
    ASSERT_TRUE(ClickPath("Canvas/SpawnItemDebugControl(Clone)/Dropdown"));
    RunFrames(10);
    auto& dropdown = *view.Dropdown.Get();
    dropdown.Hide();
    // Looks the option up by its text because the order in the dropdown is not assumed. With
    // Apple1, Bread1, Tool3 the index is 2; without a match it stays 0 and the final check fails
    // on the wrong id.
    int tool = 0;
    for (std::size_t i = 0; i < dropdown.Options().size(); ++i) {
        tool = dropdown.Options()[i].text == "Tool3" ? static_cast<int>(i) : tool;
    }
    dropdown.SetValue(tool);
    ASSERT_TRUE(ClickPath("Canvas/SpawnItemDebugControl(Clone)/SpawnButton"));
    // Comparing the whole record also proves that the button spawned once, not twice.
    EXPECT_EQ(control->spawned, std::vector<std::string>{"Tool3"});
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board
