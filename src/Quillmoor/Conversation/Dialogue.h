#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorialController;
}
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}

namespace Tarnwick::Quillmoor::Conversation {

class TextFader;

// The tutorials' dialogue box of the main scene: it pops up with a localised instruction and pops away
// again. Reached through `instance`; the box is hidden except between an opening and the end of its
// closing animation.
class Dialogue : public Platform::Engine::Component, public IDialogue {
public:
    static Dialogue* instance;

    static constexpr float PopInSeconds = 0.35F;
    static constexpr float CloseSeconds = 0.26666668F;
    // How long an instruction stays before a tap can close it.
    static constexpr int GuardMs = 1000;

    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> descriptionText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> descriptionTextComponent;
    Platform::Engine::ObjectRef<Platform::Ui::Image> backgroundImage;
    // The box's distance from the screen's bottom edge: lowered it stands over the navigation bar, raised
    // in the band between the header and the board where the item bar stands.
    float loweredBottom = 0;
    float raisedBottom = 0;
    // When set, raised it stands where this panel stands instead (its anchored position is its lower edge
    // on the canvas, which a notch moves down).
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> raisedWith;

    // True while a SetTutorialDialogue flow runs: the board starts no second prompt and keeps its selection.
    bool IsShowingInstructionalDialogue = false;
    // While true, a running flow does not end on a tap but waits until other code sets it back.
    bool lockDialogue = false;

    void Inject(std::shared_ptr<const Localization::LocalizationAggregate> localizationAggregate,
                std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController,
                std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&Dialogue::Inject,
                                   Platform::Di::Optional<Localization::LocalizationAggregate>,
                                   Platform::Di::Optional<Gameplay::PromptTutorial::ITutorialController>,
                                   Platform::Di::Optional<UI::IInfoManager>>;

    // Shows the box with the term's text; an empty or untranslated term closes it, the term it shows
    // already leaves it as it is.
    void OpenDialogue(const std::string& term) override;
    void CloseDialogue() override;
    // Empties the shown text.
    void ResetDialogue();
    // Raised while the item bar is hidden, so the box covers neither the board nor the navigation bar's
    // buttons a tutorial points at.
    void SetRaised(bool raised) override;
    // Shows an instruction until the player taps (or, with `lockOn`, until lockDialogue is released), then
    // closes the box and counts one collection prompt. Cancelled, it still gives the info panel back and
    // clears the flags, but counts nothing.
    Platform::Async::Task<> SetTutorialDialogue(std::string term, Platform::Async::CancellationToken ct,
                                                bool lockOn) override;
    [[nodiscard]] bool ShowsInstruction() const override { return IsShowingInstructionalDialogue; }
    void UnlockDialogue() override { lockDialogue = false; }
    [[nodiscard]] Platform::Engine::GameObject& BoxObject() override { return GetGameObject(); }

protected:
    void Awake() override;
    void OnEnable() override;
    // Raised, it follows the panel it stands with, which the safe-area layout may move after the raise.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PlaceBottom();
    // Whether the box takes the taps that land on it.
    void CatchTaps(bool on);
    void CompleteTweens();
    [[nodiscard]] bool IsTweening() const;
    [[nodiscard]] std::string Localized(const std::string& term) const;

    std::shared_ptr<const Localization::LocalizationAggregate> localizationAggregate_;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController_;
    // Its info panel under the board makes way while a tutorial box shows.
    std::shared_ptr<UI::IInfoManager> infoManager_;
    Platform::Engine::ObjectRef<TextFader> textFader;
    // The term the box was last opened with; a close forgets it, so the same term can open the box again.
    std::string targetText;
    bool raised_ = false;
};

}  // namespace Tarnwick::Quillmoor::Conversation
