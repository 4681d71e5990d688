/*
 * Builds small trees of rectangles, runs the layout by hand and compares the resulting places and
 * sizes with hand-worked numbers. There is no canvas or frame loop: adding and changing groups
 * marks them, and RebuildMarked() resolves what is marked in one go, so a test calls it before it
 * reads a rectangle that a group controls. Plain anchor and offset changes need no rebuild. Places
 * are measured from the parent's top left corner with y pointing down, while anchored positions
 * and offsets have y pointing up.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/VerticalLayoutGroup.h"

namespace Platform::Ui {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

// A 1080 x 1920 root rectangle, destroyed with the test.
class LayoutTest : public ::testing::Test {
protected:
    // Without a parent the size delta is the size itself, so the root measures exactly 1080 x
    // 1920.
    LayoutTest() {
        root_ = GameObject::Create("Root");
        rootRect_ = &root_->AddComponent<RectTransform>();
        rootRect_->SetSizeDelta(Vector2(1080, 1920));
    }
    ~LayoutTest() override {
        Engine::Object::DestroyImmediate(root_);
        // The rebuilder keeps its state outside the fixture. Resetting it after the tree is gone
        // keeps marks or callbacks of one test from reaching the next.
        LayoutRebuilder::Reset();
    }

    // Creates a rectangle under `parent` as its last child. Its anchors are left at their
    // defaults, a single point, so `size` is the real size until a layout group or an anchor
    // change takes over.
    RectTransform& Child(RectTransform& parent, const char* name, Vector2 size = Vector2(100, 100)) {
        auto* object = GameObject::Create(name, &parent);
        auto& rect = object->AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    // The rectangle of `rect` relative to the top-left corner of `parent`, y down: what a layout promises.
    static Rect FromTopLeft(const RectTransform& rect, const RectTransform& parent) {
        // The corners run from bottom left (0) over top left (1) to top right (2). World y points
        // up, so the top distance is the parent's top minus the child's top.
        const auto corners = rect.GetWorldCorners();
        const auto parentCorners = parent.GetWorldCorners();
        const float left = corners[0].x - parentCorners[1].x;
        const float top = parentCorners[1].y - corners[1].y;
        return {left, top, corners[2].x - corners[0].x, corners[1].y - corners[0].y};
    }

    GameObject* root_ = nullptr;
    RectTransform* rootRect_ = nullptr;
};

TEST_F(LayoutTest, AnchorsStretchAChildWithItsParent) {
    auto& panel = Child(*rootRect_, "Panel", Vector2(400, 300));
    auto& fill = Child(panel, "Fill");
    // The margins are left 10, bottom 20, right 30 and top 40. In 400 x 300 that leaves 360 x 240,
    // and the margins stay the same when the panel grows.
    fill.Stretch(10, 20, 30, 40);
    EXPECT_EQ(fill.GetRect().Size(), Vector2(360, 240));
    panel.SetSizeDelta(Vector2(600, 500));
    EXPECT_EQ(fill.GetRect().Size(), Vector2(560, 440));
    EXPECT_EQ(FromTopLeft(fill, panel), Rect(10, 40, 560, 440));
    // A point-anchored sibling keeps its size and its place relative to the anchor.
    auto& corner = Child(panel, "Corner", Vector2(50, 50));
    corner.SetAnchors(Vector2(1, 1), Vector2(1, 1));
    corner.SetAnchoredPosition(Vector2(-25, -25));
    panel.SetSizeDelta(Vector2(800, 700));
    // The centre stays 25 left of and 25 below the panel's top right corner, so the 50 wide box
    // begins at 800 - 50 = 750 and touches the top edge.
    EXPECT_EQ(FromTopLeft(corner, panel), Rect(750, 0, 50, 50));
}

TEST_F(LayoutTest, SetInsetAndSizeFromParentEdge) {
    auto& panel = Child(*rootRect_, "Panel", Vector2(400, 300));
    auto& bar = Child(panel, "Bar");
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 400);
    EXPECT_EQ(FromTopLeft(bar, panel), Rect(0, 10, 400, 50));
    // Replaces the horizontal placement alone: 400 - 20 - 100 = 280 from the left, while the 10
    // from the top set earlier is kept.
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 100);
    EXPECT_EQ(FromTopLeft(bar, panel), Rect(280, 10, 100, 50));
}

TEST_F(LayoutTest, OffsetsMoveEdgesIndependently) {
    auto& panel = Child(*rootRect_, "Panel", Vector2(400, 300));
    auto& child = Child(panel, "Child");
    child.SetAnchors(Vector2(0, 0), Vector2(1, 1));
    child.SetOffsetMin(Vector2(10, 20));
    // Measured from the top right anchor, so negative values pull the edge inwards. The width is
    // 400 - 10 - 30 = 360 and the height 300 - 20 - 40 = 240.
    child.SetOffsetMax(Vector2(-30, -40));
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(FromTopLeft(child, panel), Rect(10, 40, 360, 240));
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenWithSpacingAndPadding) {
    auto& column = Child(*rootRect_, "Column", Vector2(500, 800));
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding(RectOffset{20, 20, 20, 20});
    group.SetChildControlWidth(true);
    // With height control off the children keep their own heights, while their widths become the
    // inner width, 500 - 20 - 20 = 460.
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    auto& a = Child(column, "A", Vector2(100, 100));
    auto& b = Child(column, "B", Vector2(100, 150));
    auto& c = Child(column, "C", Vector2(100, 50));
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(FromTopLeft(a, column), Rect(20, 20, 460, 100));
    // Each child starts where the last one ended plus the spacing: 20 + 100 + 10 = 130, then 130 +
    // 150 + 10 = 290.
    EXPECT_EQ(FromTopLeft(b, column), Rect(20, 130, 460, 150));
    EXPECT_EQ(FromTopLeft(c, column), Rect(20, 290, 460, 50));
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 20 + 100 + 10 + 150 + 10 + 50 + 20);
}

TEST_F(LayoutTest, VerticalGroupSharesSpaceByFlexibleSizes) {
    auto& column = Child(*rootRect_, "Column", Vector2(200, 400));
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(false);
    auto& header = Child(column, "Header");
    auto& header_element = header.GetGameObject().AddComponent<LayoutElement>();
    header_element.SetPreferredHeight(100);
    auto& body = Child(column, "Body");
    auto& body_element = body.GetGameObject().AddComponent<LayoutElement>();
    body_element.SetMinHeight(50);
    // Only the body is flexible, so it gets what the header's preferred 100 leaves of the 400. Its
    // minimum of 50 does not come into play.
    body_element.SetFlexibleHeight(1);
    LayoutRebuilder::RebuildMarked();
    EXPECT_FLOAT_EQ(header.GetRect().height, 100);
    EXPECT_FLOAT_EQ(body.GetRect().height, 300);
    // Ignored children take no space.
    header_element.SetIgnoreLayout(true);
    LayoutRebuilder::RebuildMarked();
    EXPECT_FLOAT_EQ(body.GetRect().height, 400);
}

TEST_F(LayoutTest, HorizontalGroupAlignsAndReverses) {
    auto& row = Child(*rootRect_, "Row", Vector2(1000, 200));
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    // Forced expansion would share the spare width and height among the children, and no block of
    // fixed size would be left to centre.
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(20);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& a = Child(row, "A", Vector2(100, 100));
    auto& b = Child(row, "B", Vector2(200, 50));
    LayoutRebuilder::RebuildMarked();
    // 320 wide block centred in 1000: starts at 340.
    EXPECT_EQ(FromTopLeft(a, row), Rect(340, 50, 100, 100));
    // The second child starts at 340 + 100 + 20 = 460. Across the row each child is centred on its
    // own: (200 - 50) / 2 = 75.
    EXPECT_EQ(FromTopLeft(b, row), Rect(460, 75, 200, 50));
    group.SetReverseArrangement(true);
    LayoutRebuilder::RebuildMarked();
    // Reversed, the block stays where it was but B comes first, and A follows at 340 + 200 + 20 =
    // 560.
    EXPECT_EQ(FromTopLeft(b, row).x, 340);
    EXPECT_EQ(FromTopLeft(a, row).x, 560);
}

TEST_F(LayoutTest, GridWithSevenFixedColumnsWrapsTheEighthChild) {
    auto& board = Child(*rootRect_, "Board", Vector2(1000, 600));
    auto& grid = board.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(7);
    grid.SetCellSize(Vector2(120, 120));
    grid.SetSpacing(Vector2(10, 10));
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 8; ++i) {
        // The children's own 10 x 10 is replaced by the cell size. The shared name does no harm,
        // since they are reached by pointer.
        cells.push_back(&Child(board, "Cell", Vector2(10, 10)));
    }
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(FromTopLeft(*cells[0], board), Rect(0, 0, 120, 120));
    // Columns repeat every 120 + 10 = 130 units, so the seventh begins at 6 * 130 = 780. The
    // eighth child opens the second row at y 130.
    EXPECT_EQ(FromTopLeft(*cells[6], board), Rect(780, 0, 120, 120));
    EXPECT_EQ(FromTopLeft(*cells[7], board), Rect(0, 130, 120, 120));
    // Seven cells with their gaps, less the gap after the last one: 900. The preferred height
    // follows in the same way from two rows: 250.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 7 * 130 - 10);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 2 * 130 - 10);
}

TEST_F(LayoutTest, InactiveChildrenAreLeftOut) {
    auto& board = Child(*rootRect_, "Board", Vector2(1000, 600));
    auto& grid = board.GetGameObject().AddComponent<GridLayoutGroup>();
    auto& a = Child(board, "A");
    auto& hidden = Child(board, "Hidden");
    auto& b = Child(board, "B");
    hidden.GetGameObject().SetActive(false);
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(FromTopLeft(a, board).x, 0);
    // The default cell is 100 wide with no spacing. Had the hidden child kept its cell, B would
    // start at 200.
    EXPECT_EQ(FromTopLeft(b, board).x, 100);
    (void)grid;
}

TEST_F(LayoutTest, FlowGroupWrapsIntoCentredRows) {
    auto& tags = Child(*rootRect_, "Tags", Vector2(500, 100));
    auto& flow = tags.GetGameObject().AddComponent<FlowLayoutGroup>();
    // The first number is the gap between neighbours in a row, the second the gap between rows.
    flow.SetSpacing(Vector2(10, 5));
    flow.SetChildAlignment(TextAnchor::UpperCenter);
    auto& a = Child(tags, "A", Vector2(200, 40));
    auto& b = Child(tags, "B", Vector2(200, 40));
    auto& c = Child(tags, "C", Vector2(150, 30));
    LayoutRebuilder::RebuildMarked();
    // Row 1: A and B (410 wide, centred: starts at 45); row 2: C alone, centred.
    EXPECT_EQ(FromTopLeft(a, tags), Rect(45, 0, 200, 40));
    EXPECT_EQ(FromTopLeft(b, tags), Rect(255, 0, 200, 40));
    // C would need 410 + 10 + 150 = 570 in the first row, more than 500, so it wraps. It is
    // centred at (500 - 150) / 2 = 175 and starts below the 40 high row and the gap of 5.
    EXPECT_EQ(FromTopLeft(c, tags), Rect(175, 45, 150, 30));
    // Both rows and the gap between them: 40 + 5 + 30. The box itself is 100 high, so this is what
    // the content needs and not the current size.
    EXPECT_FLOAT_EQ(flow.PreferredHeight(), 75);
}

TEST_F(LayoutTest, AFlowGroupStartingVerticallyFillsItsRowsColumnByColumn) {
    // Two children of 100 and a gap of 10 exactly fill the width of 210. The height of 300 holds
    // two rows, as a third would need 320.
    auto& block = Child(*rootRect_, "Block", Vector2(210, 300));
    auto& flow = block.GetGameObject().AddComponent<FlowLayoutGroup>();
    flow.SetSpacing(Vector2(10, 10));
    flow.SetStartAxis(FlowLayoutGroup::Axis::Vertical);
    auto& a = Child(block, "A");
    auto& b = Child(block, "B");
    auto& c = Child(block, "C");
    auto& d = Child(block, "D");
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(FromTopLeft(a, block), Rect(0, 0, 100, 100));
    // The second child goes below the first and not beside it; the third then starts the next
    // column.
    EXPECT_EQ(FromTopLeft(b, block), Rect(0, 110, 100, 100));
    EXPECT_EQ(FromTopLeft(c, block), Rect(110, 0, 100, 100));
    EXPECT_EQ(FromTopLeft(d, block), Rect(110, 110, 100, 100));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAGroupToItsChildren) {
    auto& list = Child(*rootRect_, "List", Vector2(300, 10));
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(5);
    auto& fitter = list.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child(list, "A", Vector2(100, 40));
    Child(list, "B", Vector2(100, 60));
    LayoutRebuilder::RebuildMarked();
    // 40 + 5 + 60. The fitter asks the group on the same object for its preferred height and
    // replaces the initial 10.
    EXPECT_FLOAT_EQ(list.GetRect().height, 105);
    // Adding a child marks the group; the next rebuild grows it again.
    Child(list, "C", Vector2(100, 20));
    LayoutRebuilder::RebuildMarked();
    EXPECT_FLOAT_EQ(list.GetRect().height, 130);
}

TEST_F(LayoutTest, NestedGroupsResolveInOneRebuild) {
    auto& column = Child(*rootRect_, "Column", Vector2(400, 1000));
    auto& outer = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The outer group must control heights, otherwise the row would keep the 100 it was created
    // with.
    outer.SetChildControlHeight(true);
    outer.SetChildControlWidth(true);
    outer.SetChildForceExpandHeight(false);
    auto& row = Child(column, "Row");
    auto& inner = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    inner.SetChildForceExpandWidth(false);
    inner.SetChildForceExpandHeight(false);  // else the row counts as flexible and takes all the height
    auto& cell = Child(row, "Cell", Vector2(80, 70));
    LayoutRebuilder::RebuildMarked();
    // The height comes up from the cell through the inner group's preferred size, and the width of
    // 400 comes down from the column. Both must settle in the same pass.
    EXPECT_FLOAT_EQ(row.GetRect().height, 70);
    EXPECT_FLOAT_EQ(row.GetRect().width, 400);
    EXPECT_EQ(FromTopLeft(cell, column), Rect(0, 0, 80, 70));
    // Resizing the row inside the pass must not leave a new mark behind, or a later rebuild would
    // find work again.
    EXPECT_FALSE(LayoutRebuilder::HasPendingRebuilds());
}

TEST_F(LayoutTest, PostLayoutCallbackSeesFinalRects) {
    auto& column = Child(*rootRect_, "Column", Vector2(400, 1000));
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The third number is the top padding, so the first child starts at y 30.
    group.SetPadding(RectOffset{0, 0, 30, 0});
    auto& a = Child(column, "A");
    float seen = -1;
    // Registered before the rebuild, which then runs it after the rectangles are placed. The start
    // value of -1 would show that it was never called. It captures locals, so it has to run before
    // the test ends.
    LayoutRebuilder::CallAfterLayout([&] { seen = FromTopLeft(a, column).y; });
    LayoutRebuilder::RebuildMarked();
    EXPECT_FLOAT_EQ(seen, 30);
}

}  // namespace
}  // namespace Platform::Ui

namespace Platform::Ui {
namespace {

TEST_F(LayoutTest, ContentSizeFitterGrowsATextToItsPreferredHeight) {
    auto& label = Child(*rootRect_, "Label", Vector2(200, 10));
    auto& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);  // approximate metrics: 10 units a character, 24 a line
    // The fitter and the text share one object: the text supplies the preferred height for its
    // current width, and the fitter applies it. The width has no fit mode set and stays at 200.
    auto& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text.SetText("one two three four five");  // 23 characters: two lines in 200
    LayoutRebuilder::RebuildMarked();
    EXPECT_FLOAT_EQ(label.GetRect().height, 48);
    EXPECT_FLOAT_EQ(label.GetRect().width, 200);
    // More text marks the layout again; the next rebuild grows the label.
    text.SetText("one two three four five six seven eight nine");
    LayoutRebuilder::RebuildMarked();
    // A line of 200 holds 20 characters. The 44 characters break after "four" and after "eight",
    // which makes three lines of 24.
    EXPECT_FLOAT_EQ(label.GetRect().height, 72);
    EXPECT_EQ(text.Layout().lines.size(), 3U);
    EXPECT_FALSE(text.Layout().truncated);
}

TEST_F(LayoutTest, TextInAVerticalGroupTakesItsWrappedHeight) {
    auto& column = Child(*rootRect_, "Column", Vector2(100, 800));
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Control over both directions is needed: the text's width must be set to the column's 100
    // before its wrapped height can be known.
    group.SetChildControlHeight(true);
    group.SetChildControlWidth(true);
    group.SetChildForceExpandHeight(false);
    auto& label = Child(column, "Label");
    label.GetGameObject().AddComponent<Text>().SetFontSize(20);
    label.GetGameObject().GetComponent<Text>()->SetText("aaaa bbbb cccc dddd eeee");
    LayoutRebuilder::RebuildMarked();
    // Width first (100), then the height of three wrapped lines.
    EXPECT_FLOAT_EQ(label.GetRect().width, 100);
    // A line holds ten characters, so two words of four with their space fit and a third does not.
    // Five words give three lines: 3 * 24 = 72.
    EXPECT_FLOAT_EQ(label.GetRect().height, 72);
}

}  // namespace
}  // namespace Platform::Ui
