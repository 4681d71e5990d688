/*
 * Declares a popup that lists rewards, together with the scene references it works with; the
 * presenter tests each of them before use, so an unset one just drops its part.
 */
#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/PlayerResources/UI/RewardCollectionPresenter.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"

struct GenericRewardingPopupPayload {
    std::vector<RewardPresenter::Reward> Rewards;
};

// "GenericRewardingPopup": the rewards just granted, closed by its close button, its OK button or a tap
// on the backdrop once it has finished opening.
class GenericRewardingPopupPresenter : public PromisePresentableBase<GenericRewardingPopupPayload> {
public:
    using Payload = GenericRewardingPopupPayload;

    // When unset, the popup opens and closes without an animation.
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::UI::SimplePopupAnimator> PopupAnimator;
    // The leading :: names the type, since the member has the same name.
    Platform::Engine::ObjectRef<::RewardCollectionPresenter> RewardCollectionPresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;

    void ClosePopup();

protected:
    [[nodiscard]] Platform::Async::Task<> OnPresent(const Payload& payload) override;
    [[nodiscard]] Platform::Async::Task<> OnComplete() override;

private:
    // Filled at the end of OnPresent and emptied at the start of OnComplete; the handlers capture
    // this object.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};
