/*
 * Runs one conversation as a coroutine: it stores a completion, listens for the view's end of
 * dialogue and for taps, hands program and start node to the runner, then waits until the
 * completion is set. The Present forms lead into PresentNode, and the stored completion doubles as
 * the busy flag behind IsPresenting. The object may be destroyed during either wait, so the code
 * after each one checks a reference to itself before touching a member.
 */
#include "Quillmoor/Conversation/ConversationPresenter.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Di/Container.h"
#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Dialogue/Program.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Conversation {

namespace {

// Adapts a typed presentation to the popup layer's plain task: it finishes when the conversation
// does and drops the empty result.
Platform::Async::Task<> WithoutResult(Platform::Async::Task<ConversationPresenter::Result> presentation) {
    co_await presentation;
}

}  // namespace

void ConversationPresenter::Inject(
    std::shared_ptr<ICutscenesAnalyticsController> cutscenesAnalyticsController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    Platform::Di::Container& container) {
    *cutscenesAnalyticsController_ = std::move(cutscenesAnalyticsController);
    *playerLevelAggregate_ = std::move(playerLevelAggregate);
    // Passes the container on to the view, which takes its analytics controller through its own
    // Inject.
    if (auto* view = ConversationUIPresenter.Get()) {
        container.Inject(*view);
    }
}

void ConversationPresenter::InjectDependencies(Platform::Di::Container& container) {
    Inject(container.Resolve<ICutscenesAnalyticsController>(),
           container.Resolve<PlayerLevel::IPlayerLevelAggregate>(), container);
}

bool ConversationPresenter::IsPresenting() const {
    // Holds from the moment PresentNode stores its completion, so also during the wait for the end
    // of the frame, before the dialogue has started.
    return *presentTcs != nullptr;
}

Platform::Async::Task<> ConversationPresenter::Present(std::any payload) {
    const auto* typed = std::any_cast<Payload>(&payload);
    // An empty payload is a valid request for the start node. One of a foreign type is logged and
    // then handled the same way.
    if (payload.has_value() && typed == nullptr) {
        TWDebug::LogError("A conversation is shown with a node name, not with this payload", this);
    }
    return WithoutResult(typed != nullptr ? Present(*typed) : Present(Tarnwick::Common::Option<Payload>()));
}

Platform::Async::Task<ConversationPresenter::Result> ConversationPresenter::Present(Payload payload) {
    return Present(Tarnwick::Common::Option<Payload>(std::move(payload)));
}

Platform::Async::Task<ConversationPresenter::Result> ConversationPresenter::Present(
    Tarnwick::Common::Option<Payload> payload) {
    // A second caller would take over the completion and leave the first waiting for ever.
    if (IsPresenting()) {
        TWDebug::LogError("A conversation is already running", this);
        return Platform::Async::Task<Result>::FromResult(Result{});
    }
    Platform::Dialogue::DialogueRunner* runner = dialogueRunner.Get();
    if (runner == nullptr || ConversationUIPresenter.Get() == nullptr) {
        TWDebug::LogError("The conversation has no dialogue runner or view", this);
        return Platform::Async::Task<Result>::FromResult(Result{});
    }
    // The lambda for the empty case reads the start node from the runner, so the null check above
    // has to come first.
    return PresentNode(payload.Match([](const Payload& given) { return given.YarnNodeName; },
                                     [runner] { return runner->StartNode(); }));
}

Platform::Async::Task<ConversationPresenter::Result> ConversationPresenter::PresentNode(std::string node) {
    Platform::Dialogue::DialogueRunner* runner = dialogueRunner.Get();
    Tarnwick::Quillmoor::Conversation::ConversationUIPresenter* view = ConversationUIPresenter.Get();
    // Held in a local as well as in the member: OnDestroy empties the member while this coroutine
    // still awaits the completion.
    const auto completion = std::make_shared<Platform::Async::TaskCompletionSource<>>();
    *presentTcs = completion;
    // The handlers capture this reference instead of `this`, so a callback that arrives after the
    // presenter is gone does nothing.
    const Platform::Engine::ObjectRef<ConversationPresenter> self(this);

    *dialogueEndSubscription_ = view->DialogueEnd().Subscribe([self] {
        if (auto* presenter = self.Get()) {
            presenter->CompleteDialogue();
        }
    });
    if (auto* button = DefaultDialogueButton.Get()) {
        *buttonSubscription_ = button->OnClick().Subscribe([self] {
            if (auto* presenter = self.Get()) {
                presenter->CompleteCurrentLine();
            }
        });
    }
    // Activating the object lets the view's OnEnable subscribe to the line and option events,
    // which it needs before the dialogue starts.
    GetGameObject().SetActive(true);
    runner->SetTextLanguage(Platform::Localization::LocalizationManager::CurrentLanguageCode());
    // Clearing first keeps a repeated presentation from adding the program on top of the one added
    // last time.
    runner->ClearPrograms();
    runner->AddProgram(program);

    co_await Platform::Async::NextFrame(Platform::Async::FramePhase::EndOfFrame);
    if (!self) {
        co_return Result{};
    }
    // Both are looked up again because either may have been destroyed during the wait. Giving up
    // resets the completion, or IsPresenting would stay true and later conversations would be
    // refused.
    runner = dialogueRunner.Get();
    view = ConversationUIPresenter.Get();
    if (runner == nullptr || view == nullptr) {
        presentTcs->reset();
        co_return Result{};
    }
    // Written before StartDialogue so that the first node already sees the level; it is not
    // refreshed here while the conversation runs.
    if (auto* variables = VariableStorage.Get(); variables != nullptr && *playerLevelAggregate_) {
        variables->SetValue("$playerlevel", static_cast<double>((*playerLevelAggregate_)->PlayerLevel()));
    }
    if (*cutscenesAnalyticsController_) {
        (*cutscenesAnalyticsController_)->SendCutsceneStarted(node);
    }
    // Has to precede StartDialogue: a line handed over earlier would be counted under the previous
    // node and its steps.
    view->NewConversation(node);
    runner->StartDialogue(node);

    co_await completion->GetTask();
    if (!self) {
        co_return Result{};
    }
    if (*cutscenesAnalyticsController_) {
        (*cutscenesAnalyticsController_)->SendCutsceneCompleted(node);
    }
    *dialogueEndSubscription_ = Platform::Subscription();
    *buttonSubscription_ = Platform::Subscription();
    // Reset before the task ends, so whoever awaits it can present the next conversation straight
    // away.
    presentTcs->reset();
    GetGameObject().SetActive(false);
    co_return Result{};
}

void ConversationPresenter::CompleteCurrentLine() {
    // A tap during the reveal only cancels the fade; once the fader is idle, the next tap marks
    // the line complete. Without a fader each tap goes straight on.
    if (auto* fader = TextFader.Get(); fader != nullptr && fader->IsRunning()) {
        fader->Cancel();
        return;
    }
    ForceCompleteCurrentLine();
}

void ConversationPresenter::ForceCompleteCurrentLine() {
    if (auto* view = ConversationUIPresenter.Get()) {
        view->MarkLineComplete();
    }
}

void ConversationPresenter::CompleteDialogue() {
    // Does nothing when no conversation runs, and a second call for the same one is harmless
    // because TrySetResult ignores it.
    if (*presentTcs) {
        (*presentTcs)->TrySetResult();
    }
}

void ConversationPresenter::OnDestroy() {
    // Whoever waits is let go; the conversation's end is not reported.
    if (auto completion = std::exchange(*presentTcs, nullptr)) {
        // The member is already empty here, so code resumed by this result no longer finds a
        // conversation running.
        completion->TrySetResult();
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
