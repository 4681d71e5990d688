/*
 * Tests small layout and input helpers against real rectangles, canvases and tweens. The base
 * fixture adds a way to make rectangles and to advance time by running frames; the derived
 * fixtures build a scroll list, a floating button, a slider switch or a tinted button on top of
 * it. Time passes when frames run, so a tween stands still between calls, and a test has to run
 * frames or lay out before it reads positions that depend on them. Expected values are mostly
 * worked out from the sizes given in the set-up.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RenderMode.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/UI/Common/Layout/ButtonPresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/UI/Common/Layout/FloatingButton.h"
#include "Quillmoor/UI/Common/Layout/LayoutElementProxy.h"
#include "Quillmoor/UI/Common/Layout/NiceLayoutGroup.h"
#include "Quillmoor/UI/Common/Layout/ProgressBarNotchesPresenter.h"
#include "Quillmoor/UI/Common/Layout/ScrollViewExtensions.h"
#include "Quillmoor/UI/Common/Layout/SelectableHelper.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "Quillmoor/UI/Common/Layout/UIGroupInteractabilityBlocker.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Ui::CanvasGroup;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Tarnwick::Quillmoor::UI::Extensions::ScrollViewExtensions;
using Tarnwick::UI::Common::UIGroupInteractabilityBlocker;

class LayoutHelperTest : public Platform::Testing::UiFixture {
protected:
    // A null parent stands for the fixture's root.
    RectTransform& MakeRect(const char* name, Vector2 size, Platform::Engine::Transform* parent = nullptr) {
        return Platform::Ui::UiFactory::CreateRect(parent != nullptr ? *parent : Root(), name, size);
    }
    // The cast drops a part frame and the extra one makes up for it, so the simulated time is a
    // little longer than asked and not shorter. With 20 ms frames, 0.25 s would be 12.5, cut to
    // 12, plus 1, so 13 frames.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs) + 1); }
};

TEST_F(LayoutHelperTest, BlocksOfOneGroupNestAndTheLastOneGivesItBack) {
    auto& group = MakeRect("Buttons", {100, 100}).GetGameObject().AddComponent<CanvasGroup>();
    // Sets up the case where the group was already off. The last release below still turns it on,
    // so a blocker does not bring back the state it found.
    group.SetInteractable(false);  // made non-interactable by other means first
    auto first = UIGroupInteractabilityBlocker::Create(group);
    {
        // Released by its destructor at the end of the scope, which takes the count from 2 to 1
        // and leaves the group blocked by the first one.
        auto second = UIGroupInteractabilityBlocker::Create(group);
        EXPECT_EQ(UIGroupInteractabilityBlocker::BlockCount(group), 2);
    }
    EXPECT_FALSE(group.Interactable());
    EXPECT_EQ(UIGroupInteractabilityBlocker::BlockCount(group), 1);

    auto moved = std::move(first);
    // If moving left the block in both objects, this call would release it early and the group
    // would turn interactable while moved still holds it.
    first.Dispose();  // a moved-from blocker holds nothing
    EXPECT_FALSE(group.Interactable());
    moved.Dispose();
    EXPECT_TRUE(group.Interactable());
    // A second Dispose of the same blocker must not count again, or the total would fall below 0
    // and upset the next block.
    moved.Dispose();
    EXPECT_EQ(UIGroupInteractabilityBlocker::BlockCount(group), 0);
}

TEST_F(LayoutHelperTest, ADestroyedGroupTakesItsCountAlong) {
    // The number of tracked groups is shared by the whole process, so the test compares against a
    // starting value and does not assume 0.
    const int before = UIGroupInteractabilityBlocker::TrackedGroupCount();
    auto& group = MakeRect("Old", {100, 100}).GetGameObject().AddComponent<CanvasGroup>();
    auto block = UIGroupInteractabilityBlocker::Create(group);
    EXPECT_EQ(UIGroupInteractabilityBlocker::TrackedGroupCount(), before + 1);

    Platform::Engine::Object::DestroyImmediate(&group.GetGameObject());
    EXPECT_EQ(UIGroupInteractabilityBlocker::TrackedGroupCount(), before);
    // The block outlives its group here. Releasing it must neither touch the destroyed group nor
    // bring its entry back.
    block.Dispose();

    auto& later = MakeRect("New", {100, 100}).GetGameObject().AddComponent<CanvasGroup>();
    // A new group starts without blocks, whatever happened to the one destroyed before it.
    EXPECT_EQ(UIGroupInteractabilityBlocker::BlockCount(later), 0);
    EXPECT_TRUE(later.Interactable());
}

TEST_F(LayoutHelperTest, TheNiceGridIsAsSquareAsPossible) {
    // The pairs are columns, then rows. They match columns as the square root rounded up and rows
    // as the count divided by columns, rounded up: 5 gives 3 columns and 2 rows, 7 gives 3 and 3,
    // 10 gives 4 and 3. A count of 0 gives an empty grid and must not divide by zero columns.
    const std::vector<std::pair<int, std::pair<int, int>>> cases{
        {0, {0, 0}}, {1, {1, 1}}, {2, {2, 1}}, {4, {2, 2}}, {5, {3, 2}}, {7, {3, 3}}, {10, {4, 3}}};
    for (const auto& [count, size] : cases) {
        EXPECT_EQ(Tarnwick::Quillmoor::UI::NiceLayoutGroup::CalculateGridSize(count), size) << count;
    }
}

TEST_F(LayoutHelperTest, TheNiceGridCentresItsShorterLastRow) {
    auto& grid = MakeRect("Grid", {300, 200});
    grid.GetGameObject().AddComponent<Tarnwick::Quillmoor::UI::NiceLayoutGroup>();
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        // The size of 10 by 10 is a throwaway value; the layout is expected to replace it.
        cells.push_back(&MakeRect("Cell", {10, 10}, &grid));
    }
    LayOut();
    const Rect bounds = ScreenRect(grid);
    // Five cells make a grid of 3 by 2, so in 300 by 200 a cell is 100 by 100. The last row holds
    // two cells, 200 wide, and half of the 100 left over shifts them to 50 and 150.
    const std::vector<Vector2> offsets{{0, 0}, {100, 0}, {200, 0}, {50, 100}, {150, 100}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect cell = ScreenRect(*cells[i]);
        EXPECT_FLOAT_EQ(cell.width, 100) << i;
        EXPECT_FLOAT_EQ(cell.x - bounds.x, offsets[i].x) << i;
        // Screen y grows upwards while the rows run down, so the offset is taken between the top
        // edges.
        EXPECT_FLOAT_EQ(bounds.YMax() - cell.YMax(), offsets[i].y) << i;
    }
}

TEST_F(LayoutHelperTest, AContentOffsetMovesByTheSquareOfTheOffset) {
    auto& viewport = MakeRect("Viewport", {300, 200});
    auto& content = MakeRect("Content", {50, 50}, &viewport);
    auto& view = viewport.GetGameObject().AddComponent<Tarnwick::UI::Common::ContentOffsetView>();
    view.Viewport = &viewport;
    view.Content = &content;
    view.Edge = RectTransform::Edge::Bottom;
    // Half the offset squared is 0.25, and 0.25 of the viewport's height of 200 is the 50 expected
    // below. At an offset of 1 the square is 1 and the content sits a full 200 lower.
    view.SetNormalizedOffset(0.5F);
    const Rect shown = ScreenRect(content);
    EXPECT_FLOAT_EQ(shown.y, ScreenRect(viewport).y - 50);
    // The content began at 50 by 50, so this also shows that the view stretches it to the
    // viewport's size.
    EXPECT_EQ(shown.Size(), Vector2(300, 200));

    auto tween = view.TweenNormalizedOffset(1, 0.2F);
    // Runs past the tween's 0.2 s so that the end value is read, not one on the way.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ScreenRect(content).y, ScreenRect(viewport).y - 200);
    viewport.GetGameObject().SetActive(false);
    // Switching the object off must let go of the properties the view was driving.
    EXPECT_TRUE(view.Tracker().Empty());
}

class ScrollToChildTest : public LayoutHelperTest {
protected:
    // A 200-high view over a list of `count` rows 100 high.
    void Build(int count) {
        scroll_ = &Platform::Ui::UiFactory::CreateScrollView(Root(), "List", {400, 200});
        auto& content = *scroll_->Content();
        // Ten rows make 1000, of which 800 can scroll behind the 200 high view. One row makes 100,
        // which is less than the view.
        content.SetSizeDelta({0, 100.0F * static_cast<float>(count)});
        group_ = &content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        group_->SetChildForceExpandHeight(false);
        for (int i = 0; i < count; ++i) {
            rows_.push_back(&MakeRect("Row", {400, 100}, &content));
        }
        LayOut();
        // A normalized position of 1 is the top of the list, so the tests start with row 0 in
        // place. It is set after the layout, when the heights are known.
        scroll_->SetVerticalNormalizedPosition(1);
    }
    // The index refers to rows_, so Build has to run first and with more rows than the index.
    Platform::Async::Task<> ScrollTo(int row, Platform::Async::CancellationToken ct = {}) {
        return ScrollViewExtensions::ScrollToChildTransform(*scroll_, *rows_[static_cast<std::size_t>(row)],
                                                            *group_, 0, ct);
    }
    Platform::Ui::ScrollRect* scroll_ = nullptr;
    Platform::Ui::VerticalLayoutGroup* group_ = nullptr;
    std::vector<RectTransform*> rows_;
};

TEST_F(ScrollToChildTest, ARowAlreadyInPlaceNeedsNoTween) {
    Build(10);
    // Build leaves the list at the top, where row 0 already is. The task is therefore finished on
    // return, before any frame has run.
    const auto task = ScrollTo(0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Platform::Tween::Tweens::TotalActiveTweens(), 0);
}

// The normalized position counts from the bottom, so the target for row 5 is 1 - 500 / 800 =
// 0.375. The two waits of 0.25 s and 0.3 s fall on either side of the half second.
TEST_F(ScrollToChildTest, ScrollsOverHalfASecondUntilTheRowIsAtTheTop) {
    Build(10);
    const auto task = ScrollTo(5);
    EXPECT_FALSE(task.IsCompleted());
    RunSeconds(0.25);
    EXPECT_FALSE(task.IsCompleted());
    RunSeconds(0.3);
    EXPECT_TRUE(task.IsCompleted());
    // Row 5's top is 500 below the content's top, of 800 that can scroll.
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.375, 1e-4);
    EXPECT_NEAR(ScreenRect(*rows_[5]).YMax(), ScreenRect(*scroll_->Viewport()).YMax(), 0.01);
}

TEST_F(ScrollToChildTest, CancellingStopsTheScrollWhereItIs) {
    Build(10);
    Platform::Async::CancellationTokenSource cancel;
    const auto task = ScrollTo(5, cancel.Token());
    RunSeconds(0.2);
    cancel.Cancel();
    // Read straight after the cancel and compared after another 0.5 s, which would have been
    // enough for the scroll to finish had it gone on.
    const float stopped = scroll_->VerticalNormalizedPosition();
    RunSeconds(0.5);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), stopped);
    // The list scrolls down from 1 towards 0.375, so a larger value shows that cancelling did not
    // jump to the target.
    EXPECT_GT(stopped, 0.375F);
}

TEST_F(ScrollToChildTest, AListShorterThanItsViewHasNothingToScroll) {
    // One row of 100 in a view of 200 leaves no distance to scroll, so there is nothing to divide
    // by. The helper is expected to answer with the current position, and the scroll completes
    // without a fault.
    Build(1);
    const float before = scroll_->VerticalNormalizedPosition();
    const auto task = ScrollTo(0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(scroll_->VerticalNormalizedPosition(), before);
    EXPECT_EQ(ScrollViewExtensions::CalculateNormalizedVerticalPosition(*scroll_, *rows_[0], 0, 0), before)
        << "a number, not 0 / 0";
}

class FloatingButtonTest : public LayoutHelperTest {
protected:
    // The area spans 1000, so a button 100 wide has room for its centre from -450 to 450 around
    // the middle.
    Tarnwick::Engine::UIUtility::FloatingButton& Build() {
        auto& area = MakeRect("Area", {1000, 600});
        auto& image = Platform::Ui::UiFactory::CreateImage(area, "Floating", {100, 100});
        return image.GetGameObject().AddComponent<Tarnwick::Engine::UIUtility::FloatingButton>();
    }
};

TEST_F(FloatingButtonTest, ItDocksToTheNearerSideAndToTheLeftFromTheMiddle) {
    auto& button = Build();
    RectTransform& rect = *button.GetRectTransform();
    const Rect area = ScreenRect(*rect.Parent()->GetGameObject().GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(ScreenRect(rect).x, area.x) << "docked when shown";

    // At x = 0 both gaps are 450 and the tie goes to the left. At 10 the right gap is 440 against
    // 460, so it docks right. At -200 the left gap is 250 against 650.
    for (const auto& [x, docksLeft] :
         std::vector<std::pair<float, bool>>{{0, true}, {10, false}, {-200, true}}) {
        // The button is placed by hand and the drop event is left empty, so docking has to go by
        // where the button is and not by pointer data.
        rect.SetLocalPosition({x, 0, 0});
        Platform::Ui::PointerEventData drop;
        button.OnEndDrag(drop);
        EXPECT_FLOAT_EQ(docksLeft ? ScreenRect(rect).x : ScreenRect(rect).XMax(),
                        docksLeft ? area.x : area.XMax())
            << "dropped at " << x;
    }
}

TEST_F(FloatingButtonTest, ADragMovesItWithinItsParentAndIsNoClick) {
    auto& button = Build();
    RectTransform& rect = *button.GetRectTransform();
    const Rect area = ScreenRect(*rect.Parent()->GetGameObject().GetComponent<RectTransform>());
    // The pointer ends 300 beyond the right edge, which checks the clamping. Its height, 100 above
    // the centre, lies well inside the area, so y should follow the pointer and stay there after
    // docking.
    Drag(ScreenCenter(rect), {area.XMax() + 300, area.Center().y + 100}, 6);
    EXPECT_FLOAT_EQ(ScreenRect(rect).XMax(), area.XMax()) << "clamped, then docked right";
    EXPECT_NEAR(ScreenCenter(rect).y, area.Center().y + 100, 1);

    Platform::Ui::PointerEventData press;
    press.eligibleForClick = true;
    button.OnBeginDrag(press);
    // The flag is cleared on the event passed in, so the caller's own object shows the change.
    EXPECT_FALSE(press.eligibleForClick);
}

TEST_F(FloatingButtonTest, OnAWorldSpaceCanvasADragIsRefused) {
    auto& canvas = Platform::Ui::UiFactory::CreateCanvas("World");
    canvas.SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    auto& area = Platform::Ui::UiFactory::CreateRect(canvas.GetTransform(), "Area", {1000, 600});
    auto& image = Platform::Ui::UiFactory::CreateImage(area, "Floating", {100, 100});
    auto& button = image.GetGameObject().AddComponent<Tarnwick::Engine::UIUtility::FloatingButton>();
    // Taken after the component was added, because a button may already move to a side when it is
    // first shown.
    const auto before = image.GetTransform().Position();
    Platform::Ui::PointerEventData drag;
    drag.position = {900, 900};
    button.OnDrag(drag);
    EXPECT_EQ(image.GetTransform().Position(), before);
    // The refusal ends up in the log and does not reach the caller as an exception; otherwise the
    // call to OnDrag would end the test.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "World space is not implemented"), 1);
}

class SliderToggleTest : public LayoutHelperTest {
protected:
    void SetUp() override {
        LayoutHelperTest::SetUp();
        auto& holder = MakeRect("Switch", {200, 80});
        // Nobody hands the toggle and slider to SliderToggle, so it has to find them itself. The
        // holder stays inactive until both children and the component exist, then it is switched
        // on with everything in place.
        holder.GetGameObject().SetActive(false);
        toggle_ = &Platform::Ui::UiFactory::CreateToggle(holder, "Toggle");
        slider_ = &Platform::Ui::UiFactory::CreateSlider(holder, "Slider");
        sliderToggle_ = &holder.GetGameObject().AddComponent<Tarnwick::Quillmoor::UI::SliderToggle>();
        holder.GetGameObject().SetActive(true);
        // Subscribed after activation so that whatever happens while the switch starts up is not
        // counted as a change.
        changes_ = toggle_->OnValueChanged().Subscribe([this](bool) { ++changeCount_; });
    }
    Platform::Ui::Toggle* toggle_ = nullptr;
    Platform::Ui::Slider* slider_ = nullptr;
    Tarnwick::Quillmoor::UI::SliderToggle* sliderToggle_ = nullptr;
    Platform::Subscription changes_;
    int changeCount_ = 0;
};

TEST_F(SliderToggleTest, ASilentSetMovesTheSwitchAtOnceWithoutEventOrSlide) {
    ASSERT_FALSE(sliderToggle_->IsOn());
    // The three effects belong together: the slider reaches its end value without a frame being
    // run, the toggle's listeners hear nothing and no slide is left running to move it later.
    sliderToggle_->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(sliderToggle_->IsOn());
    EXPECT_FLOAT_EQ(slider_->Value(), 1);
    EXPECT_EQ(changeCount_, 0);
    EXPECT_FALSE(sliderToggle_->SlideTween().IsActive());
}

TEST_F(SliderToggleTest, AToggleChangeSlidesTheSwitchOverItsAnimationDuration) {
    toggle_->SetIsOn(true);
    EXPECT_EQ(changeCount_, 1);
    // The event comes at once but the slider still stands at its old value, since no frame has
    // run. It is on its way after 0.1 s and has arrived after about 0.3 s.
    EXPECT_FLOAT_EQ(slider_->Value(), 0);
    RunSeconds(0.1);
    EXPECT_GT(slider_->Value(), 0);
    EXPECT_LT(slider_->Value(), 1);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(slider_->Value(), 1);

    // Goes through the switch rather than the toggle: the listeners are told, unlike with the
    // silent set, yet the slider jumps without a slide.
    sliderToggle_->SetIsOn(false);
    EXPECT_EQ(changeCount_, 2);
    EXPECT_FLOAT_EQ(slider_->Value(), 0) << "a direct set jumps";
}

class ButtonPresenterTest : public LayoutHelperTest {
protected:
    void SetUp() override {
        LayoutHelperTest::SetUp();
        auto& panel = MakeRect("Panel", {400, 200});
        group_ = &panel.GetGameObject().AddComponent<CanvasGroup>();
        // Kept inactive while the button is put together, so that the list of elements to tint is
        // filled before the presenter becomes active.
        panel.GetGameObject().SetActive(false);
        button_ = &Platform::Ui::UiFactory::CreateButton(panel, "Complete", "Done");
        icon_ = &Platform::Ui::UiFactory::CreateImage(button_->GetTransform(), "Icon", {40, 40}, red_);
        helper_ = &button_->GetGameObject().AddComponent<SelectableHelper>();
        presenter_ = &button_->GetGameObject().AddComponent<ButtonPresenter>();
        presenter_->ElementsToTint.emplace_back(icon_);
        panel.GetGameObject().SetActive(true);
    }
    const Color red_{1, 0, 0, 1};
    CanvasGroup* group_ = nullptr;
    Platform::Ui::Button* button_ = nullptr;
    Platform::Ui::Image* icon_ = nullptr;
    SelectableHelper* helper_ = nullptr;
    ButtonPresenter* presenter_ = nullptr;
};

TEST_F(ButtonPresenterTest, AButtonInABlockedGroupGreysOutAndGetsItsColoursBack) {
    EXPECT_EQ(icon_->GetColor(), red_);
    EXPECT_EQ(presenter_->Button(), button_);
    {
        auto block = UIGroupInteractabilityBlocker::Create(*group_);
        // The block is made on the parent's group, not on the button. A frame is run to let the
        // change reach the button and its tint before the colour is read.
        RunFrame();
        EXPECT_EQ(icon_->GetColor(), Color(0.5F, 0.5F, 0.5F, 1));
    }
    RunFrame();
    // The tint must keep the original colour somewhere, because red cannot be worked out again
    // from the grey.
    EXPECT_EQ(icon_->GetColor(), red_);
}

TEST_F(ButtonPresenterTest, WritingTheSameInteractabilityRaisesNothing) {
    std::vector<bool> seen;
    auto subscription =
        helper_->OnIsInteractableChanged().Subscribe([&](bool value) { seen.push_back(value); });
    ASSERT_TRUE(helper_->IsInteractable());
    helper_->SetIsInteractable(true);
    helper_->SetIsInteractable(false);
    helper_->SetIsInteractable(false);
    // Of the writes true, false and false, just the first false changes the state. The list also
    // shows that subscribing does not report the current value.
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST_F(LayoutHelperTest, ALayoutProxyAsksForItsTargetsSizeAndFollowsItsChildren) {
    auto& column = MakeRect("Column", {300, 600});
    auto& columnGroup = column.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // Lets the column set the height of its children, which is how the size the proxy asks for
    // becomes the height of the stand.
    columnGroup.SetChildControlHeight(true);
    columnGroup.SetChildForceExpandHeight(false);
    auto& stand = MakeRect("Stand", {300, 10}, &column);
    // The target lies outside the column, so its size can reach the stand through the proxy alone.
    auto& list = MakeRect("List", {300, 10});
    auto& listGroup = list.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    listGroup.SetChildForceExpandHeight(false);
    stand.GetGameObject().SetActive(false);
    auto& proxy = stand.GetGameObject().AddComponent<Tarnwick::Quillmoor::UI::LayoutElementProxy>();
    // Set while the stand is inactive, so the proxy already has its target when it is switched on.
    proxy.Target = &list;
    stand.GetGameObject().SetActive(true);
    for (int i = 0; i < 2; ++i) {
        Platform::Ui::UiFactory::CreateImage(list, "Entry", {300, 50})
            .GetGameObject()
            .AddComponent<Platform::Ui::LayoutElement>()
            .SetPreferredHeight(50);
    }
    RunFrame();
    // Two entries with a preferred height of 50 add up to 100, replacing the stand's initial 10.
    EXPECT_FLOAT_EQ(stand.GetRect().height, 100);

    Platform::Ui::UiFactory::CreateImage(list, "Entry", {300, 50})
        .GetGameObject()
        .AddComponent<Platform::Ui::LayoutElement>()
        .SetPreferredHeight(50);
    // An entry added later gets two frames to go through the list's layout and then the column's,
    // giving 3 x 50 = 150.
    RunFrames(2);
    EXPECT_FLOAT_EQ(stand.GetRect().height, 150);
}

TEST_F(LayoutHelperTest, NotchesSplitTheBarIntoEqualParts) {
    auto& bar = MakeRect("Bar", {400, 40});
    // The template stays outside the bar, so the bar's children are the notches and nothing else.
    auto& notch = MakeRect("Notch", {4, 40});
    notch.GetGameObject().SetActive(false);
    auto& notches = bar.GetGameObject().AddComponent<ProgressBarNotchesPresenter>();
    notches.NotchTemplate = &notch.GetGameObject();
    notches.SetNotches(2);
    // A second call replaces the outcome of the first. If it merely added notches, the bar would
    // hold 5 and the count below would fail.
    notches.SetNotches(3);
    ASSERT_EQ(bar.ChildCount(), 3);
    RunFrame();
    for (int i = 0; i < 3; ++i) {
        // Three notches cut the bar into four parts of 400 / 4 = 100. Measured from the bar's
        // centre, the left edge is at -200, so they stand at -100, 0 and 100, with none on the
        // edges.
        EXPECT_FLOAT_EQ(bar.GetChild(i)->LocalPosition().x, -200 + 100.0F * static_cast<float>(i + 1)) << i;
    }
}

}  // namespace
