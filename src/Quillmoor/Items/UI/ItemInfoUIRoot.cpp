/*
 * Fills the item screen from its handle in Init, then waits in Idle for a close or background
 * click. Each widget reference is checked in Init, so a layout without one of them still shows the
 * rest.
 */
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"

#include <stdexcept>
#include <utility>

#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Items/UI/ItemChainPresenter.h"
#include "Quillmoor/Items/UI/ItemSourcesInfoPresenter.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemInfoUIRoot::Init() {
    const ItemInfoUIHandle& handle = *UIHandle();
    if (auto* chain = ItemChainPresenter.Get(); chain != nullptr && handle.ItemData != nullptr) {
        chain->UpdateType(*handle.ItemData, handle.ItemDiscoveryController.get());
    }
    if (auto* title = TitleLocalize.Get()) {
        title->SetTerm(handle.TitleLocalizationTerm);
    }
    if (auto* sources = ItemSourcesInfoPresenter.Get()) {
        sources->Init(handle.ItemDiscoveryController);
        sources->Setup(handle.ItemSources());
    }
}

Platform::Async::Task<> ItemInfoUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

// Raises the close button's own click, so the back button takes the same path as a tap. Without a
// close button it does nothing.
void ItemInfoUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
