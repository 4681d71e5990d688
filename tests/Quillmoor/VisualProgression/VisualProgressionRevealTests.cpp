#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Definition = PlayerResources::Rewards::PlayerRewardDefinition;

// Cards of a plain object with a task card.
class PlainCardFactory final : public Gameplay::Tasks::UI::ITaskCardPresenterFactory {
public:
    Tarnwick::Common::Option<GameObject*> Instantiate(const std::shared_ptr<TaskData>& task,
                                                      Platform::Engine::Transform& parent) override {
        auto* card = GameObject::Create("Task_" + task->GetId(), &parent);
        card->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({980, 300});
        card->AddComponent<TaskCard>().Data = task;
        return card;
    }
};

// Handles that note when they are let go.
class RecordingPending final : public PlayerResources::IPendingResourceVisualizationsController {
public:
    class Handle final : public PlayerResources::IPendingResourceVisualization {
    public:
        explicit Handle(int32_t* live) : live_(live) { ++*live_; }
        void Dispose() override {
            if (!disposed_) {
                disposed_ = true;
                --*live_;
            }
        }
        [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view /*code*/) const override { return 0; }

    private:
        int32_t* live_;
        bool disposed_ = false;
    };
    std::shared_ptr<PlayerResources::IPendingResourceVisualization> CreatePendingRewardsHandle(
        const std::vector<Definition::RewardWithId>& /*rewards*/) override {
        return std::make_shared<Handle>(&live);
    }
    [[nodiscard]] int32_t GetPendingResourceAmount(std::string_view /*code*/) const override { return 0; }
    int32_t live = 0;
};

// Chain C of four levels, C1 running and claimable; the task screen over it.
constexpr const char* kRows =
    R"([{"Type": "C", "Level": 1, "RewardCoins": 10, "RewardExperience": 5}, {"Type": "C", "Level": 2},
        {"Type": "C", "Level": 3}, {"Type": "C", "Level": 4}])";
constexpr const char* kRunning = R"({"Tasks": [{"TaskID": "C1", "IsActive": true}],
                                    "TaskChains": [{"TaskChainID": "C", "IsAccepted": true}]})";

class TaskLevelFlightTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        world_ = std::make_unique<TaskWorld>(kRows, kRunning);
        owned_.push_back(&world_->Build().GetGameObject());
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup = &object->AddComponent<TaskPopup>();
        TaskPopupTemplate::Build(*popup, notifications);
        auto screenContainer = Platform::Di::Container::Create();
        popup->Setup(*screenContainer, world_->bus, world_->controller, characters,
                     std::make_shared<Gameplay::Tasks::TaskChainAggregate>(
                         std::make_shared<Gameplay::Tasks::TaskChainConfig>(), characters),
                     nullptr, world_->settings, nullptr, nullptr, nullptr,
                     std::make_shared<PlainCardFactory>(), nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pending);
        object->SetActive(true);
        popup->RefreshTaskList();
        RunFrame();
    }
    void TearDown() override {
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }

    TaskPopup* popup = nullptr;
    std::shared_ptr<RecordingPending> pending = std::make_shared<RecordingPending>();
    std::unique_ptr<TaskWorld> world_;

private:
    std::vector<GameObject*> owned_;
};

TEST_F(TaskLevelFlightTest, TheBarMovesToTheChainsShareAndTheHeldRewardsAreLetGoAtTheEnd) {
    const auto task = world_->settings->GetTaskByIdentifier("C1");
    GameObject* card = popup->FindTaskCard(*task).GetOrElse(nullptr);
    ASSERT_NE(card, nullptr);
    auto handle = popup->ExecuteSynchronousTaskCompletion(task);
    ASSERT_TRUE(handle.Completed);
    ASSERT_EQ(pending->live, 1);
    popup->chainProgSlider->SetValue(0);

    auto flight = popup->FlyLevelIconToVisualProgressionBar(task, card, std::move(handle));
    RunSeconds(0.1);
    EXPECT_EQ(popup->chainProgSlider->Value(), 0.0F) << "the bar waits for the badge";
    EXPECT_EQ(pending->live, 1) << "the rewards stay held while the badge flies";
    RunSeconds(0.6);
    EXPECT_NEAR(popup->chainProgSlider->Value(), 0.25F, 1e-4F) << "one of four completed";
    EXPECT_EQ(pending->live, 0);
    EXPECT_TRUE(flight.IsCompleted());
}

TEST_F(TaskLevelFlightTest, WithoutItsCardTheBarStillMovesAndTheRewardsAreLetGo) {
    const auto task = world_->settings->GetTaskByIdentifier("C1");
    auto handle = popup->ExecuteSynchronousTaskCompletion(task);
    popup->chainProgSlider->SetValue(0);
    auto flight = popup->FlyLevelIconToVisualProgressionBar(task, nullptr, std::move(handle));
    RunSeconds(0.8);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_NEAR(popup->chainProgSlider->Value(), 0.25F, 1e-4F);
    EXPECT_EQ(pending->live, 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
