/*
 * Checks how the info bar, the board and the gift holder are laid out again when the screen's safe
 * area gains a top or bottom inset. The fixture builds the three rects at their scene positions
 * and hands them to the layout component with the header, navigation bar and gap sizes. Each test
 * sets the insets, runs frames and compares the resulting screen rects, whose y grows upwards from
 * the bottom edge.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/MainScreenSafeLayout.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Screen;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;

// The main screen's middle as the scene lays it out on a 1080 x 1920 canvas: a 200 high header on top, the
// info bar under it, the board under that and a 200 high navigation bar at the bottom, 20 apart.
class MainScreenSafeLayoutTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        info = &Platform::Ui::UiFactory::CreateRect(Root(), "InfoPresenter");
        // The bar spans y 1500 to 1700, which is 1920 minus the 200 header and the 20 gap.
        info->Set(Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(40, 1500), Vector2(820, 200));
        board = &Platform::Ui::UiFactory::CreateRect(Root(), "Board");
        board->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 50, 980);
        // An inset of 440 from the top puts the upper edge at 1920 - 440 = 1480, one gap below the
        // bar; 1260 high, the board ends at 220, one gap above the navigation bar.
        board->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 440, 1260);
        holder = &Platform::Ui::UiFactory::CreateRect(Root(), "GiftHolder");
        holder->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0.5F), Vector2(0, 100),
                    Vector2(150, 150));
        auto& layout = Platform::Engine::GameObject::Create("SafeLayout", &Root().GetTransform())
                           ->AddComponent<MainScreenSafeLayout>();
        // The component exists before its fields are filled, so all of them must be set before a
        // test runs its first frame.
        layout.InfoBar = info;
        layout.Board = board;
        layout.GiftHolder = holder;
        layout.HeaderHeight = 200;
        layout.NavigationBarHeight = 200;
        layout.Gap = 20;
    }
    void TearDown() override {
        // The insets are set through static calls and would otherwise carry over into the next
        // test.
        Screen::Reset();
        UiFixture::TearDown();
    }

    RectTransform* info = nullptr;
    RectTransform* board = nullptr;
    RectTransform* holder = nullptr;
};

TEST_F(MainScreenSafeLayoutTest, WithoutMarginsTheInfoBarAndTheBoardStayWhereTheScenePutThem) {
    RunFrames(2);
    EXPECT_EQ(ScreenRect(*info), Rect(40, 1500, 820, 200));
    EXPECT_EQ(ScreenRect(*board), Rect(50, 220, 980, 1260));
    // Centred at (540, 100) with a size of 150, the holder starts at 540 - 75 = 465 and 100 - 75 =
    // 25.
    EXPECT_EQ(ScreenRect(*holder), Rect(465, 25, 150, 150));
}

TEST_F(MainScreenSafeLayoutTest, ANotchPushesTheInfoBarDownAndShrinksTheBoardBetweenItAndTheNavigationBar) {
    Screen::SetSafeAreaInsets(90, 0);
    RunFrames(2);
    const Rect bar = ScreenRect(*info);
    // This gives 1610. With the bar still 200 high its lower edge is 1410, so the board's top
    // comes to 1390. From 220 up that leaves 1170 of the 1260 height, and the same ratio makes the
    // width 910.
    EXPECT_FLOAT_EQ(bar.YMax(), 1920 - 90 - 200 - 20) << "under the header the notch moved down";
    EXPECT_FLOAT_EQ(bar.x, 40);
    const Rect cells = ScreenRect(*board);
    EXPECT_FLOAT_EQ(cells.YMax(), bar.y - 20);
    EXPECT_FLOAT_EQ(cells.y, 200 + 20) << "clear of the navigation bar";
    EXPECT_FLOAT_EQ(cells.Center().x, 540) << "still in the middle";
    EXPECT_NEAR(cells.width / cells.height, 980.0F / 1260.0F, 0.001F) << "shrunk, not squeezed";

    // Full size can only return if the layout works from the board's scene size and not from the
    // size it shrank to last time.
    Screen::SetSafeAreaInsets(0, 0);
    RunFrames(2);
    EXPECT_EQ(ScreenRect(*board), Rect(50, 220, 980, 1260)) << "back at full size without the notch";
}

TEST_F(MainScreenSafeLayoutTest, AHomeBarLiftsTheBoardsLowerEdge) {
    Screen::SetSafeAreaInsets(0, 60);
    RunFrames(2);
    EXPECT_EQ(ScreenRect(*info), Rect(40, 1500, 820, 200));
    // The lower edge rises from 220 to 280 while the top stays at 1480, so the board shrinks to a
    // height of 1200.
    EXPECT_FLOAT_EQ(ScreenRect(*board).y, 60 + 200 + 20);
    EXPECT_FLOAT_EQ(ScreenRect(*board).YMax(), 1480);
    EXPECT_FLOAT_EQ(ScreenRect(*holder).Center().y, 60 + 100) << "in the middle of the lifted navigation bar";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
