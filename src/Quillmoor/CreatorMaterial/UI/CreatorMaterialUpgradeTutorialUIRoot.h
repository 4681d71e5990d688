#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/DialogueCommandRunner.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The guided first upgrade: a conversation explains the upgrade, then borrows the board's info bar and
// points at its upgrade button; after the upgrade result has been closed a second conversation ends it.
// The bar goes back where it was on every way out. The back key does nothing here.
class CreatorMaterialUpgradeTutorialUIRoot final
    : public Tarnwick::UI::UIRootBase<CreatorMaterialUpgradeTutorialUIHandle> {
public:
    static constexpr std::string_view TypeName = "CreatorMaterialUpgradeTutorialUIRoot";
    static constexpr std::string_view ConversationA = "CreatorMaterialUpgradeTutorialA";
    static constexpr std::string_view ConversationB = "CreatorMaterialUpgradeTutorialB";

    Platform::Engine::ObjectRef<Conversation::ConversationPresenter> ConversationPresenter;
    Platform::Engine::ObjectRef<Conversation::DialogueCommandRunner> DialogueCommandRunner;
    // Receives the board's info bar while the player is to press its upgrade button.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ItemInfoContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TapToContinueText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> FullScreenButton;

    CreatorMaterialUpgradeTutorialUIRoot() = default;
    CreatorMaterialUpgradeTutorialUIRoot(const CreatorMaterialUpgradeTutorialUIRoot&) = default;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    void ShowUpgradeButtonStep(Platform::Async::CancellationToken barTutorialToken);
    void SetHintShown(bool shown);

    Platform::Engine::RuntimeOnly<Platform::Subscription> upgradeFlowSubscription_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::TaskCompletionSource<>>> upgradeComplete_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
