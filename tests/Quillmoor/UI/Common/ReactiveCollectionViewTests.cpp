/*
 * Follows a view that mirrors a reactive collection of strings as child objects. Setup builds a
 * row per element, then adds, moves, replacements, removals and resets of the collection are
 * carried over to the rows, with one stream telling of created rows and another of disposed ones.
 * The fixture puts a template provider on the view's object and records both streams, so tests can
 * compare the children, the log and the events. Rows come from templates unless a lifetime manager
 * takes over that role.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ItemLifetimeManagerBaseComponent.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionView.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionViewWithPresenter.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProviderBaseComponent.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Reactive::ReactiveCollection;

class RowsView final : public ReactiveCollectionView<std::string> {};

// Names each row after its element, so the children read as the list; "broken" has no template.
class NamingTemplateProvider final : public TemplateProviderBaseComponent<std::string> {
public:
    Platform::Engine::ObjectRef<GameObject> Row;
    GameObject* GetTemplate(const std::string& element) override {
        if (element == "broken") {
            return nullptr;
        }
        // Renames the shared template itself, and a copy made from it takes that name along. This
        // works as long as the copy is made before the next element asks for its template.
        Row->SetName(element);
        return Row.Get();
    }
};

// Copies are renamed "<element>(Clone)" by the engine; the rows read without the suffix.
std::vector<std::string> RowNames(const Platform::Engine::Transform& list) {
    std::vector<std::string> names;
    for (int index = 0; index < list.ChildCount(); ++index) {
        std::string name = list.GetChild(index)->Name();
        // Without the suffix, find returns npos and substr keeps the whole name, so rows made by a
        // lifetime manager read correctly too: "a(Clone)" and "a" both give "a".
        names.push_back(name.substr(0, name.find("(Clone)")));
    }
    return names;
}

class ReactiveCollectionViewTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The template lives outside the list, which leaves the list's children to be rows alone.
        // It is inactive, so the test for active rows shows that the view switches its copies on.
        row_ = GameObject::Create("Row", &Root());
        row_->SetActive(false);
        list_ = GameObject::Create("List", &Root());
        // The provider is added to the view's object and not passed to the view, which has to find
        // it there.
        list_->AddComponent<NamingTemplateProvider>().Row = row_;
        view_ = &list_->AddComponent<RowsView>();
        // Both logs start before any Setup, so the rows for the elements already in the collection
        // are recorded as well.
        created_ = view_->ObserveContextCreated().Subscribe(
            [this](const RowsView::EventContext& event) { createdLog_.push_back(event.Context()); });
        disposed_ = view_->ObserveContextDisposed().Subscribe(
            [this](const RowsView::EventContext& event) { disposedLog_.push_back(event.Context()); });
    }

    // Destruction is deferred to the end of the frame.
    std::vector<std::string> Rows() {
        RunFrame();
        return RowNames(list_->GetTransform());
    }

    GameObject* row_ = nullptr;
    GameObject* list_ = nullptr;
    RowsView* view_ = nullptr;
    std::vector<std::string> createdLog_;
    std::vector<std::string> disposedLog_;
    Platform::Subscription created_;
    Platform::Subscription disposed_;
};

TEST_F(ReactiveCollectionViewTest, SetupMakesOneActiveRowPerElementInOrderAndAddsFollowTheirIndex) {
    ReactiveCollection<std::string> items({"a", "b", "c"});
    const auto subscriptions = view_->Setup(items);

    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(list_->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(createdLog_, (std::vector<std::string>{"a", "b", "c"}));

    items.Insert(0, "first");
    // The index refers to the list after the first insert: first, a, b, c. Place 2 is therefore
    // between "a" and "b".
    items.Insert(2, "middle");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"first", "a", "middle", "b", "c"}));
}

TEST_F(ReactiveCollectionViewTest, AnElementWithoutTemplateGetsNoRowAndItsMoveDoesNothing) {
    ReactiveCollection<std::string> items({"a", "broken", "c"});
    const auto subscriptions = view_->Setup(items);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "c"}));
    // The missing template is logged once, and the rest of the set-up goes on, as the row for "c"
    // shows.
    EXPECT_EQ(Logs().Count(LogType::Exception, "no template"), 1);

    // Moves the element that has no row, so the rows stay as they are while the collection becomes
    // broken, a, c.
    items.Move(1, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "c"}));

    items.Move(2, 0);  // "c" to the front
    // The collection is now c, broken, a. Row positions and collection indexes differ by the gap,
    // so the view cannot use a collection index directly as a child index.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"c", "a"}));
}

TEST_F(ReactiveCollectionViewTest, ReplaceSwapsTheRowInPlaceAndRemoveAndResetDisposeEachRowOnce) {
    ReactiveCollection<std::string> items({"a", "b", "c"});
    const auto subscriptions = view_->Setup(items);
    // Drops the three events from Setup so that the replacement's own event stands alone.
    createdLog_.clear();

    items.SetItem(1, "x");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "x", "c"}));
    // A replacement counts as one row disposed and one created, at the same place.
    EXPECT_EQ(disposedLog_, (std::vector<std::string>{"b"}));
    EXPECT_EQ(createdLog_, (std::vector<std::string>{"x"}));

    items.Remove("a");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x", "c"}));

    disposedLog_.clear();
    items.Clear();
    EXPECT_TRUE(Rows().empty());
    // The order in which a reset disposes its rows is left open; what counts is that both appear,
    // and once.
    EXPECT_THAT(disposedLog_, ::testing::UnorderedElementsAre("x", "c"));
}

TEST_F(ReactiveCollectionViewTest, ASecondAddOfTheSameElementIsRefusedWithOneErrorAndLeavesNoExtraRow) {
    ReactiveCollection<std::string> items({"a"});
    const auto subscriptions = view_->Setup(items);

    // Elements serve as keys to their rows, so an equal one cannot get a second row. The attempt
    // is logged and no created event is sent for it.
    items.Add("a");

    EXPECT_EQ(Rows(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Logs().Count(LogType::Exception), 1);
    EXPECT_EQ(createdLog_, (std::vector<std::string>{"a"}));
}

TEST_F(ReactiveCollectionViewTest, CreatedEventsAreToldOnlyToSubscribersOfTheirTime) {
    ReactiveCollection<std::string> items({"a"});
    const auto subscriptions = view_->Setup(items);
    std::vector<std::string> late;
    const auto lateSubscription = view_->ObserveContextCreated().Subscribe(
        [&](const RowsView::EventContext& event) { late.push_back(event.Context()); });

    items.Add("b");

    // The row for "a" was made before this subscription and is not replayed to it.
    EXPECT_EQ(late, (std::vector<std::string>{"b"}));
}

TEST_F(ReactiveCollectionViewTest, DisposeRemovesEveryRowEndsTheCreatedStreamAndKeepsTheDisposedOne) {
    ReactiveCollection<std::string> items({"a", "b"});
    const auto subscriptions = view_->Setup(items);
    bool createdEnded = false;
    const auto ending = view_->ObserveContextCreated().Subscribe([](const RowsView::EventContext&) {},
                                                                 [&] { createdEnded = true; });

    view_->Dispose();

    EXPECT_TRUE(view_->IsDisposed());
    EXPECT_TRUE(createdEnded);
    // The fixture's own subscription still hears the disposals caused by Dispose, which is why
    // that stream must not end before the rows are gone.
    EXPECT_EQ(disposedLog_, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Rows().empty());
    int afterDispose = 0;
    // Subscribing after disposal is allowed but yields nothing, and the collection's later add
    // creates no row.
    const auto empty =
        view_->ObserveContextCreated().Subscribe([&](const RowsView::EventContext&) { ++afterDispose; });
    items.Add("c");
    EXPECT_EQ(afterDispose, 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ReactiveCollectionViewTest, DisposingTheReturnedGroupOrSettingUpAgainStartsOver) {
    ReactiveCollection<std::string> first({"a", "b"});
    ReactiveCollection<std::string> second({"z"});
    auto subscriptions = view_->Setup(first);

    // The first set-up has not been disposed by hand. Setting up again must clear its rows and
    // stop listening to the first collection, or "late" would appear beside "z".
    const auto again = view_->Setup(second);
    first.Add("late");

    EXPECT_EQ(Rows(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(disposedLog_, (std::vector<std::string>{"a", "b"}));

    // Disposing the group that Setup returned ends that set-up and removes its rows, without
    // disposing the view itself.
    again->Dispose();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ReactiveCollectionViewTest, DestroyingTheViewsObjectRemovesEveryRow) {
    auto items = std::make_unique<ReactiveCollection<std::string>>(std::vector<std::string>{"a", "b", "c"});
    const auto subscriptions = view_->Setup(*items);

    Platform::Engine::Object::Destroy(list_);
    // Destroy takes effect at the end of the frame, so the rows are checked after running one.
    RunFrame();

    EXPECT_EQ(disposedLog_, (std::vector<std::string>{"a", "b", "c"}));
    items->Add("d");  // nobody listens any more
    // The group outlives the view here, and disposing it late must cause no trouble.
    subscriptions->Dispose();
    EXPECT_EQ(createdLog_.size(), 3U);
}

// Counts what it makes and keeps its rows under its own parent.
class CountingLifetimeManager final : public ItemLifetimeManagerBaseComponent<std::string, IItemHandle> {
public:
    struct Handle final : IItemHandle {
        explicit Handle(GameObject* object) : object_(object) {}
        GameObject* SceneObject() const override { return object_.Get(); }
        Platform::Engine::ObjectRef<GameObject> object_;
    };
    // The row gets the plain element name and goes under the manager's own object. If the manager
    // sits on the view's object, that is the list itself; otherwise the rows end up elsewhere.
    std::shared_ptr<IItemHandle> Instantiate(const std::string& element) override {
        ++made;
        return std::make_shared<Handle>(GameObject::Create(element, &GetTransform()));
    }
    void Destroy(const IItemHandle& handle) override {
        Platform::Engine::Object::Destroy(handle.SceneObject());
    }
    int made = 0;
};

TEST_F(ReactiveCollectionViewTest, TheLifetimeManagerOverrideWinsOverTheScriptOnTheViewsObject) {
    auto& onObject = list_->AddComponent<CountingLifetimeManager>();
    auto& elsewhere = GameObject::Create("Elsewhere", &Root())->AddComponent<CountingLifetimeManager>();
    ReactiveCollection<std::string> items({"a", "b"});

    // Set before Setup, since that is when the rows for the existing elements are made.
    view_->LifetimeManagerOverride = &elsewhere;
    const auto subscriptions = view_->Setup(items);

    EXPECT_EQ(elsewhere.made, 2);
    // The manager on the view's object would have been picked without the override, as the next
    // test shows, so its count must stay at 0.
    EXPECT_EQ(onObject.made, 0);
    EXPECT_EQ(&view_->LifetimeManager(), &elsewhere);
}

TEST_F(ReactiveCollectionViewTest, AScriptOnTheViewsObjectTakesTheLifetimeManagerRole) {
    auto& onObject = list_->AddComponent<CountingLifetimeManager>();
    ReactiveCollection<std::string> items({"a", "b"});

    const auto subscriptions = view_->Setup(items);

    EXPECT_EQ(onObject.made, 2);
    // The template provider is on the same object too, but the count of 2 shows that the manager
    // made the rows.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b"}));
}

class LabelPresenter final : public Platform::Engine::Component {};
class LabelView final : public ReactiveCollectionViewWithPresenter<std::string, LabelPresenter> {};

TEST_F(ReactiveCollectionViewTest, ThePresenterFormHandsOutTheCopysPresenterOrNone) {
    GameObject* withPresenter = GameObject::Create("WithPresenter", &Root());
    withPresenter->AddComponent<LabelPresenter>();
    GameObject* bare = GameObject::Create("Bare", &Root());
    auto& view = GameObject::Create("Labels", &Root())->AddComponent<LabelView>();
    std::vector<bool> hasPresenter;
    const auto created = view.ObserveContextCreated().Subscribe([&](const LabelView::EventContext& event) {
        const auto presenter = event.Handle()->Presenter();
        // The presenter comes as an Option because a template may lack the component; the bare
        // template below gives an empty one.
        hasPresenter.push_back(presenter.HasValue());
        presenter.MatchSome([&](LabelPresenter* found) {
            // The presenter must belong to the new copy. One taken from the template would pass
            // the check for a value but sit on the wrong object.
            EXPECT_EQ(&found->GetGameObject(), event.Handle()->SceneObject());
        });
    });
    ReactiveCollection<std::string> items;
    const auto subscriptions = view.Setup(items);

    // The collection is empty at Setup, so the template can still be set afterwards, as long as it
    // comes before the first add.
    view.Template = withPresenter;
    items.Add("one");
    EXPECT_EQ(hasPresenter, (std::vector<bool>{true}));

    auto& bareView = GameObject::Create("BareLabels", &Root())->AddComponent<LabelView>();
    // This collection already holds an element, so the template must be in place before Setup.
    bareView.Template = bare;
    ReactiveCollection<std::string> bareItems({"two"});
    std::vector<bool> bareHasPresenter;
    const auto bareCreated =
        bareView.ObserveContextCreated().Subscribe([&](const LabelView::EventContext& event) {
            bareHasPresenter.push_back(event.Handle()->Presenter().HasValue());
        });
    const auto bareSubscriptions = bareView.Setup(bareItems);
    // The created event is still sent for a copy without a presenter, so a missing component does
    // not keep the row from being made.
    EXPECT_EQ(bareHasPresenter, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
