#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;
class IEventsController;

// The cards of the running events' tasks: the template a row's "TaskPrefabs" name for the task, with the
// countdown to that event's end. The runners add their rows while their events run.
class EventTaskCardPresenterFactory final : public Gameplay::Tasks::UI::TaskCardPresenterFactory {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Container, Gameplay::Tasks::UI::ITaskCardTemplateProvider,
                             Tarnwick::Time::ITimeController, IEventsController>;

    EventTaskCardPresenterFactory(
        Platform::Di::Container& container,
        std::shared_ptr<Gameplay::Tasks::UI::ITaskCardTemplateProvider> templateProvider,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<IEventsController> eventsController);

    void AddConfig(std::shared_ptr<const IEventConfig> eventConfig);
    void RemoveConfig(const std::shared_ptr<const IEventConfig>& eventConfig);
    [[nodiscard]] const std::vector<std::shared_ptr<const IEventConfig>>& Configs() const { return configs; }
    // Whether the task belongs to one of the listed rows' events.
    [[nodiscard]] bool IsTaskOfAnyConfig(const Gameplay::Tasks::TaskData& task) const;

    // The first "TaskPrefabs" entry naming the task by id, else by chain, gives its card template's name.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> ResolveTaskTemplateOverride(
        const Gameplay::Tasks::TaskData& task, const IEventConfig& eventConfig);

protected:
    // The first listed row whose template exists gives the card; the ones naming a missing template are
    // logged and passed over.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> GetTemplate(
        const Gameplay::Tasks::TaskData& task) override;
    Platform::Engine::GameObject* InstantiateFromTemplate(
        const std::shared_ptr<Gameplay::Tasks::TaskData>& task,
        const Platform::Engine::GameObject& cardTemplate, Platform::Engine::Transform& parent) override;

private:
    std::shared_ptr<Gameplay::Tasks::UI::ITaskCardTemplateProvider> templateProvider_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<IEventsController> eventsController_;
    std::vector<std::shared_ptr<const IEventConfig>> configs;
    // The row whose template the last GetTemplate gave: its event's countdown goes on the card.
    std::shared_ptr<const IEventConfig> templateConfig_;
};

}  // namespace Tarnwick::Quillmoor::Events
