#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Tarnwick::Quillmoor::Conversation {
class IDialogue;
}
namespace Tarnwick::Quillmoor::Items {
class ItemInfo;
}

namespace Tarnwick::Quillmoor::UI {

class InfoTaskCardPresenter;

// The panel under the board: the selected item's bar or the first task's card. A change between the two
// slides the panel down and back with its buttons blocked; new content of the same kind bumps it right.
class InfoPresenter : public Platform::Engine::Component {
public:
    static constexpr const char* ItemState = "item";
    static constexpr const char* TaskState = "task";
    // In board world units (one cell pitch each), each way in the given seconds.
    static constexpr float SwapDistance = 2.75F;
    static constexpr float SwapSeconds = 0.15F;
    static constexpr float BumpDistance = 0.18F;
    static constexpr float BumpSeconds = 0.08F;

    Platform::Engine::ObjectRef<InfoTaskCardPresenter> TaskPresenter;
    Platform::Engine::ObjectRef<Items::ItemInfo> ItemPresenter;
    // "item", "task", or empty before the first change.
    std::string state;

    void Setup(Platform::Di::Container& container,
               std::shared_ptr<Conversation::IDialogue> dialogue = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<&InfoPresenter::Setup, Platform::Di::Container,
                                                    Platform::Di::Optional<Conversation::IDialogue>>;

    // Animates to `newState`, running `updateInfoContent` while the panel is away; nothing while the tutorial
    // dialogue shows an instruction.
    void SetActiveInfo(const std::string& newState, std::function<void()> updateInfoContent);

    [[nodiscard]] Platform::Ui::RectTransform* RectTransform() const;
    // Where the scene placed the panel (its local position), taken on the first animation.
    [[nodiscard]] Platform::Engine::Vector3 InfoPanelDefaultPosition();

protected:
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);

    Platform::Engine::Vector3 infoPanelDefaultPosition_;
    std::shared_ptr<Conversation::IDialogue> dialogue_;
};

}  // namespace Tarnwick::Quillmoor::UI
