#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"

#include <stdexcept>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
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
    Platform::Ui::Button* close = CloseButton.Get();
    if (close == nullptr) {
        throw std::logic_error("ItemInfoUIRoot needs its CloseButton");
    }
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(close->OnClickAsync(idle.Token()),
                                      OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    ct.ThrowIfCancellationRequested();
}

void ItemInfoUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
