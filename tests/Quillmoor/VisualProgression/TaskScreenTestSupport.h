#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Support/FakeEventsController.h"

namespace Tarnwick::Quillmoor::VisualProgression::Testing {

// Cards of a plain object with a task card and its claim button; the id in `refused` gets none; cards of
// `presenterChain` carry a card presenter too.
class FakeCardFactory final : public Gameplay::Tasks::UI::ITaskCardPresenterFactory {
public:
    Tarnwick::Common::Option<Platform::Engine::GameObject*> Instantiate(
        const std::shared_ptr<Gameplay::Tasks::TaskData>& task,
        Platform::Engine::Transform& parent) override {
        made.push_back(task->GetId());
        if (refused == task->GetId()) {
            return {};
        }
        auto* card = Platform::Engine::GameObject::Create("Task_" + task->GetId(), &parent);
        card->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({980, 300});
        auto& taskCard = card->AddComponent<TaskCard>();
        taskCard.Data = task;
        auto* claim = Platform::Engine::GameObject::Create("ClaimButton", &card->GetTransform());
        claim->AddComponent<Platform::Ui::RectTransform>();
        taskCard.claimButton = &claim->AddComponent<Platform::Ui::Button>();
        if (task->Type() == presenterChain) {
            card->AddComponent<TaskCardPresenter>();
        }
        return card;
    }
    std::vector<std::string> made;
    std::string refused;
    std::string presenterChain;
};

// Chains named in `eventChains` count as live-event chains, which the list puts before the others.
using FakeEvents = Quillmoor::Testing::FakeEventsController;

// Notes the ids of the tasks whose renovation picture was tapped.
class RecordingTapAnalytics final : public Gameplay::Tasks::ITasksAnalyticsController {
public:
    void SendTaskStarted(const Gameplay::Tasks::TaskData& /*taskData*/) override {}
    void SendTaskCompleted(const Gameplay::Tasks::TaskData& /*taskData*/) override {}
    void SendTaskVisualProgressionTapped(const Gameplay::Tasks::TaskData& taskData) override {
        tapped.push_back(taskData.GetId());
    }
    void SendDailyTaskCompleted(std::string_view /*id*/) override {}
    std::vector<std::string> tapped;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::Testing
