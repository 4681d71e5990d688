#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/UI/IOverrideableTaskCardPresenterFactory.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

class ITaskCardTemplateProvider;

// The task screen's cards: the first registered override that takes a task makes its card, every other
// task gets the card template "Task". A derived factory replaces the template lookup and the card set-up.
class TaskCardPresenterFactory : public IOverrideableTaskCardPresenterFactory {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container, ITaskCardTemplateProvider>;
    using Interfaces =
        Platform::Di::Interfaces<ITaskCardPresenterFactory, IOverrideableTaskCardPresenterFactory>;

    static constexpr const char* DefaultTemplate = "Task";
    static constexpr const char* CardNamePrefix = "Task_";

    struct OverrideEntry {
        OverrideEntry(std::shared_ptr<ITaskCardPresenterFactory> factory, Condition condition)
            : Factory(std::move(factory)), Condition(std::move(condition)) {}
        std::shared_ptr<ITaskCardPresenterFactory> Factory;
        IOverrideableTaskCardPresenterFactory::Condition Condition;
    };

    TaskCardPresenterFactory(Platform::Di::Container& container,
                             std::shared_ptr<ITaskCardTemplateProvider> taskCardTemplateProvider);

    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> Instantiate(
        const std::shared_ptr<TaskData>& task, Platform::Engine::Transform& parent) override;
    void RegisterOverride(std::shared_ptr<ITaskCardPresenterFactory> factory, Condition condition) override;
    void UnregisterOverride(const std::shared_ptr<ITaskCardPresenterFactory>& factory) override;

protected:
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> GetTemplate(
        const TaskData& task);
    // The card made from the template under `parent`, injected and drawn with the task; it is named "Task_"
    // and the task's id for scripts and dumps.
    virtual Platform::Engine::GameObject* InstantiateFromTemplate(
        const std::shared_ptr<TaskData>& task, const Platform::Engine::GameObject& cardTemplate,
        Platform::Engine::Transform& parent);

    Platform::Di::Container& container;
    std::shared_ptr<ITaskCardTemplateProvider> taskCardTemplateProvider;

private:
    std::vector<OverrideEntry> overrides;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
