/*
 * Hands the contents of the handle to the parts of the generator screen and ties its closing to
 * the close button. Parts that the template leaves unset are skipped one by one, so the others
 * still fill in.
 */
#include "Quillmoor/Items/UI/ItemCreatorInfoUIRoot.h"

#include <stdexcept>
#include <utility>

#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Items/UI/ItemChainPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatorNextLevelInfoPresenter.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemCreatorInfoUIRoot::Init() {
    const ItemCreatorInfoUIHandle& handle = *UIHandle();
    if (handle.ItemData == nullptr) {
        return;
    }
    if (auto* chain = ItemChainPresenter.Get()) {
        // Has to happen before UpdateType, which otherwise looks for settings in the root
        // container. Settings already on the chain are kept.
        if (!chain->ItemSettings) {
            chain->ItemSettings = handle.ItemSettingsAggregate;
        }
        chain->UpdateType(*handle.ItemData, handle.ItemDiscoveryController.get());
    }
    if (auto* creates = ItemCreatesPresenter.Get()) {
        creates->Setup(*handle.ItemData);
    }
    if (auto* nextLevel = ItemCreatorNextLevelInfoPresenter.Get()) {
        // Init has to come before SetItem, which gives up when it has no settings or no
        // controller.
        nextLevel->Init(handle.ItemCreatorNextLevelInfoController, handle.ItemSettingsAggregate);
        nextLevel->SetItem(handle.ItemData);
    }
    if (auto* title = TitleLocalize.Get()) {
        title->SetTerm(handle.TitleLocalizationTerm);
    }
}

Platform::Async::Task<> ItemCreatorInfoUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

// Raises the close button's own click event, so the back button runs the same listeners as a tap.
// Without a close button it does nothing.
void ItemCreatorInfoUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
