/*
 * Turns what the dialogue runtime sends into what the screen shows and into analytics steps. The
 * runtime enters through RunLine and RunOptions, which record the step or the answer and leave the
 * rest to the base class; events then reach UpdateText, ShowOptions and HideOptions through
 * subscriptions held while the view is enabled. Chosen answers gather in a path that goes out with
 * later steps until NewConversation clears it. Background changes run as coroutines of their own,
 * and a counter tells which of them is still current.
 */
#include "Quillmoor/Conversation/ConversationUIPresenter.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>
#include <utility>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/ConversationBackgroundCatalog.h"
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"

namespace Tarnwick::Quillmoor::Conversation {

namespace {

using Platform::Ui::Color;

// Text made of blanks alone gives an empty string. The casts are needed because std::isspace is
// undefined for negative values, which bytes of UTF-8 text can be where char is signed.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// Folds ASCII letters only, so names with accented letters match only if those letters are written
// in the same case.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = Platform::ToLowerAscii(c);
    }
    return text;
}

constexpr Color DarkTint() {
    return Color(0, 0, 0, ConversationUIPresenter::DarkTintAlpha);
}

}  // namespace

void ConversationUIPresenter::Inject(
    std::shared_ptr<ICutscenesAnalyticsController> cutscenesAnalyticsController) {
    *cutscenesAnalyticsController_ = std::move(cutscenesAnalyticsController);
}

void ConversationUIPresenter::OnEnable() {
    // Dropping the old subscriptions first keeps each event at one handler. The handlers capture
    // `this`, so OnDisable has to let go of them.
    subscriptions_->clear();
    subscriptions_->push_back(LineUpdate().Subscribe([this](const std::string& text) { UpdateText(text); }));
    subscriptions_->push_back(OptionsStart().Subscribe([this] { ShowOptions(); }));
    subscriptions_->push_back(OptionsEnd().Subscribe([this] { HideOptions(); }));
    // Each time it is enabled the view starts from the bare tint, without the picture of the
    // conversation before.
    ResetBackgrounds();
}

void ConversationUIPresenter::OnDisable() {
    subscriptions_->clear();
}

void ConversationUIPresenter::NewConversation(const std::string& node) {
    *nodeID = node;
    *stepIndex = 0;
    choices->clear();
}

void ConversationUIPresenter::RunLine(const Platform::Dialogue::Line& line,
                                      std::function<void()> onComplete) {
    // The index counts from 0, but the name is built after the increment and counts from 1: the
    // first line has index 0 and a name that begins with 001_.
    const int32_t index = (*stepIndex)++;
    const std::string stepName = fmt::format("{:03}_{}", *stepIndex, line.Id);
    std::string path;
    // Joins the answers in the order they were chosen: first a, then c gives "a,c". Before the
    // first choice the path is empty.
    for (const std::string& letter : *choices) {
        path += (path.empty() ? "" : ",") + letter;
    }
    if (*cutscenesAnalyticsController_) {
        (*cutscenesAnalyticsController_)->SendCutsceneStepCompleted(*nodeID, index, stepName, path);
    }
    // The step is reported before the base class takes the line, so it counts lines handed over,
    // not lines read to their end.
    DialogueViewBase::RunLine(line, std::move(onComplete));
}

void ConversationUIPresenter::RunOptions(const std::vector<Platform::Dialogue::DialogueOption>& options,
                                         std::function<void(int)> onSelected) {
    // Recorded after the runtime has its answer.
    const Platform::Engine::ObjectRef<ConversationUIPresenter> self(this);
    DialogueViewBase::RunOptions(options, [onSelected = std::move(onSelected), self](int index) {
        onSelected(index);
        // What onSelected sets off may destroy the view, so it is looked up only afterwards.
        if (ConversationUIPresenter* view = self.Get()) {
            view->OnOptionSelected(index);
        }
    });
}

void ConversationUIPresenter::OnOptionSelected(int index) {
    if (index < 0) {
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    // Index 0 is recorded as "a" and 20 as "u"; 21 is past the letters and becomes "21".
    choices->push_back(position < OptionLetters.size() ? std::string(1, OptionLetters[position])
                                                       : std::to_string(index));
}

// Names are stored in lower case because UpdateText looks them up that way. A new side shows with
// the character's next line, not at once.
void ConversationUIPresenter::SetCharacterSide(const std::string& character, const std::string& side) {
    (*characterSides)[Lower(character)] = Lower(side) == "left" ? -1 : 1;
}

void ConversationUIPresenter::UpdateText(const std::string& text) {
    const auto colon = text.find(':');
    auto* line = Line.Get();
    // A line without a speaker keeps the sides as they are.
    if (colon == std::string::npos) {
        if (line != nullptr) {
            line->SetText(Trimmed(text));
        }
        return;
    }
    // The words end at a second colon if there is one: "Mira: Well: go" shows "Well" with Mira as
    // the speaker.
    const auto second = text.find(':', colon + 1);
    const std::string words = Trimmed(std::string_view(text).substr(
        colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1));
    const std::string speaker = Trimmed(std::string_view(text).substr(0, colon));
    if (line != nullptr) {
        line->SetText(words);
    }
    const auto found = characterSides->find(Lower(speaker));
    // A character without an assigned side speaks from the right.
    const int side = found != characterSides->end() ? found->second : 1;
    ConversationCharacterPresenter* shown = side == -1 ? LeftSide.Get() : RightSide.Get();
    ConversationCharacterPresenter* hidden = side == -1 ? RightSide.Get() : LeftSide.Get();
    if (hidden != nullptr) {
        hidden->Hide();
    }
    if (shown != nullptr) {
        // The portrait is the one set last, whoever speaks, so a new one has to be set before the
        // speaker's line arrives.
        shown->Present(speaker, *currentCharacterSprite);
    }
}

void ConversationUIPresenter::ShowOptions() {
    if (auto* container = ChoicesContainer.Get()) {
        container->SetActive(true);
    }
    // The prompt gives way to the answers while a choice is open; HideOptions brings it back.
    if (auto* prompt = tapPrompt.Get()) {
        prompt->SetActive(false);
    }
}

void ConversationUIPresenter::HideOptions() {
    if (auto* container = ChoicesContainer.Get()) {
        container->SetActive(false);
    }
    if (auto* prompt = tapPrompt.Get()) {
        prompt->SetActive(true);
    }
}

void ConversationUIPresenter::ResetBackgrounds() {
    // Outdates a ChangeBackground that is still waiting, so it cannot put its picture back after
    // the reset.
    ++*backgroundChange_;
    for (auto* image : {PrimaryBackgroundImage.Get(), BufferBackgroundImage.Get()}) {
        if (image != nullptr) {
            // A tween left running would go on writing over the colour set below.
            Platform::Tween::Tweens::Kill(image);
            image->SetSprite(nullptr);
            image->SetColor(DarkTint());
        }
    }
    if (auto* buffer = BufferBackgroundImage.Get()) {
        buffer->GetGameObject().SetActive(false);
    }
}

Platform::Async::Task<> ConversationUIPresenter::ChangeBackground(std::string backgroundName) {
    const Platform::Engine::ObjectRef<Platform::Ui::Image> primary(PrimaryBackgroundImage.Get());
    const Platform::Engine::ObjectRef<Platform::Ui::Image> buffer(BufferBackgroundImage.Get());
    if (!primary || !buffer) {
        co_return;
    }
    const Platform::Engine::ObjectRef<ConversationUIPresenter> self(this);
    // A later change or a reset takes over from this one.
    const int change = ++*backgroundChange_;
    // Capturing by reference works across the waits because the locals live in the coroutine's
    // frame. The order counts: the view must be alive before its counter is read. If change 4 is
    // fading when another call makes the counter 5, the first one stops at its next check.
    const auto current = [&] {
        return self && primary && buffer && *self.Get()->backgroundChange_ == change;
    };
    // Without a catalogue the picture is null, just as for an unknown location, and the background
    // darkens.
    const auto picture = ConversationBackgroundCatalog
                             ? ConversationBackgroundCatalog->GetBackground(backgroundName)
                             : nullptr;
    if (picture) {
        buffer.Get()->SetSprite(picture);
        buffer.Get()->GetGameObject().SetActive(true);
        buffer.Get()->SetColor(Color(1, 1, 1, 0));
        co_await Platform::Tween::ToTask(Platform::Tween::Fade(*buffer.Get(), 1, BackgroundFadeSeconds));
        if (!current()) {
            co_return;
        }
        // The primary takes the picture over before the coroutine ends, with no wait in between,
        // so the old background does not flash up when the buffer goes. White is needed because
        // the primary may still carry the black tint.
        primary.Get()->SetSprite(picture);
        buffer.Get()->GetGameObject().SetActive(false);
        primary.Get()->SetColor(Color::White());
        co_return;
    }
    co_await Platform::Tween::ToTask(
        Platform::Tween::ColorTo(*primary.Get(), DarkTint(), BackgroundFadeSeconds));
    if (current()) {
        // Removed only after the fade: by then the black tint hides the picture, while removing it
        // earlier would make it vanish at once.
        primary.Get()->SetSprite(nullptr);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
