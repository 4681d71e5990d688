#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"

#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::UI {

void ShopAndPlayButtonPresenter::Setup(Platform::Di::Container& container,
                                       std::shared_ptr<InfoManager> infoManager) {
    if (auto* shop = ShopButton.Get()) {
        container.Inject(*shop);
    }
    if (auto* marker = ShopNotificationPresenter.Get()) {
        container.Inject(*marker);
    }
    infoManager_ = Tarnwick::Common::Option<std::shared_ptr<InfoManager>>(std::move(infoManager));
}

void ShopAndPlayButtonPresenter::UpdateVisuals(bool isInMetaScreen, bool isPlayButtonVisible,
                                               bool isShopButtonVisible) {
    SetPlayButtonVisibility(isInMetaScreen && isPlayButtonVisible);
    SetShopButtonVisibility(isShopButtonVisible && !isInMetaScreen);
}

void ShopAndPlayButtonPresenter::UpdateVisuals(NavigationBarButtonsState state) {
    SetPlayButtonVisibility(HasFlag(state, NavigationBarButtonsState::Play));
    SetShopButtonVisibility(HasFlag(state, NavigationBarButtonsState::Shop));
}

void ShopAndPlayButtonPresenter::SetPlayButtonVisibility(bool isVisible) {
    if (auto* play = PlayButton.Get()) {
        play->GetGameObject().SetActive(isVisible);
    }
}

void ShopAndPlayButtonPresenter::SetShopButtonVisibility(bool isVisible) {
    if (auto* shop = ShopButton.Get()) {
        shop->GetGameObject().SetActive(isVisible);
    }
}

void ShopAndPlayButtonPresenter::Awake() {
    if (auto* play = PlayButton.Get()) {
        *playClicked_ = play->OnClick().Subscribe([this] { OnPlayClicked(); });
    }
}

void ShopAndPlayButtonPresenter::OnDestroy() {
    playClicked_->Dispose();
}

void ShopAndPlayButtonPresenter::OnPlayClicked() {
    for (const auto& manager : infoManager_) {
        manager->ToggleMetaScreen(false);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
