/*
 * Sets up a button presenter twice and counts what its clicks play. The fixture wires a button, a
 * label and the presenter by hand, and the handler given to Setup appends to a shared list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Haptics/PlayHapticButtonPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Haptics {
namespace {

class PlayHapticButtonTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        button = &Platform::Ui::UiFactory::CreateButton(Root(), "Play", "");
        // The label starts empty, so the text checked later must come from Setup.
        name =
            &Platform::Ui::UiFactory::CreateText(Root(), "Name", "", 30, Platform::Engine::Vector2(300, 60));
        presenter = &button->GetGameObject().AddComponent<PlayHapticButtonPresenter>();
        presenter->Button = button;
        presenter->Name = name;
    }

    Platform::Ui::Button* button = nullptr;
    Platform::Ui::Text* name = nullptr;
    PlayHapticButtonPresenter* presenter = nullptr;
    std::vector<HapticType> played;
};

TEST_F(PlayHapticButtonTest, ShowsThePresetAndPlaysItAtEveryClickOfTheLatestSetup) {
    presenter->Setup([this](HapticType type) { played.push_back(type); }, HapticType::Warning);
    button->OnClick().Invoke();
    // The second Setup has to replace the first handler, not join it. One click before and two
    // after give three entries; a leftover first handler would add a Warning at both later clicks
    // and make five.
    presenter->Setup([this](HapticType type) { played.push_back(type); }, HapticType::RigidImpact);
    button->OnClick().Invoke();
    button->OnClick().Invoke();

    EXPECT_EQ(name->GetText(), "RigidImpact");
    EXPECT_EQ(played, (std::vector<HapticType>{HapticType::Warning, HapticType::RigidImpact,
                                               HapticType::RigidImpact}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Haptics
