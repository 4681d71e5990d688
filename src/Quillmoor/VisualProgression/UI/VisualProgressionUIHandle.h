#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::VisualProgression::UI {

// The renovation picture screen's handle: everything the screen shows comes from its payload.
class VisualProgressionUIHandle final : public Tarnwick::UI::UIHandleBase, public IVisualProgressionUIHandle {
public:
    // Read when the screen asks, so it sees the completions of that moment.
    using CompletedTasksSource = std::function<std::vector<std::string>()>;

    class PayloadData {
    public:
        PayloadData(std::string chainId, std::string taskId, std::vector<std::string> requiredItems,
                    CompletedTasksSource completedTasks,
                    const Platform::Engine::GameObject* visualProgressionPresenterTemplate);

        [[nodiscard]] const std::string& ChainId() const { return chainId_; }
        // The chain's completed task ids as they are now; empty without a source.
        [[nodiscard]] std::vector<std::string> CompletedTasks() const;
        [[nodiscard]] const std::vector<std::string>& RequiredItems() const { return requiredItems_; }
        [[nodiscard]] const std::string& TaskId() const { return taskId_; }
        // The chain's picture; null when there is none (or it has been unloaded).
        [[nodiscard]] const Platform::Engine::GameObject* VisualProgressionPresenterTemplate() const;

    private:
        std::string chainId_;
        CompletedTasksSource completedTasks_;
        std::vector<std::string> requiredItems_;
        std::string taskId_;
        Platform::Engine::ObjectRef<const Platform::Engine::GameObject> visualProgressionPresenterTemplate_;
    };

    // Without effects the reveal shows no smoke and no shine.
    explicit VisualProgressionUIHandle(PayloadData payload,
                                       std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr)
        : payload_(std::move(payload)), effects_(std::move(effects)) {}

    [[nodiscard]] const PayloadData& Payload() const { return payload_; }
    [[nodiscard]] const std::shared_ptr<VisualEffects::IEffectSpawner>& Effects() const { return effects_; }
    [[nodiscard]] Platform::Event<>& OnVisualProgressionTapped() override {
        return onVisualProgressionTapped_;
    }
    void NotifyVisualProgressionTapped();

private:
    PayloadData payload_;
    std::shared_ptr<VisualEffects::IEffectSpawner> effects_;
    Platform::Event<> onVisualProgressionTapped_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
