/*
 * Exercises two ways of filling a list of UI cells from strings. The first works from a single
 * template and a flat Presenters list, where a cell's position in the list ties it to its element.
 * The second asks for a template per element and keeps active and reserve pools keyed by the
 * presenter's type. Both fixtures build inactive templates, call Populate, then compare child
 * count, sibling index, active state and the text put into the cells. Template fields have to be
 * set before the first Populate, since the copies come from them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"
#include "Quillmoor/UI/Common/CollectionPresenterBase.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::GameObject;

class Cell : public Platform::Engine::Component {
public:
    std::string shown;
    int inits = 0;
};
// Adds nothing to Cell. Its separate type is the point, because the pools are looked up with
// typeid and copies of this class must land in a pool of their own.
class BigCell final : public Cell {};

class CellList final : public CollectionPresenter<std::string, Cell> {};

class CollectionPresenterTest : public Platform::Testing::UiFixture {
protected:
    // The template sits beside the list under the root, not inside it, so the list's ChildCount
    // equals its number of presenters. The existing presenters are made by hand, start active and
    // have an empty shown text.
    CellList& MakeList(int existingPresenters) {
        GameObject* templateObject = GameObject::Create("Template", &Root());
        templateObject->SetActive(false);
        auto& list = GameObject::Create("List", &Root())->AddComponent<CellList>();
        list.Template = &templateObject->AddComponent<Cell>();
        for (int index = 0; index < existingPresenters; ++index) {
            list.Presenters.emplace_back(
                &GameObject::Create("Existing" + std::to_string(index), &list.GetTransform())
                     ->AddComponent<Cell>());
        }
        return list;
    }
};

TEST_F(CollectionPresenterTest, PopulateReusesPresentersByPositionAddsCopiesAndHidesTheSurplus) {
    struct Case {
        int existing;
        int elements;
        int presentersAfter;
    };
    // Covers growing, shrinking, emptying and starting from nothing. With 5 presenters and 2
    // elements, cells 0 and 1 are reused and cells 2 to 4 are switched off but stay in the list,
    // so 5 remain. With 3 and 5, two copies are added.
    for (const Case& c : {Case{3, 5, 5}, Case{5, 2, 5}, Case{2, 0, 2}, Case{0, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.existing) + " presenters, " + std::to_string(c.elements) + " elements");
        CellList& list = MakeList(c.existing);
        std::vector<std::string> elements;
        for (int index = 0; index < c.elements; ++index) {
            elements.push_back("e" + std::to_string(index));
        }
        // Compared with the element count later, which shows that surplus cells are hidden without
        // running the callback on them.
        int callbacks = 0;

        list.Populate(elements, [&](Cell& cell, const std::string& element) {
            cell.shown = element;
            ++callbacks;
        });

        ASSERT_EQ(static_cast<int>(list.Presenters.size()), c.presentersAfter);
        EXPECT_EQ(list.GetTransform().ChildCount(), c.presentersAfter);
        EXPECT_EQ(callbacks, c.elements);
        for (int index = 0; index < c.presentersAfter; ++index) {
            const Cell& cell = *list.Presenters[static_cast<std::size_t>(index)];
            EXPECT_EQ(cell.GetGameObject().ActiveSelf(), index < c.elements) << index;
            EXPECT_EQ(cell.GetTransform().GetSiblingIndex(), index);
            // A surplus cell keeps its initial empty text here because the callback did not touch
            // it.
            EXPECT_EQ(cell.shown, index < c.elements ? "e" + std::to_string(index) : "") << index;
        }
    }
}

TEST_F(CollectionPresenterTest, ANegativeIndexIsAnArgumentErrorAndZeroIsAccepted) {
    CellList& list = MakeList(0);
    try {
        (void)list.GetOrCreatePresenter(-1);
        // FAIL records a fatal failure and returns from the test, so a missing exception does not
        // run on into the checks below.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Index must be greater than zero");
    }
    const Cell* made = &list.GetOrCreatePresenter(0);
    ASSERT_EQ(list.Presenters.size(), 1U);
    // Comparing addresses shows that the returned reference is the stored presenter itself, not a
    // second copy.
    EXPECT_EQ(made, list.Presenters.front().Get());
}

// Elements name their template: "small", "big", or anything else for none.
class PooledCells final : public CollectionPresenterBase<std::string, Cell> {
public:
    Platform::Engine::ObjectRef<Cell> Small;
    Platform::Engine::ObjectRef<Cell> Big;
    // Counts over the whole life of the component, so two calls with three elements leave 6.
    // Cell::inits, in contrast, counts per presenter and stays at 1 when a cell is reused.
    int setups = 0;

protected:
    void SetupPresenter(Cell& presenter, const std::string& element) override {
        presenter.shown = element;
        ++setups;
    }
    void InitPresenter(Cell& presenter) override { ++presenter.inits; }
    // An empty Option means the element gets no presenter. Both template fields are typed as Cell,
    // so a BigCell template is handed out through its base pointer.
    Common::Option<Cell*> GetTemplate(const std::string& element) override {
        if (element == "small") {
            return Small.Get();
        }
        if (element == "big") {
            return Big.Get();
        }
        return {};
    }
};

class CollectionPresenterBaseTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        cells_ = &GameObject::Create("Pooled", &Root())->AddComponent<PooledCells>();
        // The templates live inside the container, inactive, as screens keep them.
        GameObject* small = GameObject::Create("Small", &cells_->GetTransform());
        small->SetActive(false);
        cells_->Small = &small->AddComponent<Cell>();
        GameObject* big = GameObject::Create("Big", &cells_->GetTransform());
        big->SetActive(false);
        cells_->Big = &big->AddComponent<BigCell>();
    }
    // The two templates are children of the container as well, so they are taken off: 5 children
    // mean 3 copies. This holds as long as both templates stay in there.
    int Copies() const { return cells_->GetTransform().ChildCount() - 2; }

    PooledCells* cells_ = nullptr;
};

TEST_F(CollectionPresenterBaseTest, ASecondPopulateReusesTheReservePoolsWithoutNewCopiesOrInits) {
    const std::vector<std::string> elements{"small", "big", "small"};
    cells_->Populate(elements);
    ASSERT_EQ(Copies(), 3);
    // Remembered before the second call so that the test can tell a reused presenter from an
    // equal-looking new one.
    const Cell* firstSmall = cells_->GetActivePool(typeid(Cell)).front().Get();

    cells_->Populate(elements);

    EXPECT_EQ(Copies(), 3);
    // Reused presenters are set up again for their new element, 3 + 3 = 6, while their init count
    // stays at 1.
    EXPECT_EQ(cells_->setups, 6);
    EXPECT_EQ(cells_->GetActivePool(typeid(Cell)).size(), 2U);
    EXPECT_EQ(cells_->GetActivePool(typeid(BigCell)).size(), 1U);
    EXPECT_TRUE(cells_->GetReservePool(typeid(Cell)).empty());
    // Oldest first: the first small presenter of the last call shows the first small element again.
    EXPECT_EQ(cells_->GetActivePool(typeid(Cell)).front().Get(), firstSmall);
    EXPECT_EQ(firstSmall->GetTransform().GetSiblingIndex(), 0);
    // type_index wraps the type_info because a type_info cannot be copied into an initializer
    // list.
    for (const std::type_index pool : {std::type_index(typeid(Cell)), std::type_index(typeid(BigCell))}) {
        for (const auto& presenter : cells_->GetActivePool(pool)) {
            EXPECT_EQ(presenter->inits, 1);
            EXPECT_TRUE(presenter->GetGameObject().ActiveSelf());
        }
    }
}

TEST_F(CollectionPresenterBaseTest, FewerElementsLeaveTheRestHiddenInReserveAndLaterCallsUseThemFirst) {
    cells_->Populate(std::vector<std::string>{"small", "small", "small"});
    // One of the three small presenters is used again and the other two go to the reserve.
    cells_->Populate(std::vector<std::string>{"small"});

    EXPECT_EQ(cells_->GetReservePool(typeid(Cell)).size(), 2U);
    for (const auto& hidden : cells_->GetReservePool(typeid(Cell))) {
        EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
    }

    // Four elements need the 1 active presenter, the 2 from the reserve and 1 new copy, which
    // makes 4 copies in all. Copying without looking in the reserve first would give more.
    cells_->Populate(std::vector<std::string>{"small", "small", "small", "small"});
    EXPECT_EQ(Copies(), 4);
    EXPECT_TRUE(cells_->GetReservePool(typeid(Cell)).empty());
}

TEST_F(CollectionPresenterBaseTest, AnElementWithoutTemplateIsSkippedAndLeavesItsIndexFree) {
    cells_->Populate(std::vector<std::string>{"small", "nothing", "big"});

    ASSERT_EQ(Copies(), 2);
    const Cell& first = *cells_->GetActivePool(typeid(Cell)).front();
    const Cell& third = *cells_->GetActivePool(typeid(BigCell)).front();
    EXPECT_EQ(first.shown, "small");
    EXPECT_EQ(first.GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(third.shown, "big");
    // The sibling index follows the element's place in the input, not the number of presenters
    // made. Index 1 belongs to the skipped element, so "big" is placed at 2, and an inactive
    // template is what fills the gap.
    EXPECT_EQ(third.GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(cells_->setups, 2);
}

TEST_F(CollectionPresenterBaseTest, ANegativeIndexIsAnArgumentError) {
    // "small" has a template, so the index is the sole reason for the exception.
    EXPECT_THROW((void)cells_->GetOrCreatePresenter(-1, "small"), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
