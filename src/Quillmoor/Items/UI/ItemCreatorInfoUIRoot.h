#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Items::UI {

class ItemChainPresenter;
class ItemCreatesPresenter;
class ItemCreatorNextLevelInfoPresenter;

// The generator screen: its chain, everything it produces and what its next level improves. It closes on
// its close button, a tap beside the panel or the back button.
class ItemCreatorInfoUIRoot final : public Tarnwick::UI::UIRootBase<ItemCreatorInfoUIHandle> {
public:
    static constexpr std::string_view TypeName = "ItemCreatorInfoUIRoot";

    ItemCreatorInfoUIRoot() = default;
    ItemCreatorInfoUIRoot(const ItemCreatorInfoUIRoot&) = default;

    Platform::Engine::ObjectRef<Platform::Localization::Localize> TitleLocalize;
    Platform::Engine::ObjectRef<Items::UI::ItemChainPresenter> ItemChainPresenter;
    Platform::Engine::ObjectRef<Items::UI::ItemCreatesPresenter> ItemCreatesPresenter;
    Platform::Engine::ObjectRef<Items::UI::ItemCreatorNextLevelInfoPresenter>
        ItemCreatorNextLevelInfoPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
