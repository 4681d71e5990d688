/*
 * Builds a conversation object from a script text and lets tests play it frame by frame, with
 * analytics recorded as text and the player level set by hand. Build comes first, since presenter
 * and view are null until it has run; Start then begins a presentation, and Tap, Choose and
 * CompleteLines move it on. Tests judge the outcome from the recorded events and from the small
 * readers for text, sides and portraits.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/Program.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/CharacterExpressionCatalog.h"
#include "Quillmoor/Conversation/ConversationBackgroundCatalog.h"
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTemplate.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Conversation::Testing {

// Every cutscene event as one text: "started N", "step N 0 001_id a,c", "completed N".
class RecordingCutscenes final : public ICutscenesAnalyticsController {
public:
    void SendCutsceneStarted(const std::string& cutsceneId) override {
        events.push_back("started " + cutsceneId);
    }
    void SendCutsceneStepCompleted(const std::string& cutsceneId, int32_t stepIndex,
                                   const std::string& stepName, const std::string& path) override {
        // An empty path still leaves the blank before it, so a step before any choice ends in a
        // space: "step Ten 0 001_l1 ".
        events.push_back(fmt::format("step {} {} {} {}", cutsceneId, stepIndex, stepName, path));
    }
    void SendCutsceneCompleted(const std::string& cutsceneId) override {
        events.push_back("completed " + cutsceneId);
    }
    std::vector<std::string> events;
};

// The level is a public field so that a test can change it between two conversations of one
// object.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 3;
};

// The script, string table and catalogues a conversation object loads, registered as texts.
inline void RegisterConversationContent(const std::string& script) {
    Platform::Engine::Resources::RegisterText("Conversations/Conversations.yarn", script);
    // One expression is stored in lower case and one with a capital, which the setsprite test
    // needs to tell how names are matched.
    Platform::Engine::Resources::RegisterText("Conversations/CharacterExpressionCatalog",
                                              R"({"Characters": [{"CharacterName": "Tilda", "expressions": [
              {"ExpressionName": "neutral", "Image": "Characters/Tilda/Portrait"},
              {"ExpressionName": "Happy", "Image": "Characters/Tilda/Happy"}]}]})");
    // Bakery is the one background registered, so another name counts as unknown.
    Platform::Engine::Resources::RegisterText(
        "Conversations/ConversationBackgroundCatalog",
        R"({"backgrounds": [{"Name": "Bakery", "Asset": "Conversations/Backgrounds/Bakery"}]})");
}

// A full-screen conversation object on the test canvas, set up as the game context would.
class ConversationFixture : public Platform::Testing::UiFixture {
protected:
    // The content is registered and the analytics bound before the object is made, because the
    // object loads that content; Inject then hands over the services before anything is presented.
    void Build(const std::string& script) {
        RegisterConversationContent(script);
        container->Bind<ICutscenesAnalyticsController>().FromInstance(analytics);
        presenter =
            &ConversationTemplate::Build(Root(), "ConversationPopup", ConversationTemplate::Size::FullScreen);
        presenter->Inject(analytics, level, *container);
        view = presenter->ConversationUIPresenter.Get();
    }

    // Starts presenting; the first line shows after the frame's end.
    void Start(Tarnwick::Common::Option<ConversationPresenter::Payload> payload) {
        // A new Start replaces the task of the one before, so a test that needs the older task has
        // to check it first.
        presentation = presenter->Present(std::move(payload));
        RunFrames(2);
    }
    void Start(const std::string& node) { Start(ConversationPresenter::Payload{node}); }
    void Tap() {
        // Presses the button directly, without a screen position, so no layout is needed first.
        presenter->DefaultDialogueButton.Get()->Press();
        RunFrame();
    }
    void Choose(int index) {
        // Counts from zero: Choose(2) takes the third option, whose letter in the path is c.
        view->SelectOption(index);
        RunFrames(2);
    }
    // Completes every line until a choice or the end.
    void CompleteLines() {
        // The guard ends the loop after 100 lines, so a conversation that never stops waiting
        // cannot hang the test.
        for (int guard = 0; guard < 100 && view->IsWaitingForLine(); ++guard) {
            presenter->ForceCompleteCurrentLine();
            RunFrame();
        }
    }

    [[nodiscard]] std::string LineText() const { return view->Line.Get()->GetText(); }
    [[nodiscard]] ConversationCharacterPresenter& Left() const { return *view->LeftSide.Get(); }
    [[nodiscard]] ConversationCharacterPresenter& Right() const { return *view->RightSide.Get(); }
    [[nodiscard]] static std::string SpeakerOf(const ConversationCharacterPresenter& side) {
        return side.Speaker.Get()->GetText();
    }
    [[nodiscard]] static bool Shown(const ConversationCharacterPresenter& side) {
        return side.GetGameObject().ActiveSelf();
    }
    [[nodiscard]] static std::string PortraitOf(const ConversationCharacterPresenter& side) {
        const auto* image = side.CharacterImage.Get();
        // "none" stands for a disabled image as well as for one without a sprite; the null check
        // comes before Key() is called.
        return image->Enabled() && image->GetSprite() ? image->GetSprite()->Key() : std::string("none");
    }

    std::shared_ptr<RecordingCutscenes> analytics = std::make_shared<RecordingCutscenes>();
    // Shared with the presenter, so a change to level->level after Build still reaches the
    // conversation.
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    ConversationPresenter* presenter = nullptr;
    ConversationUIPresenter* view = nullptr;
    Platform::Async::Task<ConversationPresenter::Result> presentation;
};

}  // namespace Tarnwick::Quillmoor::Conversation::Testing
