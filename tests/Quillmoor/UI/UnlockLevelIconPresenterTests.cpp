/*
 * Checks that the presenter hides its object while unlocked and, while locked, shows it with the
 * required level as text.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

class UnlockLevelIconPresenterTest : public Platform::Testing::UiFixture {};

TEST_F(UnlockLevelIconPresenterTest, TheLockShowsTheLevelOnlyWhileLocked) {
    auto& label = Platform::Ui::UiFactory::CreateText(Root(), "Level", "7");
    auto& icon = label.GetGameObject().AddComponent<UnlockLevelIconPresenter>();
    icon.UnlockLevelLabel = &label;

    // The seed text differs from the level passed in, so an unchanged 7 proves that the unlocked
    // branch leaves the label alone.
    icon.UpdateVisuals(false, 12);
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(label.GetText(), "7");

    icon.UpdateVisuals(true, 12);
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(label.GetText(), "12");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
