/*
 * Creates the cards for tasks of running events, using the card prefab an event's row names for
 * the task. EventRunner adds and removes the rows, and IsTaskOfAnyConfig tells whether a task
 * belongs to one of them. GetTemplate picks the prefab and remembers in templateConfig_ the row it
 * came from; InstantiateFromTemplate then prefers that row when it loads the event into the new
 * card. The two calls share this state, so a task's template lookup should directly precede its
 * instantiation.
 */
#include "Quillmoor/Events/EventTaskCardPresenterFactory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Events/EventConfigExtensions.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTasksConfigAttribute.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/IEventTaskCardPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardTemplateProvider.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Events {

// Bases are initialised before members, so the base class receives templateProvider before it is
// moved from.
EventTaskCardPresenterFactory::EventTaskCardPresenterFactory(
    Platform::Di::Container& container,
    std::shared_ptr<Gameplay::Tasks::UI::ITaskCardTemplateProvider> templateProvider,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<IEventsController> eventsController)
    : TaskCardPresenterFactory(container, templateProvider),
      templateProvider_(std::move(templateProvider)),
      timeController_(std::move(timeController)),
      eventsController_(std::move(eventsController)) {}

void EventTaskCardPresenterFactory::AddConfig(std::shared_ptr<const IEventConfig> eventConfig) {
    configs.push_back(std::move(eventConfig));
}

// Compares pointers, not contents, and erases one entry at most; a row that is not listed is
// ignored.
void EventTaskCardPresenterFactory::RemoveConfig(const std::shared_ptr<const IEventConfig>& eventConfig) {
    const auto found = std::find(configs.begin(), configs.end(), eventConfig);
    if (found != configs.end()) {
        configs.erase(found);
    }
}

bool EventTaskCardPresenterFactory::IsTaskOfAnyConfig(const Gameplay::Tasks::TaskData& task) const {
    return std::any_of(configs.begin(), configs.end(), [&task](const auto& row) {
        return row && EventConfigExtensions::IsTaskPartOfEvent(*row, task);
    });
}

// Entries are tried in order, and an earlier chain match beats a later exact one: if the first
// entry lists chain Bake and the second lists task Bake3, a task with ID Bake3 and type Bake gets
// the first entry's prefab.
Tarnwick::Common::Option<std::string> EventTaskCardPresenterFactory::ResolveTaskTemplateOverride(
    const Gameplay::Tasks::TaskData& task, const IEventConfig& eventConfig) {
    const auto tasks = eventConfig.Tasks().GetOrElse(nullptr);
    if (!tasks) {
        return {};
    }
    for (const auto& entry : tasks->TaskTemplates()) {
        const auto& ids = entry.TaskIdentifiers();
        if (std::any_of(ids.begin(), ids.end(),
                        [&task](const auto& id) { return id.Identifier == task.GetId(); })) {
            return entry.TaskCardPrefab();
        }
        const auto& chains = entry.TaskChainIdentifiers();
        if (std::find(chains.begin(), chains.end(), task.Type()) != chains.end()) {
            return entry.TaskCardPrefab();
        }
    }
    return {};
}

Tarnwick::Common::Option<Platform::Engine::GameObject*> EventTaskCardPresenterFactory::GetTemplate(
    const Gameplay::Tasks::TaskData& task) {
    // Cleared first, so that a row from an earlier lookup is not tied to this task when nothing is
    // found.
    templateConfig_.reset();
    // Iterates over a copy, so a change to configs during the loop cannot invalidate it.
    for (const auto& row : std::vector(configs)) {
        if (!row) {
            continue;
        }
        const auto name = ResolveTaskTemplateOverride(task, *row);
        if (!name.HasValue()) {
            continue;
        }
        const std::string prefabName = name.GetOrElse(std::string());
        auto found = templateProvider_->Get(prefabName);
        if (found.HasValue()) {
            templateConfig_ = row;
            return found;
        }
        // A prefab name without a template is logged, and the next row is tried.
        TWDebug::LogException(std::runtime_error("Couldn't find entry with prefabName: " + prefabName));
    }
    return {};
}

Platform::Engine::GameObject* EventTaskCardPresenterFactory::InstantiateFromTemplate(
    const std::shared_ptr<Gameplay::Tasks::TaskData>& task, const Platform::Engine::GameObject& cardTemplate,
    Platform::Engine::Transform& parent) {
    auto* card = TaskCardPresenterFactory::InstantiateFromTemplate(task, cardTemplate, parent);
    auto* presenter = card->GetComponentInChildren<Gameplay::Tasks::UI::IEventTaskCardPresenter>(true);
    if (presenter == nullptr) {
        return card;
    }
    std::shared_ptr<const IEventConfig> row = templateConfig_;
    // A template can be matched by task ID alone, so the remembered row may not count the task as
    // its own; the first listed row that does is then used.
    if (!row || !EventConfigExtensions::IsTaskPartOfEvent(*row, *task)) {
        const auto found = std::find_if(configs.begin(), configs.end(), [&task](const auto& config) {
            return config && EventConfigExtensions::IsTaskPartOfEvent(*config, *task);
        });
        row = found != configs.end() ? *found : nullptr;
    }
    if (!row) {
        // The card is still returned, just without an event loaded into it.
        TWDebug::LogException(std::runtime_error("Couldn't setup task card: No event config has been set."));
        return card;
    }
    for (const auto& event : eventsController_->GetEvent(row->Identifier())) {
        if (event) {
            presenter->LoadEvent(*event, timeController_);
        }
    }
    return card;
}

}  // namespace Tarnwick::Quillmoor::Events
