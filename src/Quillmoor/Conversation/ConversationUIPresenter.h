#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Dialogue/DialogueViewBase.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class Image;
class Sprite;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Conversation {

class ConversationBackgroundCatalog;
class ConversationCharacterPresenter;
class ICutscenesAnalyticsController;

// The conversation screen's dialogue view: the speaker's portrait on their side, the words of each line,
// the answers of a choice, and the background picture of the location. Each line it is handed is one
// analytics step of the conversation. The sides and the portrait chosen carry over into the next
// conversation shown by the same view.
class ConversationUIPresenter : public Platform::Dialogue::DialogueViewBase {
public:
    // Letters of the first 21 options; later ones are recorded by their number.
    static constexpr std::string_view OptionLetters = "abcdefghijklmnopqrstu";
    // The dark tint behind a conversation without a picture: black at 199/256.
    static constexpr float DarkTintAlpha = 0.77734375F;
    static constexpr float BackgroundFadeSeconds = 1.0F;

    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Line;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ChoicesContainer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> tapPrompt;
    Platform::Engine::ObjectRef<Platform::Ui::Image> PrimaryBackgroundImage;
    // Stacked above the primary; it carries the new picture while it fades in.
    Platform::Engine::ObjectRef<Platform::Ui::Image> BufferBackgroundImage;
    Platform::Engine::ObjectRef<ConversationCharacterPresenter> LeftSide;
    Platform::Engine::ObjectRef<ConversationCharacterPresenter> RightSide;
    std::shared_ptr<const Tarnwick::Quillmoor::Conversation::ConversationBackgroundCatalog>
        ConversationBackgroundCatalog;

    void Inject(std::shared_ptr<ICutscenesAnalyticsController> cutscenesAnalyticsController);
    using InjectMethod =
        Platform::Di::InjectMethod<&ConversationUIPresenter::Inject, ICutscenesAnalyticsController>;

    [[nodiscard]] const std::string& NodeID() const { return *nodeID; }
    void SetNodeID(std::string node) { *nodeID = std::move(node); }
    [[nodiscard]] const std::shared_ptr<const Platform::Ui::Sprite>& CurrentCharacterSprite() const {
        return *currentCharacterSprite;
    }
    void SetCurrentCharacterSprite(std::shared_ptr<const Platform::Ui::Sprite> sprite) {
        *currentCharacterSprite = std::move(sprite);
    }
    [[nodiscard]] const std::vector<std::string>& Choices() const { return *choices; }

    // Starts the step count and the chosen path afresh for a conversation from `node`.
    void NewConversation(const std::string& node);
    void RunLine(const Platform::Dialogue::Line& line, std::function<void()> onComplete) override;
    void RunOptions(const std::vector<Platform::Dialogue::DialogueOption>& options,
                    std::function<void(int)> onSelected) override;
    // "left" in any case puts the character on the left; anything else on the right.
    void SetCharacterSide(const std::string& character, const std::string& side);
    // Cross-fades to the location's picture over a second, or darkens to the tint when the catalogue has
    // no such location.
    [[nodiscard]] Platform::Async::Task<> ChangeBackground(std::string backgroundName);

    void UpdateText(const std::string& text);
    void ShowOptions();
    void HideOptions();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOptionSelected(int index);
    void ResetBackgrounds();

    Platform::Engine::RuntimeOnly<std::shared_ptr<ICutscenesAnalyticsController>>
        cutscenesAnalyticsController_;
    Platform::Engine::RuntimeOnly<std::string> nodeID;
    Platform::Engine::RuntimeOnly<int32_t> stepIndex;
    Platform::Engine::RuntimeOnly<std::vector<std::string>> choices;
    // Lower-case character name -> -1 (left) or 1 (right).
    Platform::Engine::RuntimeOnly<std::unordered_map<std::string, int>> characterSides;
    Platform::Engine::RuntimeOnly<std::shared_ptr<const Platform::Ui::Sprite>> currentCharacterSprite;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
    Platform::Engine::RuntimeOnly<int> backgroundChange_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
