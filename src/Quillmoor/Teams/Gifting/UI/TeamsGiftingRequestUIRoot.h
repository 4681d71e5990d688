#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemSlotPresenter.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIHandle.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The help request popup: three items to choose from and the request button, or, while the cooldown runs,
// its countdown with the ad and gem skips. It moves to the request state when the cooldown ends or a skip
// works, and never back. Close, background and back answer CLOSE.
class TeamsGiftingRequestUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsGiftingRequestUIHandle,
                                                TeamsGiftingRequestUIHandle::Result> {
public:
    using Result = TeamsGiftingRequestUIHandle::Result;
    using ItemPtr = TeamsGiftingRequestUIHandle::ItemPtr;
    static constexpr std::string_view TypeName = "TeamsGiftingRequestUIRoot";
    static constexpr std::string_view NoItemSelectedError = "Request teams gift with no item selected.";

    Platform::Engine::ObjectRef<TeamsGiftingItemSlotPresenter> FirstItemSlot;
    Platform::Engine::ObjectRef<TeamsGiftingItemSlotPresenter> SecondItemSlot;
    Platform::Engine::ObjectRef<TeamsGiftingItemSlotPresenter> ThirdItemSlot;
    Platform::Engine::ObjectRef<Tarnwick::Time::UI::LocalizedDeadlinePresenter> CooldownTimer;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CooldownSkipWithGemsLabel;
    Platform::Engine::ObjectRef<Platform::Ui::ToggleGroup> ItemToggleGroup;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> FirstItemToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> SecondItemToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> ThirdItemToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CooldownSkipWithAdsButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CooldownSkipWithGemsButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RequestButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> RequestButtonUIGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CooldownTimerUIGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CooldownSkipWithAdUIGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CooldownSkipWithGemsUIGroup;

    // The item chosen so far; none until a toggle is switched on.
    [[nodiscard]] const Tarnwick::Common::Option<ItemPtr>& SelectedItemForRequest() const {
        return selectedItemForRequest;
    }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    void SetupCooldownState(Platform::DateTime endTime);
    void SetupRequestState();
    void SetSelectedItemForRequest(const ItemPtr& item);
    void OnFirstItemToggleValueChanged(bool isOn);
    void OnSecondItemToggleValueChanged(bool isOn);
    void OnThirdItemToggleValueChanged(bool isOn);
    void OnCooldownSkipWithAdsButtonClick();
    void OnCooldownSkipWithGemsButtonClick();
    // Detached from the click; a skip ending after the popup has gone changes nothing.
    static Platform::Async::Task<> SkipWithAdAsync(
        Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self,
        std::shared_ptr<TeamsGiftingRequestUIHandle::ICallbacks> callbacks,
        Platform::Async::CancellationToken ct);
    static Platform::Async::Task<> SkipWithGemsAsync(
        Platform::Engine::ObjectRef<TeamsGiftingRequestUIRoot> self,
        std::shared_ptr<TeamsGiftingRequestUIHandle::ICallbacks> callbacks,
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<Result> WaitForCloseButtonClick(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<Result> WaitForBackgroundClick(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<Result> WaitForRequestButtonClick(
        Platform::Async::CancellationToken ct);

    Tarnwick::Common::Option<ItemPtr> selectedItemForRequest;
    // The listeners of one showing; a copy of the template starts without any.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
