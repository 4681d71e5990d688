/*
 * Checks what a shipment card shows in each state: locked, ready to deliver, under way and
 * returned. A test describes a task and a saved shipment as JSON, and Show builds a world around
 * them, sets the card up and loads the task. The face then follows from the saved times against a
 * clock that stands still, so results do not depend on when the tests run. The last test covers
 * the popup that lists rewards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ShipmentTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskRewardsPopup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskViewTemplate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::Vector3;
using Testing::ShipmentJson;
using Testing::ShipmentRow;
using Testing::ShipmentSave;
using Face = TimeTaskCardView::Face;

constexpr int64_t Second = Platform::TimeSpan::TicksPerSecond;

// The last character is the level and the rest the type, so "Money1" becomes "Money" at level 1.
// Ids here must end in one digit.
std::shared_ptr<Data::ItemData> Item(const std::string& id) {
    auto item = std::make_shared<Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(id.substr(0, id.size() - 1));
    item->SetLevel(id.back() - '0');
    return item;
}

// Builds a catalogue of one row and returns its single task, so the fields are filled by the same
// parsing as other rows. The strings go in unescaped and must not contain quotes.
std::shared_ptr<TaskData> Task(const std::string& type, int32_t level,
                               const std::vector<std::string>& wanted) {
    std::string json =
        R"([{"Type": ")" + type + R"(", "Level": )" + std::to_string(level) + R"(, "WantedItems": [)";
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        // The first item gets just its opening quote and later ones a comma before it, so an empty
        // list stays a valid empty array.
        json += (index > 0 ? ", \"" : "\"") + wanted[index] + "\"";
    }
    json += R"(], "ChainType": "Shipment"}])";
    return Testing::Catalogue(json.c_str())->Assets.front();
}

// The shipped card on a screen of its own, its services a save in memory, without the board's scene
// objects (so nothing is on the board and no deliver button is enabled).
class TimeTaskCardViewTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = &TimeTaskViewTemplate::Build(Root());
        card = view->Content->GetChild(0)->GetGameObject().GetComponent<TimeTaskCardView>();
        // The ids the card can resolve. Anything else, such as Gone7 below, is unknown to it.
        items = std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Data::ItemData>>{
            Item("Tool1"), Item("Tool2"), Item("Plant1"), Item("Money1")});
    }

    // A card showing `task` with the model `shipment` in the save.
    void Show(const std::shared_ptr<TaskData>& task, const std::string& shipment,
              int32_t deliverySeconds = 3600) {
        // The row takes its id from the task, but the saved model is whatever the caller passes,
        // so the two can be made to disagree.
        world = std::make_unique<Testing::ShipmentWorld>(
            ShipmentSave({shipment}), std::vector{ShipmentRow(task->GetId(), 0, 1, 99, {}, deliverySeconds)});
        // Repeated for each new world, because the card would otherwise keep reading the previous
        // world's shipments.
        card->Setup(nullptr, items, world->aggregate, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
        view->GetGameObject().SetActive(true);
        card->LoadTask(task, 0, 0);
    }

    [[nodiscard]] Platform::Engine::Transform& Train() const { return card->TrainImage->GetTransform(); }

    TimeTaskView* view = nullptr;
    TimeTaskCardView* card = nullptr;
    std::shared_ptr<Items::ItemSettingsAggregate> items;
    std::unique_ptr<Testing::ShipmentWorld> world;
};

TEST_F(TimeTaskCardViewTest, ATrackWithoutTaskShowsTheLockedFaceWithItsLevel) {
    // No shipment aggregate is given, so the locked face has to work without one when there is no
    // task.
    card->Setup(nullptr, items, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    card->LoadTask(nullptr, 8, 1);

    EXPECT_EQ(card->CurrentFace(), Face::Locked);
    EXPECT_TRUE(card->lockedView->ActiveSelf());
    EXPECT_FALSE(card->deliverView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->TrainImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->unlockLevelText->GetText(), "8");
}

// A task whose model went missing cannot be delivered: the card stays locked and says why once.
TEST_F(TimeTaskCardViewTest, ATaskWithoutModelShowsLockedWithAWarning) {
    const auto task = Task("Ship", 1, {"Tool1"});
    // The save holds a model for Other1 and none for Ship1, the task being loaded.
    Show(task, ShipmentJson("Other1", 0));

    EXPECT_EQ(card->CurrentFace(), Face::Locked);
    EXPECT_EQ(card->Data(), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "\"Ship1\" has no model"), 1);
}

TEST_F(TimeTaskCardViewTest, TheDeliverFaceLoadsTheWantedItemsAndStandsTheTrainByItsLength) {
    struct Case {
        std::vector<std::string> wanted;
        float x;
    };
    // The sixth item changes the train's resting place: six stand at x = 60, five at 0.
    for (const Case& c : {Case{{"Tool1", "Tool1", "Tool2", "Plant1", "Tool2", "Plant1"}, 60.0F},
                          Case{{"Tool1", "Tool1", "Tool2", "Plant1", "Tool2"}, 0.0F}}) {
        const auto task = Task("Ship", 1, c.wanted);
        Show(task, ShipmentJson("Ship1", 0));

        EXPECT_EQ(card->CurrentFace(), Face::Deliver);
        EXPECT_EQ(card->GetCargoCount(), static_cast<int>(c.wanted.size()));
        EXPECT_EQ(card->CargoIds(), c.wanted);
        EXPECT_EQ(Train().LocalPosition().x, c.x);
        EXPECT_EQ(Train().LocalScale(), Vector3(1, 1, 1));
        EXPECT_FALSE(card->deliverButton->Interactable()) << "nothing is on the board";
    }
}

TEST_F(TimeTaskCardViewTest, AReturnedTrainFacesLeftWithItsRewardsAndItsLabelsMirroredBack) {
    const auto task = Task("Ship", 1, {"Tool1"});
    // A throwaway world supplies the fixed moment, which is the same in each world and so matches
    // the one Show builds.
    const int64_t now = Testing::ShipmentWorld().now.Ticks();
    // Written by hand because ShipmentJson has no rewards. The delivery ended one second before
    // the clock's time, so the train counts as returned.
    const std::string returned =
        R"({"TaskId":"Ship1","Rewards":["Money1","Gone7","Money1"],"StartedDelivery":true,"StartDeliveryTime":)" +
        std::to_string(now - 7200 * Second) + R"(,"EndDeliveryTime":)" + std::to_string(now - Second) + "}";
    Show(task, returned);
    card->LoadTask(task, 0, 0);  // twice: mirroring must not flip back

    EXPECT_EQ(card->CurrentFace(), Face::Done);
    // The unknown reward is dropped, while the two equal ones both stay and keep their order.
    EXPECT_EQ(card->CargoIds(), (std::vector<std::string>{"Money1", "Money1"}));
    EXPECT_EQ(Train().LocalPosition().x, 0.0F);
    EXPECT_EQ(Train().LocalScale(), Vector3(-1, 1, 1));
    // The train's parts and its cargo slots both read the right way round.
    for (int index = 1; index < Train().ChildCount(); ++index) {
        // The train's scale of -1 times a negative scale here comes out positive, so the content
        // is not seen in mirror image.
        EXPECT_LT(Train().GetChild(index)->GetChild(0)->LocalScale().x, 0.0F) << index;
    }
    // One warning for each of the two loads.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "\"Gone7\""), 2);
}

TEST_F(TimeTaskCardViewTest, TheProgressFaceShowsTheTimeLeftAndTheSkipPrice) {
    struct Case {
        int32_t secondsLeft;
        const char* price;
    };
    const auto task = Task("Ship", 1, {"Tool1"});
    // The pairs sit on the edges of the price steps and fit one plus the whole 360-second blocks
    // left: 359 gives 0 + 1 = 1, 360 gives 1 + 1 = 2, and 7200 gives 20 + 1 = 21.
    for (const Case& c : {Case{359, "1"}, Case{360, "2"}, Case{1079, "3"}, Case{1080, "4"}, Case{3599, "10"},
                          Case{7200, "21"}}) {
        const int64_t now = Testing::ShipmentWorld().now.Ticks();
        // Each delivery lasts 7200 seconds counted back from its end, so the case with 7200 left
        // has started at this very moment.
        const int64_t end = now + c.secondsLeft * Second;
        Show(task, ShipmentJson("Ship1", 0, true, end - 7200 * Second, end));

        EXPECT_EQ(card->CurrentFace(), Face::Progress) << c.secondsLeft;
        EXPECT_EQ(card->skipCostText->GetText(), c.price) << c.secondsLeft;
        EXPECT_EQ(card->timeText->GetText(),
                  PlayerResources::ResourceManager::SecondsToString(c.secondsLeft));
        // While the delivery runs, the train is parked at a multiple of a width of 1080, away from
        // its resting place.
        EXPECT_EQ(Train().LocalPosition().x, TimeTaskCardView::trainOutOfPosition * 1080.0F);
        // Hidden again so that Show activates the screen afresh for the next case.
        view->GetGameObject().SetActive(false);
    }
}

TEST_F(TimeTaskCardViewTest, TheRewardsPopupShowsOneBoxPerRewardAndClearsTheLastOnes) {
    TimeTaskViewTemplate::BuildPopups(Root());
    auto* popup =
        Root().Find(TimeTaskRewardsPopup::PopupName)->GetGameObject().GetComponent<TimeTaskRewardsPopup>();
    const auto money = Item("Money1");
    const auto tool = Item("Tool1");

    // Presented twice without closing in between. The returned values are dropped, as the test
    // does not wait for the popup to finish.
    static_cast<void>(popup->Present(TimeTaskRewardsPopup::Payload{{money, money, tool}}));
    static_cast<void>(popup->Present(TimeTaskRewardsPopup::Payload{{tool, money}}));

    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // Boxes left from the first showing would make this 3 + 2 = 5. No frame runs before the check,
    // so the old ones must leave the tray at once.
    EXPECT_EQ(popup->iconTray->ChildCount(), 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
