/*
 * Checks a switch that swaps between two child objects, one for each state. Build assembles it
 * while inactive and wakes it fully wired, and Looks reads back which child is active. A tap flips
 * the state, swaps the children and tells the subscribers, while the silent setter does the same
 * without telling anyone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Settings/UI/SceneObjectSwapToggle.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Settings::UI {
namespace {

using Platform::Engine::Vector2;

class SceneObjectSwapToggleTest : public Platform::Testing::UiFixture {
protected:
    // An inactive switch with its two looks, woken when the test activates it.
    SceneObjectSwapToggle& Build(bool isOn) {
        auto& image = Platform::Ui::UiFactory::CreateImage(Root(), "Switch", Vector2(200, 100));
        // Switched off before the component is added, so that the component does not wake while
        // its two looks and its state are still unset.
        image.GetGameObject().SetActive(false);
        auto& toggle = image.GetGameObject().AddComponent<SceneObjectSwapToggle>();
        toggle.On = &Platform::Ui::UiFactory::CreateRect(image.GetTransform(), "On").GetGameObject();
        toggle.Off = &Platform::Ui::UiFactory::CreateRect(image.GetTransform(), "Off").GetGameObject();
        toggle.isOn = isOn;
        // Activation wakes the component, which now finds its fields filled and shows the matching
        // look.
        image.GetGameObject().SetActive(true);
        return toggle;
    }
    // Gives the On child first and the Off child second, so a switch that is on reads {true,
    // false}. Having both values also catches two looks shown at once.
    static std::vector<bool> Looks(const SceneObjectSwapToggle& toggle) {
        return {toggle.On->ActiveSelf(), toggle.Off->ActiveSelf()};
    }
};

TEST_F(SceneObjectSwapToggleTest, ItWakesShowingItsStateAndATapFlipsAndTellsIt) {
    auto& toggle = Build(true);
    EXPECT_EQ(Looks(toggle), (std::vector<bool>{true, false}));
    std::vector<bool> changes;
    // The subscription is kept in a named variable so that it lasts for both taps.
    const auto subscription = toggle.ValueChanged().Subscribe([&](bool value) { changes.push_back(value); });
    ASSERT_TRUE(ClickPath("Canvas/Switch"));
    EXPECT_FALSE(toggle.isOn);
    EXPECT_EQ(Looks(toggle), (std::vector<bool>{false, true}));
    ASSERT_TRUE(ClickPath("Canvas/Switch"));
    // Starting from on, the first tap reports false and the second true: the event carries the new
    // state, not the old one.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(SceneObjectSwapToggleTest, ASilentSetChangesTheLookWithoutTelling) {
    auto& toggle = Build(false);
    EXPECT_EQ(Looks(toggle), (std::vector<bool>{false, true}));
    int changes = 0;
    const auto subscription = toggle.ValueChanged().Subscribe([&](bool) { ++changes; });
    // Starting from off, the look must change to {true, false} while the counter stays at 0.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(Looks(toggle), (std::vector<bool>{true, false}));
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Settings::UI
