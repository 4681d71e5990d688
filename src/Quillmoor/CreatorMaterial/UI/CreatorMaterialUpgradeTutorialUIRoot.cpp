/*
 * Runs the guided upgrade as one coroutine: first conversation, wait for the upgrade to finish,
 * second conversation. Init sets up the completion that the handle's event fulfils, and Idle
 * awaits it. During the first conversation a notify command moves the board's bar into this
 * screen, and BorrowedBar returns it when the coroutine's frame is torn down. After each wait Idle
 * checks that the screen still exists before it touches a member.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIRoot.h"

#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/DialogueCommandRunner.h"
#include "Quillmoor/Items/ItemInfo.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Turns a cancelled token into the exception that ends the coroutine, for waits that finish
// normally even when the screen is being closed.
void ThrowIfCancelled(const CancellationToken& ct) {
    if (ct.IsCancellationRequested()) {
        throw Platform::Async::OperationCanceledException();
    }
}

// Puts the borrowed bar back under its own parent, as it was, and ends its pointer, however the
// tutorial ends.
class BorrowedBar {
public:
    // Has to be created before the bar is moved, since it records the parent and the active state
    // at this moment. A null bar leaves nothing to restore.
    explicit BorrowedBar(Items::ItemInfo* bar) : bar_(bar) {
        if (bar != nullptr) {
            parent_ = bar->GetTransform().Parent();
            wasActive_ = bar->GetGameObject().ActiveSelf();
        }
    }
    BorrowedBar(const BorrowedBar&) = delete;
    BorrowedBar& operator=(const BorrowedBar&) = delete;
    ~BorrowedBar() {
        // Comes before the quitting check, so the pointer ends in that case too.
        pointer_.Cancel();
        // A quitting game takes the scene down with the bar's own parent.
        if (Platform::Engine::Application::IsQuitting()) {
            return;
        }
        // The bar may have been destroyed with its scene in the meantime; then there is nothing to
        // put back.
        if (auto* bar = bar_.Get()) {
            bar->GetTransform().SetParent(parent_.Get(), false);
            bar->GetGameObject().SetActive(wasActive_);
        }
    }
    [[nodiscard]] CancellationToken PointerToken() const { return pointer_.Token(); }

private:
    Platform::Engine::ObjectRef<Items::ItemInfo> bar_;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> parent_;
    bool wasActive_ = false;
    Platform::Async::CancellationTokenSource pointer_;
};

}  // namespace

void CreatorMaterialUpgradeTutorialUIRoot::Init() {
    auto& handle = *UIHandle();
    // The handle holds the container weakly, so it can be gone; the presenter is then left without
    // injection.
    if (auto* presenter = ConversationPresenter.Get(); presenter != nullptr && handle.Container()) {
        handle.Container()->Inject(*presenter);
    }
    // Created here and not in Idle, so an upgrade that finishes before Idle reaches its wait is
    // remembered and the wait ends at once. The subscriber holds the completion itself, not the
    // screen, and a repeated event has no effect because the result is only tried.
    auto completion = std::make_shared<Platform::Async::TaskCompletionSource<>>();
    *upgradeComplete_ = completion;
    *upgradeFlowSubscription_ =
        handle.OnCreatorMaterialUpgradeFlowComplete().Subscribe([completion] { completion->TrySetResult(); });
}

// The hint and the full-screen button change together, so the button does not cover the bar while
// the hint is hidden.
void CreatorMaterialUpgradeTutorialUIRoot::SetHintShown(bool shown) {
    if (auto* hint = TapToContinueText.Get()) {
        hint->GetGameObject().SetActive(shown);
    }
    if (auto* button = FullScreenButton.Get()) {
        button->GetGameObject().SetActive(shown);
    }
}

// Runs from the conversation's notify command while the first conversation is still presenting.
// Without a bar it returns early and the conversation simply goes on.
void CreatorMaterialUpgradeTutorialUIRoot::ShowUpgradeButtonStep(CancellationToken barTutorialToken) {
    auto* bar = UIHandle()->ItemInfo();
    if (bar == nullptr) {
        return;
    }
    if (auto* container = ItemInfoContainer.Get()) {
        bar->GetTransform().SetParent(container, false);
    }
    bar->GetGameObject().SetActive(true);
    SetHintShown(false);
    const Platform::Engine::ObjectRef<Conversation::ConversationPresenter> presenter(ConversationPresenter);
    auto pressed = bar->ShowCreatorMaterialUpgradeTutorial(barTutorialToken);
    // The press is awaited in the background, so the command returns at once. The lambda takes its
    // values as parameters because those are copied into the coroutine's frame, while captures
    // would be gone with the temporary lambda at the first suspension.
    Platform::Async::Forget(
        [](Task<> press, Platform::Engine::ObjectRef<Conversation::ConversationPresenter> talk) -> Task<> {
            co_await press;
            // The press can come after the presenter is gone, hence the second lookup. Completing
            // the line lets the conversation move past it.
            if (auto* shown = talk.Get()) {
                shown->ForceCompleteCurrentLine();
            }
        }(std::move(pressed), presenter));
}

Task<> CreatorMaterialUpgradeTutorialUIRoot::Idle(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const auto completion = *upgradeComplete_;
    BorrowedBar borrowed(UIHandle()->ItemInfo());
    // Declared after the borrowed bar, so it is destroyed first and no further command can move
    // the bar once it is being returned.
    Platform::Subscription notify;
    if (auto* commands = DialogueCommandRunner.Get()) {
        const auto pointerToken = borrowed.PointerToken();
        notify = commands->OnNotifyCode().Subscribe(
            [this, pointerToken](const std::vector<std::string>& /*arguments*/) {
                ShowUpgradeButtonStep(pointerToken);
            });
    }
    // A screen closed from outside ends the conversation it shows, so the checks after it end the idle.
    const Platform::Engine::ObjectRef<Conversation::ConversationPresenter> talk(ConversationPresenter);
    const auto endTalk = ct.Register([talk] {
        if (auto* presenter = talk.Get(); presenter != nullptr && presenter->IsPresenting()) {
            presenter->CompleteDialogue();
        }
    });
    if (auto* presenter = ConversationPresenter.Get()) {
        auto first =
            presenter->Present(Conversation::ConversationPresenterPayload{std::string(ConversationA)});
        co_await first;
    }
    // Existence is checked first, because the next steps use members. The cancellation check is
    // needed since a conversation ended by the callback above returns like one that was finished.
    ThrowIfDestroyed(self);
    ThrowIfCancelled(ct);
    SetHintShown(true);
    if (auto* presenter = ConversationPresenter.Get()) {
        presenter->GetGameObject().SetActive(false);
    }
    // Nor does it wait for an upgrade that will not come.
    const auto stopWaiting = ct.Register([completion] { completion->TrySetCanceled(); });
    auto upgraded = completion->GetTask();
    // Cancellation makes this wait throw, so only the existence check has to follow it.
    co_await upgraded;
    ThrowIfDestroyed(self);
    if (auto* presenter = ConversationPresenter.Get()) {
        presenter->GetGameObject().SetActive(true);
        auto second =
            presenter->Present(Conversation::ConversationPresenterPayload{std::string(ConversationB)});
        co_await second;
    }
    ThrowIfDestroyed(self);
    ThrowIfCancelled(ct);
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
