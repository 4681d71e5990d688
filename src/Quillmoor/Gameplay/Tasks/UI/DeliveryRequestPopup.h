/*
 * Declares a popup that shows one task and can be awaited until it closes. Its scene parts are
 * public references, which DeliveryRequestPopupTemplate::Build fills when it makes the object; its
 * services come separately, through Setup, as the container's InjectMethod or a direct caller
 * passes them. A caller then hands a DeliveryRequestPayload to Present, and whether the popup is
 * open is read from state kept in the base class.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Image;
class PointerEventData;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Conversation {
class TextFader;
}
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskSettingsAggregate;
class TaskChainAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The payload shares ownership of the task, so the task stays alive for as long as a copy of the
// payload does. Nothing here stops Task from being null.
struct DeliveryRequestPayload {
    std::shared_ptr<TaskData> Task;
};

// "TaskPresentation": a task's request, its portrait, the items it asks for and what it pays. The request
// line is revealed letter by letter; a tap shows it whole, the next tap closes the popup.
class DeliveryRequestPopup : public PromisePresentableBase<DeliveryRequestPayload> {
public:
    using Payload = DeliveryRequestPayload;

    // Build also gives this name to the popup's root object, so changing it renames the object in
    // the scene as well.
    static constexpr const char* PopupName = "TaskPresentation";

    // Build puts this component and TextFader on the same object as the text itself, so all three
    // work on a single line of text.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> RequestText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> RewardTray;
    // Has a layout element and a horizontal layout group: the boxes are as high as the tray's inside.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> RequirementTray;
    Platform::Engine::ObjectRef<Conversation::TextFader> TextFader;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;

    // The last three services default to null, so a direct caller may leave them out. InjectMethod
    // below marks all seven as optional, so code that uses any of them has to allow for its
    // absence. The Optional list follows the order of these parameters: a service added, removed
    // or moved here needs the same change there.
    void Setup(std::shared_ptr<Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<VisualProgression::ITaskPopup> taskPopup = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &DeliveryRequestPopup::Setup, Platform::Di::Optional<Characters::CharacterAggregate>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>, Platform::Di::Optional<TaskChainAggregate>,
        Platform::Di::Optional<ITaskSettingsAggregate>, Platform::Di::Optional<VisualProgression::ITaskPopup>,
        Platform::Di::Optional<PlayerResources::IResourceManager>,
        Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;
    void InjectDependencies(Platform::Di::Container& container) override;

    using PromisePresentableBase::Present;
    // Declaring this override would hide the base class's other Present overloads; the using line
    // above keeps them callable on this type.
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

    // Takes the task by reference, so whoever starts from a payload must know that its Task is not
    // null before dereferencing it.
    void UpdateVisualization(const TaskData& task);
    Platform::Engine::GameObject& SpawnItemObject(Platform::Engine::Transform& tray,
                                                  const std::shared_ptr<const Data::ItemData>& item);
    void ScreenTapped(Platform::Ui::PointerEventData* eventData);

    // Read from the base's presentTcs and not from a flag of its own, so there is no second state
    // to keep in step when the popup opens or closes.
    [[nodiscard]] bool IsOpen() const { return presentTcs->has_value(); }

protected:
    [[nodiscard]] Platform::Async::Task<> OnPresent(const Payload& payload) override;
    [[nodiscard]] Platform::Async::Task<> OnComplete() override;

private:
    std::shared_ptr<Characters::CharacterAggregate> characterAggregate_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<TaskChainAggregate> taskChainAggregate_;
    std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate_;
    // Lends the question mark of a silhouetted portrait.
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup_;
    // The coins and experience pictures of the boxes.
    std::shared_ptr<PlayerResources::IResourceManager> resources_;
    // Draws the item pictures of the boxes.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> tapListener_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
