/*
 * Checks the widgets that show what a task asks for, from the row layout to single item and
 * resource widgets and the fitted delivery content. Layout tests compare computed cell and box
 * sizes with sums worked out by hand. Item tests build widgets from an inactive template, then let
 * the collection presenter mark them against items on a board. The resource and tap tests reach
 * their services through the shared root container, so they install their own and put an empty one
 * back afterwards. Components that need references are prepared on inactive objects and activated
 * once their fields are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemDeliveryContentPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ResourceRequirementPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardRequirementCollectionLayout.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Root/RootContext.h"
#include "Support/BoardFixture.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Vector2;
using Platform::Ui::FlowLayoutGroup;

class RequirementRowLayoutTest : public Platform::Testing::UiFixture {
protected:
    // A 250 x 200 row with padding 5 and 10 and rows 8 apart, laid out for `count` items.
    TaskCardRequirementCollectionLayout& Row(int count, bool shrink = false) {
        auto& rect = Platform::Ui::UiFactory::CreateRect(Root(), "Requirements", Vector2(250, 200));
        auto& group = rect.GetGameObject().AddComponent<FlowLayoutGroup>();
        group.SetPadding(Platform::Ui::RectOffset{5, 5, 10, 10});
        group.SetSpacing(Vector2(20, 8));
        auto& size = rect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
        size.SetPreferredWidth(250);
        size.SetPreferredHeight(200);
        auto& layout = rect.GetGameObject().AddComponent<TaskCardRequirementCollectionLayout>();
        layout.ShrinkContainerVertically = shrink;
        layout.ShrinkContainerHorizontally = shrink;
        for (int i = 0; i < count; ++i) {
            Platform::Ui::UiFactory::CreateRect(rect, "Item", Vector2(10, 10))
                .GetGameObject()
                .AddComponent<Platform::Ui::LayoutElement>();
        }
        // A widget is parented with its layout element already on it; these got theirs afterwards.
        layout.Refresh();
        return layout;
    }
};

// Rows go from one to two at the fourth item, and columns are the items divided by the rows,
// rounded up: 7 items in 2 rows need 4 columns. Four items are the one case here that starts on
// the vertical axis.
TEST_F(RequirementRowLayoutTest, UpToThreeItemsShareOneRowAndMoreTwoWithSquareCellsAsLargeAsFit) {
    struct Case {
        int items;
        float spacing;
        int rows;
        int columns;
        FlowLayoutGroup::Axis axis;
        float cell;
    };
    // Usable size 240 x 180: the cell is bounded by the width, the height or the 0.75 height rule.
    const Case cases[] = {
        {1, 0, 1, 1, FlowLayoutGroup::Axis::Horizontal, 129.0F},
        {3, 6, 1, 3, FlowLayoutGroup::Axis::Horizontal, 76.0F},
        {4, 6, 2, 2, FlowLayoutGroup::Axis::Vertical, 86.0F},
        {5, 6, 2, 3, FlowLayoutGroup::Axis::Horizontal, 76.0F},
        {7, 6, 2, 4, FlowLayoutGroup::Axis::Horizontal, 55.5F},
    };
    // One item takes (180 - 8) * 0.75 = 129. Three share the width: (240 - 2 * 6) / 3 = 76. Four
    // in two rows are held by the height, (180 - 8) / 2 = 86, since the width would allow 117.
    // Five fall back to the width's 76, and seven get (240 - 3 * 6) / 4 = 55.5.
    for (const Case& c : cases) {
        auto& layout = Row(c.items);
        const auto& group = *layout.flowLayoutGroup;
        // The horizontal gap of 20 set by Row is replaced by the layout, while the vertical gap of
        // 8 is left as it was.
        EXPECT_FLOAT_EQ(group.Spacing().x, c.spacing) << c.items;
        EXPECT_FLOAT_EQ(group.Spacing().y, 8.0F) << c.items;
        EXPECT_EQ(layout.Rows(), c.rows) << c.items;
        EXPECT_EQ(layout.Columns(), c.columns) << c.items;
        EXPECT_EQ(group.StartAxis(), c.axis) << c.items;
        const auto& children = layout.GetTransform();
        for (int i = 0; i < children.ChildCount(); ++i) {
            const auto* element =
                children.GetChild(i)->GetGameObject().GetComponent<Platform::Ui::LayoutElement>();
            EXPECT_FLOAT_EQ(element->PreferredWidth(), c.cell) << c.items;
            EXPECT_FLOAT_EQ(element->PreferredHeight(), c.cell) << c.items;
        }
        // The row is removed at once, so the next case doesn't share the root with the previous
        // one.
        Platform::Engine::Object::DestroyImmediate(&layout.GetGameObject());
    }
}

// Three extra children are added, each left out for a different reason: one is inactive, one
// ignores layout and one has no layout element. If any of them counted, there would be five items
// and therefore three columns instead of two.
TEST_F(RequirementRowLayoutTest, OnlyActiveLaidOutChildrenCountAndTheContainerShrinksToItsRows) {
    auto& layout = Row(4, true);
    auto& rect = layout.GetTransform();
    Platform::Ui::UiFactory::CreateRect(rect, "Template", Vector2(10, 10))
        .GetGameObject()
        .AddComponent<Platform::Ui::LayoutElement>()
        .GetGameObject()
        .SetActive(false);
    // Active and with a layout element, so the ignore flag is the only thing that keeps it out of
    // the count.
    Platform::Ui::UiFactory::CreateRect(rect, "Check", Vector2(10, 10))
        .GetGameObject()
        .AddComponent<Platform::Ui::LayoutElement>()
        .SetIgnoreLayout(true);
    // Has no layout element at all, so it has no preferred size for the layout to set.
    Platform::Ui::UiFactory::CreateRect(rect, "Label", Vector2(10, 10));
    layout.Refresh();
    EXPECT_EQ(layout.Columns(), 2) << "still four items";
    const auto& size = *layout.layoutElement;
    // Gap, two cells and vertical padding: 8 + 172 + 20 = 200, the height the row already had. The
    // width shows the shrinking: 6 + 172 + 10 = 188 instead of 250.
    EXPECT_FLOAT_EQ(size.PreferredHeight(), 8 + 86 * 2 + 20);
    EXPECT_FLOAT_EQ(size.PreferredWidth(), 6 + 86 * 2 + 10);
}

// Required-item widgets over the board fixture's real cells.
class RequirementWidgetsTest : public Platform::Testing::BoardFixture {
protected:
    // Builds the widget template that the row copies for each entry. The ready indicator is the
    // template's only child, and Ready depends on finding it first.
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool3", "Tool", 3);
        Define("Tool1", "Tool", 1);
        auto* widget = GameObject::Create("Widget");
        widget->AddComponent<Platform::Ui::RectTransform>();
        widget->AddComponent<Platform::Ui::Button>();
        auto& presenter = widget->AddComponent<ItemRequirementPresenter>();
        presenter.ItemImage = &widget->AddComponent<Platform::Ui::Image>();
        auto* ready = GameObject::Create("ReadyIndicator", &widget->GetTransform());
        presenter.ReadyIndicator = ready;
        // The template itself stays hidden; it only serves as the model for the row's widgets.
        widget->SetActive(false);
        auto* rowObject = GameObject::Create("Row");
        rowObject->AddComponent<Platform::Ui::RectTransform>();
        row = &rowObject->AddComponent<ItemRequirementCollectionPresenter>();
        row->ItemRequirementTemplate = widget;
    }
    [[nodiscard]] std::shared_ptr<const Data::ItemData> Definition(const char* id) const {
        return Manager().SearchDataByString(id);
    }
    // Reads the indicator through the scene object instead of asking the presenter, so it reports
    // what a player would see. The index must belong to an existing widget, as at() throws
    // otherwise.
    [[nodiscard]] bool Ready(int32_t index) const {
        return row->RequirementInstances()
            .at(index)
            .SceneObject->GetTransform()
            .GetChild(0)
            ->GetGameObject()
            .ActiveSelf();
    }

    ItemRequirementCollectionPresenter* row = nullptr;
};

// Widgets are built first and marked afterwards: HandleCollectionChanged creates one per entry,
// and UpdateRequirementsProgression then compares them with the board. An item on the board is
// used up by the first entry it satisfies, so one Tool3 can't make two entries ready.
TEST_F(RequirementWidgetsTest, EachWantedEntryGetsAWidgetAndABoardItemMarksOnlyOneOfThem) {
    Place(4, "Tool3");
    const IItemRequirementCollectionPresenter::RequiredItems wanted{Definition("Tool3"), Definition("Tool3"),
                                                                    nullptr};
    row->HandleCollectionChanged(wanted);
    row->UpdateRequirementsProgression(wanted);

    ASSERT_EQ(row->RequirementInstances().size(), 3U);
    EXPECT_EQ(row->RequirementInstances().at(0).SceneObject->Name(), "ItemRequirement(Tool3)");
    EXPECT_TRUE(Ready(0));
    EXPECT_FALSE(Ready(1)) << "the one Tool3 serves the first entry";
    EXPECT_FALSE(Ready(2)) << "an item the catalogue lacks is an empty widget";

    // The valid indices are 0 to 2. An index beyond them is logged as an exception instead of
    // being thrown to the caller, and the existing widgets keep their state.
    row->SetRequiredItemReady(7, true);
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find entry with given index 7"), 1);
    EXPECT_TRUE(Ready(0));

    row->HandleCollectionChanged(IItemRequirementCollectionPresenter::RequiredItems{Definition("Tool1")});
    EXPECT_EQ(row->RequirementInstances().size(), 1U) << "a rebuild replaces the widgets";
}

// Listeners can't take an announcement as proof of a change: setting the same state twice is
// announced twice.
TEST_F(RequirementWidgetsTest, EveryReadyChangeIsAnnouncedEvenWhenNothingChanged) {
    row->HandleCollectionChanged(IItemRequirementCollectionPresenter::RequiredItems{Definition("Tool1")});
    auto* widget = dynamic_cast<ItemRequirementPresenter*>(row->RequirementInstances().at(0).Presenter);
    ASSERT_NE(widget, nullptr);
    std::vector<bool> announced;
    // The callback writes to announced by reference. The vector is declared first and so is
    // destroyed after the subscription.
    const auto subscription =
        widget->ReadyStateChanged().Subscribe([&announced](bool on) { announced.push_back(on); });
    row->SetRequiredItemReady(0, true);
    row->SetRequiredItemReady(0, true);
    // Without an indicator there is nothing to switch on or off, yet the third change must still
    // reach the listeners.
    widget->ReadyIndicator = nullptr;
    row->SetRequiredItemReady(0, false);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
}

// Notes the items whose information screen was asked for.
class RecordingItemsController final : public Items::IItemsController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::ItemData>> GetMergeOutputOrDefault(
        std::string_view /*itemID*/) const override {
        return {};
    }
    void RegisterMergeOutputStrategy(
        std::shared_ptr<Items::IItemMergeOutputStrategyOverride> /*strategy*/) override {}
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<Items::IItemMergeOutputStrategyOverride>& /*strategy*/) override {}
    // A missing item is noted as "none" instead of being skipped, so a widget that wrongly opened
    // the screen for no item would show up in the list. The returned task is already complete, so
    // a caller awaiting it is not held up.
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Data::IItemData> itemData,
                                              Platform::Async::CancellationToken /*ct*/) override {
        shown.push_back(itemData ? itemData->ID() : "none");
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string> shown;
};

TEST_F(RequirementWidgetsTest, ATapOnAWidgetOpensItsItemsInformation) {
    auto items = std::make_shared<RecordingItemsController>();
    auto container = Platform::Di::Container::Create();
    container->Bind<Items::IItemsController>().FromInstance(items);
    // Replaces the container for the whole process, not just for this test, which is why an empty
    // one is set again at the end.
    Root::RootContext::SetContainer(container);
    row->HandleCollectionChanged(
        IItemRequirementCollectionPresenter::RequiredItems{Definition("Tool3"), nullptr});
    for (const auto& [index, entry] : row->RequirementInstances()) {
        // Invokes the button's click event directly, so the widgets need no canvas or pointer
        // position.
        entry.SceneObject->GetComponent<Platform::Ui::Button>()->OnClick().Invoke();
    }
    // Both widgets were tapped, but only the one with an item leads to a request.
    EXPECT_EQ(items->shown, (std::vector<std::string>{"Tool3"})) << "an empty widget opens nothing";
    Root::RootContext::SetContainer(Platform::Di::Container::Create());
}

class ResourceRequirementTest : public Platform::Testing::UiFixture {
protected:
    // The coins object exists before this runs, as a member initialiser creates it, so tests can
    // change the balance that the presenter later reads.
    void SetUp() override {
        UiFixture::SetUp();
        auto container = Platform::Di::Container::Create();
        container->Bind<PlayerResources::IPlayerResourceProvider>().FromInstance(coins);
        Root::RootContext::SetContainer(container);
    }
    void TearDown() override {
        // The container is static and would otherwise carry this test's coins into the next one.
        Root::RootContext::SetContainer(Platform::Di::Container::Create());
        UiFixture::TearDown();
    }
    std::shared_ptr<Testing::FakeCoins> coins = std::make_shared<Testing::FakeCoins>();
};

// The cost is loaded once and the balance changes behind the presenter's back. The mark must catch
// up on the next frame without another load.
TEST_F(ResourceRequirementTest, TheCompletionMarksFollowTheBalanceFromFrameToFrame) {
    auto& fresh = Platform::Ui::UiFactory::CreateRect(Root(), "Fresh", Vector2(100, 40));
    auto* mark = GameObject::Create("Completed", &fresh);
    // The component is added while its object is inactive, so the mark is already in its list when
    // activation hides it.
    fresh.GetGameObject().SetActive(false);
    auto& cost = fresh.GetGameObject().AddComponent<ResourceRequirementPresenter>();
    cost.CompletionVisualisations.emplace_back(mark);
    fresh.GetGameObject().SetActive(true);
    EXPECT_FALSE(mark->ActiveSelf()) << "hidden when made";

    // One coin short of the cost of 150. The next step sets the balance to exactly 150, which
    // shows that an equal balance is enough.
    coins->coins = 149;
    cost.LoadResource(2, 150);
    RunFrame();
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(cost.PlayerHasEnoughResource());
    coins->coins = 150;
    RunFrame();
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(cost.PlayerHasEnoughResource());

    // No frame runs before the check, so loading must refresh the mark itself. The 150 coins would
    // cover a cost of 1, so a hidden mark also proves that the coins aren't used for an unknown
    // id.
    cost.LoadResource(7, 1);
    EXPECT_FALSE(mark->ActiveSelf()) << "an id without resource code has no balance";
}

class ItemDeliveryContentTest : public Platform::Testing::UiFixture {
protected:
    // Builds a viewport with its content, optionally with two icons 100 wide centred at -120 and
    // 60, and a separate fitter object that points to both.
    ItemDeliveryContentPresenter& Fit(Vector2 viewportSize, bool withIcons) {
        auto& viewport = Platform::Ui::UiFactory::CreateRect(Root(), "Viewport", viewportSize);
        auto& content = Platform::Ui::UiFactory::CreateRect(viewport, "Content", Vector2(10, 10));
        if (withIcons) {
            Platform::Ui::UiFactory::CreateRect(content, "A", Vector2(100, 100))
                .SetAnchoredPosition(Vector2(-120, 0));
            Platform::Ui::UiFactory::CreateRect(content, "B", Vector2(100, 100))
                .SetAnchoredPosition(Vector2(60, 0));
        }
        auto* object = GameObject::Create("Fitter", &Root());
        // Inactive until its references and padding are set, so the fitter first becomes active
        // with complete data.
        object->SetActive(false);
        auto& fitter = object->AddComponent<ItemDeliveryContentPresenter>();
        fitter.Viewport = &viewport;
        fitter.Content = &content;
        fitter.ContentPadding = {10, 20, 5, 15};
        object->SetActive(true);
        LayOut();
        return fitter;
    }
};

// The box reaches equally far to both sides, as far as the outermost icon edge, so icons placed
// off centre keep their offset when the content is centred in the viewport.
TEST_F(ItemDeliveryContentTest, TheContentIsABoxCentredOnItsMiddleAndShrinksToTheViewportButNeverGrows) {
    auto& tight = Fit(Vector2(300, 240), true);
    // Icons spanning -170..-70 and 10..110 on x take a box of 340, as if they spanned -170..170.
    EXPECT_EQ(tight.ContentSize, Vector2(10 + 340 + 20, 5 + 100 + 15));
    EXPECT_EQ(tight.Content->SizeDelta(), tight.ContentSize);
    EXPECT_EQ(tight.Content->AnchorMin(), Vector2(0.5F, 0.5F));
    // The padding is uneven, 10 on one side and 20 on the other, but the content box as a whole
    // still sits in the middle.
    EXPECT_EQ(tight.Content->AnchoredPosition(), Vector2(0, 0));
    // The width needs 300 / 370, about 0.81, while the height of 120 would fit twice into 240. The
    // smaller ratio wins and applies to both axes, so the icons aren't distorted.
    EXPECT_FLOAT_EQ(tight.Content->LocalScale().x, 300.0F / 370.0F);
    EXPECT_FLOAT_EQ(tight.Content->LocalScale().y, 300.0F / 370.0F);

    auto& roomy = Fit(Vector2(1000, 1000), true);
    // The viewport is larger than the 370 by 120 box in both directions, but the scale stops at 1.
    EXPECT_FLOAT_EQ(roomy.Content->LocalScale().x, 1.0F);

    // Without icons the 30 by 20 box exceeds the 10 by 10 viewport, yet the scale stays 1: empty
    // content isn't shrunk.
    auto& empty = Fit(Vector2(10, 10), false);
    EXPECT_EQ(empty.ContentSize, Vector2(30, 20)) << "the padding alone";
    EXPECT_FLOAT_EQ(empty.Content->LocalScale().x, 1.0F);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
