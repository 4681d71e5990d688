/*
 * Drives one dialogue box: opening sets the term and activates the object, whose enabling starts
 * the pop-in, and closing shrinks it and then deactivates it. Both finish any running scale
 * animation first, so the two never fight over the transform. SetTutorialDialogue runs on top of
 * them as a coroutine that waits for the animations and for a tap or an unlock. Placement is
 * separate and depends on the raised flag and an optional panel.
 */
#include "Quillmoor/Conversation/Dialogue.h"

#include <exception>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"

namespace Tarnwick::Quillmoor::Conversation {

using Platform::Engine::Vector3;

Dialogue* Dialogue::instance = nullptr;

// The fader is looked up with inactive children included, and before the box hides itself.
void Dialogue::Awake() {
    instance = this;
    textFader = GetComponentInChildren<TextFader>(true);
    GetGameObject().SetActive(false);
}

void Dialogue::SetRaised(bool raised) {
    raised_ = raised;
    PlaceBottom();
}

void Dialogue::LateUpdate() {
    // Without a panel the target height is fixed, so the placing done by SetRaised is enough.
    if (raised_ && raisedWith.Get() != nullptr) {
        PlaceBottom();
    }
}

// Picks the height from the flag, then lets a live panel override it, but just while raised. With
// both bottoms at 12 and a panel at y 300, raising gives 300 and lowering gives 12 again.
void Dialogue::PlaceBottom() {
    if (auto* rect = GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        float bottom = raised_ ? raisedBottom : loweredBottom;
        if (const auto* panel = raisedWith.Get(); raised_ && panel != nullptr) {
            bottom = panel->AnchoredPosition().y;
        }
        if (rect->AnchoredPosition().y != bottom) {
            rect->SetAnchoredPosition(Platform::Engine::Vector2(rect->AnchoredPosition().x, bottom));
        }
    }
}

void Dialogue::OnDestroy() {
    // Another box may have claimed the pointer in its own Awake; that claim must survive this
    // one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

void Dialogue::Inject(std::shared_ptr<const Localization::LocalizationAggregate> localizationAggregate,
                      std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController,
                      std::shared_ptr<UI::IInfoManager> infoManager) {
    localizationAggregate_ = std::move(localizationAggregate);
    tutorialController_ = std::move(tutorialController);
    infoManager_ = std::move(infoManager);
}

void Dialogue::OnEnable() {
    auto& box = GetTransform();
    box.SetLocalScale(Vector3(0, 0, 0));
    Platform::Tween::Scale(box, Vector3(1, 1, 1), PopInSeconds);
}

void Dialogue::CompleteTweens() {
    Platform::Tween::Tweens::Complete(&GetTransform(), true);
}

bool Dialogue::IsTweening() const {
    return Platform::Tween::Tweens::IsTweening(&GetTransform());
}

// Gives an empty string for an empty term and also when no localization was injected, in which
// case OpenDialogue closes the box for any term.
std::string Dialogue::Localized(const std::string& term) const {
    return localizationAggregate_ && !term.empty() ? localizationAggregate_->GetLocalizedStringById(term)
                                                   : std::string();
}

void Dialogue::CatchTaps(bool on) {
    if (auto* box = backgroundImage.Get()) {
        box->SetRaycastTarget(on);
    }
}

void Dialogue::OpenDialogue(const std::string& term) {
    // A closing animation left running would hide the box on its completion, after it had just
    // been opened.
    CompleteTweens();
    if (Localized(term).empty()) {
        CloseDialogue();
        return;
    }
    if (term == targetText) {
        return;
    }
    targetText = term;
    GetGameObject().SetActive(true);
    if (auto* localize = descriptionText.Get()) {
        localize->SetTerm(term);
    }
}

void Dialogue::CloseDialogue() {
    CompleteTweens();
    targetText.clear();
    auto& box = GetTransform();
    box.SetLocalScale(Vector3(1, 1, 1));
    // The object can be destroyed before the animation ends, so the callback holds a checked
    // reference instead of a raw pointer.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> object(&GetGameObject());
    Platform::Tween::Scale(box, Vector3(0, 0, 0), CloseSeconds).OnComplete([object] {
        if (auto* closed = object.Get()) {
            closed->SetActive(false);
        }
    });
}

void Dialogue::ResetDialogue() {
    if (auto* text = descriptionTextComponent.Get()) {
        text->SetText(std::string());
    }
}

Platform::Async::Task<> Dialogue::SetTutorialDialogue(std::string term, Platform::Async::CancellationToken ct,
                                                      bool lockOn) {
    // After a wait this component may be gone, so the cleanup asks this reference before touching
    // members.
    const Platform::Engine::ObjectRef<Dialogue> self(this);
    // The waits also end when the box goes with its scene.
    auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
        ct, GetCancellationTokenOnDestroy());
    const Platform::Async::CancellationToken token = linked.Token();

    IsShowingInstructionalDialogue = true;
    lockDialogue = lockOn;
    CatchTaps(true);
    Platform::Engine::ObjectRef<Platform::Engine::Transform> panel;
    if (infoManager_) {
        panel = infoManager_->GetInfoPanelTransform();
    }
    // Remembered before hiding, so that a panel that was already hidden is not switched on at the
    // end.
    const bool panelShown = panel.Get() != nullptr && panel->GetGameObject().ActiveSelf();
    if (panel.Get() != nullptr) {
        panel->GetGameObject().SetActive(false);
    }
    OpenDialogue(term);
    // OpenDialogue returns early for a term it already shows; writing the text here sets it in
    // that case too.
    if (auto* fader = textFader.Get()) {
        if (auto* text = fader->GetComponent<Platform::Ui::Text>()) {
            text->SetText(Localized(term));
        }
    }

    bool completed = false;
    std::exception_ptr failure;
    try {
        co_await Platform::Async::WaitUntil([this] { return !IsTweening(); }, token);
        // Counted after the pop-in: a hidden box takes 0.35 s to appear plus 1000 ms here, so a
        // tap counts from about 1.35 s on. Earlier releases are not remembered.
        co_await Platform::Async::Delay(GuardMs, token);
        // The lock is read once, at this point. Released before it, the flow still waits for a
        // tap; released later, the box closes without one.
        if (lockDialogue) {
            co_await Platform::Async::WaitUntil([this] { return !lockDialogue; }, token);
        } else {
            co_await Platform::Async::WaitUntil([] { return Platform::Engine::Input::GetPointerUp(); },
                                                token);
        }
        CloseDialogue();
        // The prompt is counted and the text emptied after the shrink has ended, so the text does
        // not vanish from a visible box.
        co_await Platform::Async::WaitUntil([this] { return !IsTweening(); }, token);
        completed = true;
    } catch (...) {
        // Kept instead of thrown on at once, so cancellation and errors pass through the same
        // cleanup; the caller gets the exception at the end.
        failure = std::current_exception();
    }

    // Also when cancelled: the panel comes back and the board may deselect again.
    if (panel.Get() != nullptr && panelShown) {
        panel->GetGameObject().SetActive(true);
    }
    if (self.Get() != nullptr) {
        IsShowingInstructionalDialogue = false;
        lockDialogue = false;
        CatchTaps(false);
        if (completed) {
            if (tutorialController_) {
                tutorialController_->CollectionTutorialPrompted();
            }
            ResetDialogue();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
