/*
 * Turns a task into a card object placed under a given parent. Instantiate asks the registered
 * overrides in the order they were added, and the first whose condition accepts the task decides
 * the result alone. If none accepts, GetTemplate supplies a template and InstantiateFromTemplate
 * copies it, injects it and loads the task. An empty option tells the caller that no card was
 * made.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardTemplateProvider.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The container is kept by reference, so it has to outlive this factory.
TaskCardPresenterFactory::TaskCardPresenterFactory(
    Platform::Di::Container& owner, std::shared_ptr<ITaskCardTemplateProvider> templateProvider)
    : container(owner), taskCardTemplateProvider(std::move(templateProvider)) {}

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskCardPresenterFactory::Instantiate(
    const std::shared_ptr<TaskData>& task, Platform::Engine::Transform& parent) {
    if (!task) {
        return {};
    }
    // A copy: an override may register or unregister while it makes its card.
    const auto entries = overrides;
    // The copied entries also share ownership of their factories, so one that unregisters itself
    // while making a card stays alive until this loop ends.
    for (const auto& entry : entries) {
        // An entry with an empty condition is passed over. An entry that accepts the task but
        // holds no factory ends the search with an empty result, so the default template is not
        // used for that task.
        if (entry.Condition && entry.Condition(*task)) {
            return entry.Factory ? entry.Factory->Instantiate(task, parent)
                                 : Tarnwick::Common::Option<Platform::Engine::GameObject*>();
        }
    }
    const auto found = GetTemplate(*task);
    // Covers both an empty option and one that holds a null pointer, as an overriding GetTemplate
    // could return either.
    auto* cardTemplate = found.GetOrElse(nullptr);
    if (cardTemplate == nullptr) {
        return {};
    }
    return InstantiateFromTemplate(task, *cardTemplate, parent);
}

void TaskCardPresenterFactory::RegisterOverride(std::shared_ptr<ITaskCardPresenterFactory> factory,
                                                Condition condition) {
    // Appending makes the earlier registration win when two conditions accept the same task.
    // Duplicates are kept.
    overrides.emplace_back(std::move(factory), std::move(condition));
}

void TaskCardPresenterFactory::UnregisterOverride(const std::shared_ptr<ITaskCardPresenterFactory>& factory) {
    // Drops every entry of this factory, whatever its condition; an unknown factory changes
    // nothing.
    overrides.erase(
        std::remove_if(overrides.begin(), overrides.end(),
                       [&factory](const OverrideEntry& entry) { return entry.Factory == factory; }),
        overrides.end());
}

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskCardPresenterFactory::GetTemplate(
    const TaskData& /*task*/) {
    auto found = taskCardTemplateProvider->Get(DefaultTemplate);
    if (!found.HasValue()) {
        // The exception is only logged, not thrown, so one absent template costs its card and not
        // the whole screen.
        TWDebug::LogException(
            std::runtime_error(std::string("Couldn't find entry with prefabName: ") + DefaultTemplate));
    }
    return found;
}

Platform::Engine::GameObject* TaskCardPresenterFactory::InstantiateFromTemplate(
    const std::shared_ptr<TaskData>& task, const Platform::Engine::GameObject& cardTemplate,
    Platform::Engine::Transform& parent) {
    auto* card = Platform::Engine::Object::Instantiate(cardTemplate, &parent);
    card->SetName(CardNamePrefix + task->GetId());
    card->SetActive(true);
    auto* taskCard = card->GetComponent<VisualProgression::TaskCard>();
    if (taskCard != nullptr) {
        container.Inject(*taskCard);
    }
    if (auto* presenter = card->GetComponent<VisualProgression::TaskCardPresenter>()) {
        container.Inject(*presenter);
        // Without a popup the flag is false; with one, it is true just while the popup is off the
        // map view.
        const auto popup = container.TryResolve<VisualProgression::ITaskPopup>();
        presenter->IsShowingVisualTask = popup && !popup->IsOnMapView();
    }
    // Loading comes last because both components must be injected and the visual flag set before
    // the task is drawn.
    if (taskCard != nullptr) {
        taskCard->LoadTask(task);
    }
    return card;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
