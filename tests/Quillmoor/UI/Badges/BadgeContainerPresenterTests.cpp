/*
 * Checks how badge containers turn the controller's badges into pictures in their slots. A test
 * puts badges into a BadgeController, the container redraws on each change, asks a badge's loader
 * for a picture when it has none yet, and updates the presenter on it. Counting loaders and a
 * counting presenter show how often that happens. The town map variant, which picks slots by the
 * number of badges, and the two real loaders are tested on the same fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Injectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Reactive/Subject.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Badges/AssetAddressBadgeLoader.h"
#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"
#include "Quillmoor/UI/Badges/BadgeController.h"
#include "Quillmoor/UI/Badges/IBadgeLoader.h"
#include "Quillmoor/UI/Badges/IBadgePresenter.h"
#include "Quillmoor/UI/Badges/MapViewBadgeContainerPresenter.h"
#include "Quillmoor/UI/Badges/ResourcesBadgeLoader.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI::Badges {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Object;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Reactive::Unit;
using Platform::Ui::RectTransform;

// A fixed moment keeps the badges' order independent of the clock.
const DateTime kNow = DateTime::FromUnixTimeSeconds(1'700'000'000);

// A badge picture's script that counts what the container asks of it.
class TestBadgePresenter final : public Platform::Engine::Component,
                                 public IBadgePresenter,
                                 public Platform::Di::Injectable<TestBadgePresenter> {
public:
    int injections = 0;
    int updates = 0;
    // Not owned: it is the badge last passed in, and the tests only compare its address.
    const ITimedBadge* shown = nullptr;

    // Counts injections, to show that a picture is injected when it is made and not again on later
    // redraws.
    void Setup(Platform::Di::Container& /*container*/) { ++injections; }
    using InjectMethod = Platform::Di::InjectMethod<&TestBadgePresenter::Setup>;

    void UpdateBadge(const ITimedBadge& badge) override {
        ++updates;
        shown = &badge;
    }
    Platform::Reactive::Observable<Unit> OnClick() override { return clicks->AsObservable(); }
    // Plays the player's tap by sending a value to whoever subscribed to OnClick.
    void Tap() { clicks->OnNext(Unit{}); }

private:
    Platform::Engine::RuntimeOnly<Platform::Reactive::Subject<Unit>> clicks;
};

// Both the counting loader and the registered templates build their picture here, so InSlot finds
// the same presenter whichever way the picture was made.
void BuildPicture(GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<TestBadgePresenter>();
}

// Makes a picture on each call, or none while `fails`.
class CountingLoader final : public IBadgeLoader {
public:
    int calls = 0;
    bool fails = false;

    Tarnwick::Common::Option<GameObject*> InstantiateBadgeTemplate(Transform& parent) override {
        // Counted before the failure check, so failed attempts show up in calls as well.
        ++calls;
        if (fails) {
            return {};
        }
        GameObject* picture = GameObject::Create("Picture", &parent);
        BuildPicture(*picture);
        return picture;
    }
};

// A badge whose tap action its feature may change.
class ChangingBadge final : public ITimedBadge {
public:
    std::function<void()> action;
    std::shared_ptr<IBadgeLoader> loader = std::make_shared<CountingLoader>();

    // Ends at kNow, so it comes before a badge made with a positive number of hours.
    [[nodiscard]] DateTime Expiration() const override { return kNow; }
    [[nodiscard]] bool IsSticky() const override { return false; }
    [[nodiscard]] std::shared_ptr<IBadgeLoader> BadgeLoader() const override { return loader; }
    // Read afresh on each call, so a change of action shows at once; an empty function is turned
    // into none, so callers never get one they cannot call.
    [[nodiscard]] Tarnwick::Common::Option<std::function<void()>> BadgeClicked() const override {
        return action ? Tarnwick::Common::Option<std::function<void()>>(action)
                      : Tarnwick::Common::Option<std::function<void()>>();
    }
};

class BadgeContainerTest : public Platform::Testing::UiFixture {
protected:
    // The registered templates are static state and would leak into the next test. They are
    // cleared before the base fixture shuts down.
    void TearDown() override {
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // Builds a holder with the given number of slots and a container on it. The slots stay in the
    // fixture's list, so a test can look into them by index; a second call replaces that list.
    template <class TContainer = BadgeContainerPresenter>
    TContainer& MakeContainer(int slotCount) {
        auto& holder = Platform::Ui::UiFactory::CreateRect(Root(), "Badges", Vector2(600, 200));
        slots.clear();
        for (int i = 0; i < slotCount; ++i) {
            slots.push_back(&Platform::Ui::UiFactory::CreateRect(holder, "Slot" + std::to_string(i)));
        }
        auto& container = holder.GetGameObject().AddComponent<TContainer>();
        for (auto* slot : slots) {
            container.badgeSlots.emplace_back(slot);
        }
        // Comes after the slots are filled in, so the first redraw that the controller causes
        // already finds them.
        container.Setup(*di, controller);
        return container;
    }

    // Makes a badge that ends the given hours after kNow. Its loader is also kept in loaders, so
    // the index there follows the order of the Badge calls: loaders[2] belongs to the third badge.
    std::shared_ptr<ITimedBadge> Badge(double hours, bool sticky = false,
                                       std::function<void()> action = nullptr) {
        auto loader = std::make_shared<CountingLoader>();
        loaders.push_back(loader);
        return std::make_shared<TimedBadge>(kNow + TimeSpan::FromHours(hours), sticky, loader,
                                            std::move(action));
    }

    // The active picture in the slot, or null.
    static TestBadgePresenter* InSlot(const RectTransform* slot) {
        for (int i = 0; i < slot->ChildCount(); ++i) {
            GameObject& child = slot->GetChild(i)->GetGameObject();
            // Inactive children are passed over, so a slot that holds only a hidden picture counts
            // as empty.
            if (child.ActiveSelf()) {
                return child.GetComponent<TestBadgePresenter>();
            }
        }
        return nullptr;
    }

    std::shared_ptr<Platform::Di::Container> di = Platform::Di::Container::Create();
    std::shared_ptr<BadgeController> controller = std::make_shared<BadgeController>();
    std::vector<RectTransform*> slots;
    std::vector<std::shared_ptr<CountingLoader>> loaders;
};

TEST_F(BadgeContainerTest, TheLeadingBadgesFillTheSlotsSoonestEndingFirst) {
    MakeContainer(2);
    const auto a = Badge(5, true);
    const auto b = Badge(1);
    const auto c = Badge(2);
    for (const auto& badge : {a, b, c}) {
        controller->SetupBadge(badge);
    }
    ASSERT_NE(InSlot(slots[0]), nullptr);
    ASSERT_NE(InSlot(slots[1]), nullptr);
    // A is sticky and gets a place although it ends last, at 5 hours; B, at 1 hour, beats C, at 2,
    // for the other. The two are then shown by ending time: B, A.
    EXPECT_EQ(InSlot(slots[0])->shown, b.get());
    EXPECT_EQ(InSlot(slots[1])->shown, a.get());
    EXPECT_EQ(loaders[2]->calls, 0) << "C never made it into a slot";
}

TEST_F(BadgeContainerTest, APictureFillsItsSlotLessFiveUnitsAndIsInjectedOnce) {
    MakeContainer(1);
    const auto badge = Badge(1);
    controller->SetupBadge(badge);
    // The same badge again causes a second redraw, which must update the existing picture and not
    // load another.
    controller->SetupBadge(badge);

    TestBadgePresenter* picture = InSlot(slots[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(loaders[0]->calls, 1);
    EXPECT_EQ(picture->updates, 2);
    EXPECT_EQ(picture->injections, 1);
    EXPECT_EQ(slots[0]->ChildCount(), 1);
    const auto* rect = picture->GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    // With the anchors stretched over the whole slot, these offsets leave a margin of 5 on every
    // side.
    EXPECT_EQ(rect->OffsetMin(), Vector2(5, 5));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-5, -5));
}

TEST_F(BadgeContainerTest, ARemovedBadgesPictureGoesAtTheNextRedrawAndAStayingOneIsReused) {
    MakeContainer(2);
    const auto a = Badge(1);
    const auto b = Badge(2);
    controller->SetupBadge(a);
    controller->SetupBadge(b);
    // Held as ObjectRef because a plain pointer would dangle once the picture is destroyed; the
    // reference then tests as false.
    const Platform::Engine::ObjectRef<TestBadgePresenter> pictureA = InSlot(slots[0]);
    const Platform::Engine::ObjectRef<TestBadgePresenter> pictureB = InSlot(slots[1]);

    controller->RemoveBadge(a);
    // Destroyed objects are gone only after a frame has run, so the checks have to wait for it.
    RunFrame();

    EXPECT_FALSE(pictureA) << "the removed badge's picture stayed";
    ASSERT_TRUE(pictureB);
    EXPECT_EQ(InSlot(slots[0]), pictureB.Get()) << "the staying badge moved up with its own picture";
    EXPECT_EQ(InSlot(slots[1]), nullptr);
    // B moved from slot 1 to slot 0 without a second load.
    EXPECT_EQ(loaders[1]->calls, 1);
}

TEST_F(BadgeContainerTest, TapsRunTheBadgesCurrentActionOnceAndABadgeWithoutOneIgnoresThem) {
    MakeContainer(2);
    const auto silent = Badge(2);
    auto changing = std::make_shared<ChangingBadge>();
    int first = 0;
    int second = 0;
    changing->action = [&first] { ++first; };
    controller->SetupBadge(silent);
    controller->SetupBadge(changing);
    // The changing badge ends first, so it sits in slot 0 although it was added second; slot 1
    // holds the one without an action.
    InSlot(slots[0])->Tap();
    InSlot(slots[1])->Tap();
    EXPECT_EQ(first, 1);

    changing->action = [&second] { ++second; };
    controller->SetupBadge(changing);
    InSlot(slots[0])->Tap();
    // The old action must not run again after the update, and the new one must run once, so the
    // redraws may not pile up click subscriptions.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Taking the action away must silence a picture that was tappable before.
    changing->action = nullptr;
    controller->SetupBadge(changing);
    InSlot(slots[0])->Tap();
    EXPECT_EQ(second, 1);
}

TEST_F(BadgeContainerTest, ABadgeWhosePictureCannotBeMadeLeavesItsSlotEmptyAndIsTriedAgain) {
    MakeContainer(2);
    const auto missing = Badge(1);
    loaders[0]->fails = true;
    controller->SetupBadge(missing);
    const auto other = Badge(2);
    controller->SetupBadge(other);

    // One call for its own setup and one for the redraw that the other badge caused: a failed load
    // is tried again, not remembered.
    EXPECT_EQ(loaders[0]->calls, 2);
    EXPECT_EQ(InSlot(slots[0]), nullptr);
    ASSERT_NE(InSlot(slots[1]), nullptr);
    // The failed badge keeps its claim on slot 0, so the other one does not move up.
    EXPECT_EQ(InSlot(slots[1])->shown, other.get());

    loaders[0]->fails = false;
    controller->SetupBadge(missing);
    ASSERT_NE(InSlot(slots[0]), nullptr);
    EXPECT_EQ(InSlot(slots[0])->shown, missing.get());
}

TEST_F(BadgeContainerTest, ADestroyedContainerNoLongerRedraws) {
    auto& container = MakeContainer(1);
    Object::Destroy(&container.GetGameObject());
    // Lets the destruction take effect, so that the container is gone before the controller
    // announces the next badge.
    RunFrame();
    controller->SetupBadge(Badge(1));
    // A container that was still subscribed would have asked the loader for a picture.
    EXPECT_EQ(loaders[0]->calls, 0);
}

TEST_F(BadgeContainerTest, TheTownMapSpreadsThreeAndFourBadgesAroundItsMiddle) {
    MakeContainer<MapViewBadgeContainerPresenter>(6);
    struct Case {
        int badges;
        std::vector<int> filled;
    };
    // Slots are named by index. Three badges skip 2 and 3, four skip only 2, and other counts fill
    // from the front.
    const std::vector<Case> cases{
        {1, {0}},          {2, {0, 1}},          {3, {0, 1, 4}},
        {4, {0, 1, 3, 4}}, {5, {0, 1, 2, 3, 4}}, {6, {0, 1, 2, 3, 4, 5}},
    };
    std::vector<std::shared_ptr<ITimedBadge>> shown;
    for (const auto& c : cases) {
        // Badges add up from case to case, so each step also checks the move from one layout to
        // the next, such as slot 3 being filled when a fourth badge joins.
        while (static_cast<int>(shown.size()) < c.badges) {
            // The hours are 0, 1, 2 and so on, so the order of adding is also the order of ending.
            shown.push_back(Badge(static_cast<double>(shown.size())));
            controller->SetupBadge(shown.back());
        }
        std::vector<int> filled;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (InSlot(slots[static_cast<std::size_t>(i)]) != nullptr) {
                filled.push_back(i);
            }
        }
        EXPECT_EQ(filled, c.filled) << c.badges << " badges";
        // The soonest ending badge takes the first chosen slot.
        EXPECT_EQ(InSlot(slots[0])->shown, shown[0].get());
    }
}

TEST_F(BadgeContainerTest, ATownMapWithTooFewSlotsReportsOnceAndFillsThemInOrder) {
    MakeContainer<MapViewBadgeContainerPresenter>(4);
    for (int i = 0; i < 3; ++i) {
        // The third badge is the one that calls for the spread layout 0, 1, 4, and index 4 needs
        // five slots.
        controller->SetupBadge(Badge(i));
    }
    EXPECT_EQ(Logs().Count(LogType::Exception, "has 4 slots; it needs 5"), 1);
    // With only four slots the three badges go to 0, 1 and 2, so the last slot stays empty.
    EXPECT_NE(InSlot(slots[2]), nullptr);
    EXPECT_EQ(InSlot(slots[3]), nullptr);
}

TEST_F(BadgeContainerTest, TheResourcesLoaderCopiesItsTemplateOrGivesNone) {
    Platform::Engine::Resources::RegisterTemplate("Badges/TestBadge", &BuildPicture);
    ResourcesBadgeLoader loader("Badges/TestBadge");
    const auto made = loader.InstantiateBadgeTemplate(Root());
    ASSERT_TRUE(made.HasValue());
    GameObject* picture = made.GetOrElse(nullptr);
    EXPECT_EQ(&picture->GetTransform().Parent()->GetGameObject(), &Root().GetGameObject());
    EXPECT_NE(picture->GetComponent<TestBadgePresenter>(), nullptr);
    // An address with no template gives none, which the container treats as a picture that cannot
    // be made.
    EXPECT_FALSE(ResourcesBadgeLoader("Badges/Nothing").InstantiateBadgeTemplate(Root()).HasValue());
}

TEST_F(BadgeContainerTest, TheAssetLoaderGivesItsInstanceBackWhenThePictureGoes) {
    Platform::Assets::AssetCatalog::RegisterTemplate("VaultBadge", &BuildPicture);
    AssetAddressBadgeLoader loader("VaultBadge");
    GameObject* picture = loader.InstantiateBadgeTemplate(Root()).GetOrElse(nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(&picture->GetTransform().Parent()->GetGameObject(), &Root().GetGameObject());
    // While the picture exists, the catalog must count it as a user of the asset.
    EXPECT_GT(Platform::Assets::AssetCatalog::ReferenceCount("VaultBadge"), 0);

    Object::Destroy(picture);
    RunFrame();
    // Nobody calls the loader to release anything: destroying the picture has to give the
    // reference back.
    EXPECT_EQ(Platform::Assets::AssetCatalog::ReferenceCount("VaultBadge"), 0);
    EXPECT_FALSE(AssetAddressBadgeLoader("NoSuchBadge").InstantiateBadgeTemplate(Root()).HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Badges
