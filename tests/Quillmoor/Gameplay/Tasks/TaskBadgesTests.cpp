/*
 * Checks the counts and dots that the town view derives from the task manager and the items on the
 * board. The fixture wires a real notification handler and a real task manager to each other, with
 * fakes for shipments, daily tasks and player level. A test places items or changes a fake, calls
 * UpdateNotifications or a board check, and reads the result from LastBadges, from the widgets or
 * from the daily signals collected in dailyCounts. Nothing recounts by itself when a fake changes,
 * so the update call must follow the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Support/BoardFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Testing::TaskWorld;

// The town view's badges over the task manager on both real boards, with every badge placed.
class TaskBadgesTest : public Platform::Testing::BoardFixture {
protected:
    // The handler and the manager need each other, which fixes the order here: create the handler
    // with its widgets, put it into the world, build the manager, and last give the manager to the
    // handler in Setup.
    void SetUp() override {
        BoardFixture::SetUp();
        for (int32_t level = 1; level <= 4; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        Define("Cleaning1", "Cleaning", 1);

        // One task for each way of being counted: A1 and B1 are in accepted chains, Ship1 is a
        // shipment, C1's chain was never accepted, and D1 is listed as daily just below. Each
        // wants a different item, so a test makes exactly the tasks ready whose items it places.
        world_ = std::make_unique<TaskWorld>(
            R"([
            {"Type": "A", "Level": 1, "WantedItems": ["Tool1"]}, {"Type": "B", "Level": 1, "WantedItems": ["Tool2"]},
            {"Type": "Ship", "Level": 1, "WantedItems": ["Tool3"], "ChainType": "Shipment"},
            {"Type": "C", "Level": 1, "WantedItems": ["Tool4"]}, {"Type": "D", "Level": 1, "WantedItems": ["Cleaning1"]}])",
            R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "B1", "IsActive": true},
                                                           {"TaskID": "Ship1", "IsActive": true}, {"TaskID": "C1", "IsActive": true},
                                                           {"TaskID": "D1", "IsActive": true}],
                                                 "TaskChains": [{"TaskChainID": "A", "IsAccepted": true},
                                                                {"TaskChainID": "B", "IsAccepted": true}]})");
        world_->items = services.itemDatas;
        // An empty record marks a shipment whose delivery has neither started nor ended.
        world_->shipments->records["Ship1"] = {};
        world_->daily->listed = {"D1"};
        auto& canvas = Platform::Ui::UiFactory::CreateCanvas("MetaView");
        auto& root = canvas.GetGameObject().GetTransform();
        handler = &canvas.GetGameObject().AddComponent<Quillmoor::UI::NotificationHandler>();
        handler->TaskPopupDeliveryTasksNotAcceptedNotification = &Dot<NotificationPresenter>(root, "ListNew");
        handler->TaskPopupDeliveryTaskCompletableNotification = &CountDot(root, "ListCount");
        handler->ShipmentsTasksNotAcceptedNotification = &Dot<NotificationPresenter>(root, "ShipmentsNew");
        handler->ShipmentsTaskCompletableNotification = &CountDot(root, "ShipmentsCount");
        handler->timeTaskOpenButton = &Platform::Ui::UiFactory::CreateButton(root, "Shipments", "Shipments");
        handler->timeTaskUnlockLevelText = &Platform::Ui::UiFactory::CreateText(root, "UnlockLevel", "");
        handler->timeTaskLockObj = Platform::Engine::GameObject::Create("Lock", &root);
        // The handler is a component owned by its game object, so the world gets a pointer that
        // must not delete it.
        world_->notifications = Platform::Di::NonOwning<Quillmoor::UI::INotificationHandler>(handler);
        manager_ = &world_->Build();
        // Subscribed before the handler's Setup, so the exact lists the tests compare would also
        // show a signal sent during setup.
        dailySubscription_ = world_->bus->Subscribe<Signals::DailyTaskNotificationUpdateSignal>(
            [this](const Signals::DailyTaskNotificationUpdateSignal& signal) {
                dailyCounts.push_back(signal.CompleteCount());
            });

        handler->Setup(world_->shipments, world_->level, world_->bus, Platform::Di::NonOwning(manager_));
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is released first. The manager's object is
        // then destroyed while world_, which lives until the fixture itself goes, still holds the
        // fakes it was set up with.
        dailySubscription_.Dispose();
        Platform::Engine::Object::DestroyImmediate(&manager_->GetGameObject());
        BoardFixture::TearDown();
    }

    template <class T>
    T& Dot(Platform::Engine::Transform& parent, const char* name) {
        return Platform::Engine::GameObject::Create(name, &parent)->AddComponent<T>();
    }
    NotificationWithCountPresenter& CountDot(Platform::Engine::Transform& parent, const char* name) {
        // The number is a separate text under the dot and has to be assigned by hand; the tests
        // read it through Count.
        auto& dot = Dot<NotificationWithCountPresenter>(parent, name);
        dot.Count = &Platform::Ui::UiFactory::CreateText(dot.GetGameObject().GetTransform(), "Count", "");
        return dot;
    }
    [[nodiscard]] TaskWorld& World() const { return *world_; }

    Quillmoor::UI::NotificationHandler* handler = nullptr;
    std::vector<int32_t> dailyCounts;

private:
    std::unique_ptr<TaskWorld> world_;
    TaskManager* manager_ = nullptr;
    Platform::Subscription dailySubscription_;
};

TEST_F(TaskBadgesTest, ThreeReadyOneAnUndeliveredShipmentSplitBetweenTheShipmentsAndTheTaskList) {
    Place(1, "Tool1");
    Place(2, "Tool2");
    Place(3, "Tool3");
    Place(4, "Tool4");
    handler->UpdateNotifications();

    const auto& badges = handler->LastBadges();
    // A1, B1 and Ship1 make 3. The same three are then split without overlap: Ship1 goes to the
    // shipments and the other two to the task list.
    EXPECT_EQ(badges.tasksButtonCount, 3) << "C1's chain is not accepted, the daily task never counts";
    // C's chain is still waiting to be accepted, which lights the dot beside the count.
    EXPECT_TRUE(badges.tasksButtonNotStarted);
    EXPECT_EQ(badges.shipmentsCount, 1);
    EXPECT_EQ(badges.taskListCount, 2);
    EXPECT_EQ(handler->TaskPopupDeliveryTaskCompletableNotification->Count->GetText(), "2");
    EXPECT_TRUE(handler->TaskPopupDeliveryTaskCompletableNotification->GetGameObject().ActiveSelf());
    EXPECT_EQ(handler->ShipmentsTaskCompletableNotification->Count->GetText(), "1");
    EXPECT_TRUE(handler->TaskPopupDeliveryTasksNotAcceptedNotification->GetGameObject().ActiveSelf());
    EXPECT_FALSE(handler->ShipmentsTasksNotAcceptedNotification->GetGameObject().ActiveSelf())
        << "no delivery has ended";

    // Tool3 stays on the board, so the record alone takes Ship1 out of the counts. The button
    // drops from 3 to 2, and the shipment's dot lights because the delivery has ended.
    World().shipments->records["Ship1"].started = true;
    World().shipments->records["Ship1"].ended = true;
    handler->UpdateNotifications();
    EXPECT_EQ(handler->LastBadges().shipmentsCount, 0) << "a shipment on its way is not delivered again";
    EXPECT_EQ(handler->LastBadges().tasksButtonCount, 2);
    EXPECT_TRUE(handler->ShipmentsTasksNotAcceptedNotification->GetGameObject().ActiveSelf())
        << "ready to collect";
}

TEST_F(TaskBadgesTest, TheDailyBadgeCountsTheRunningChainsCurrentTaskWhenItCanBeCompleted) {
    World().daily->current = World().settings->GetTaskByIdentifier("D1");
    // Two conditions are tested in turn: the daily chain must be running and the board must hold
    // the item its current task wants.
    World().dailyController->active = true;
    Place(9, "Cleaning1");
    handler->UpdateNotifications();
    Cell(9).DestroySelf();
    handler->UpdateNotifications();
    Place(9, "Cleaning1");
    World().dailyController->active = false;
    handler->UpdateNotifications();
    // One signal per update: 1 with the item in place, 0 after it is removed, and 0 again with the
    // item back but the chain stopped. Zero is published too, so a listener can clear its badge.
    EXPECT_EQ(dailyCounts, (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(TaskBadgesTest, TheShipmentsOpenAtTheFirstTracksLevelAndStayLockedWithoutATrack) {
    struct Case {
        const char* name;
        std::vector<int32_t> unlockLevels;
        int32_t playerLevel;
        bool unlocked;
        const char* text;
    };
    // With tracks at 5 and 2, level 4 is past the second but still locked: the first entry
    // decides, not the lowest. The level text stays after unlocking, and is empty when there is no
    // track.
    const Case cases[] = {
        {"no track", {}, 30, false, ""},
        {"below the first track", {5, 2}, 4, false, "5"},
        {"at the first track", {5, 2}, 5, true, "5"},
    };
    for (const Case& c : cases) {
        World().shipments->unlockLevels = c.unlockLevels;
        World().level->level = c.playerLevel;
        handler->UpdateNotifications();
        EXPECT_EQ(handler->timeTaskOpenButton->Interactable(), c.unlocked) << c.name;
        EXPECT_EQ(handler->timeTaskLockObj->ActiveSelf(), !c.unlocked) << c.name;
        EXPECT_EQ(handler->timeTaskUnlockLevelText->GetText(), c.text) << c.name;
    }
}

TEST_F(TaskBadgesTest, EveryBoardCheckRecountsTheBadgesThroughTheSceneInstance) {
    Place(1, "Tool1");
    // The handler is never called directly here. The count and the single daily signal show that
    // the manager's check reached it exactly once.
    World().manager->CheckAllTasks();
    EXPECT_EQ(handler->LastBadges().tasksButtonCount, 1);
    EXPECT_EQ(dailyCounts, (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
