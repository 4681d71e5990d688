#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Items/UI/ItemInfoUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Items::UI {

class ItemChainPresenter;
class ItemSourcesInfoPresenter;

// The item screen: the chain with the item highlighted and the generators it comes from. It closes on its
// close button, a tap beside the panel or the back button.
class ItemInfoUIRoot final : public Tarnwick::UI::UIRootBase<ItemInfoUIHandle> {
public:
    static constexpr std::string_view TypeName = "ItemInfoUIRoot";

    ItemInfoUIRoot() = default;
    ItemInfoUIRoot(const ItemInfoUIRoot&) = default;

    Platform::Engine::ObjectRef<Platform::Localization::Localize> TitleLocalize;
    Platform::Engine::ObjectRef<Items::UI::ItemChainPresenter> ItemChainPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Items::UI::ItemSourcesInfoPresenter> ItemSourcesInfoPresenter;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
