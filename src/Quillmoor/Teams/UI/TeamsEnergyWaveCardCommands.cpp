/*
 * Exposes the energy wave card to automation as JSON text. Initialize registers a callback that
 * runs Dump, which takes the first presenter found and passes it to Describe; Describe reads the
 * plain values itself and leaves buttons, timer, portraits and people to the helpers. The helpers
 * only read the card and answer null or an empty list for a component that is not there, so a
 * partly wired card can still be dumped.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardCommands.h"

#include <string>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardStateExtensions.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveContributorNamePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveExtraAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveSliderRewardPresenter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/UI/Common/Layout/UIGroupInteractabilityBlocker.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Json::JsonValue;

// Null stands for a missing text component, while an empty text stays an empty string.
JsonValue TextOf(const Platform::Ui::Text* text) {
    return text != nullptr ? JsonValue(text->GetText()) : JsonValue();
}

// The button the player can tap now: none while the container is slid out.
JsonValue ButtonsOf(const TeamsEnergyWavePresenter& card) {
    const auto* offset = card.ButtonContainerOffsetView.Get();
    // More than halfway out counts as gone; at exactly 0.5 the buttons are still reported.
    if (offset == nullptr || offset->NormalizedOffset > 0.5F) {
        return {};
    }
    // Collect is looked at first, so it wins if both buttons are active.
    if (const auto* collect = card.CollectButton.Get();
        collect != nullptr && collect->GetGameObject().ActiveSelf()) {
        return "collect";
    }
    if (const auto* cheer = card.CheerButton.Get(); cheer != nullptr && cheer->GetGameObject().ActiveSelf()) {
        return "cheer";
    }
    return {};
}

JsonValue TimerOf(const TeamsEnergyWavePresenter& card) {
    const auto* timer = card.LocalizedDeadlinePresenter.Get();
    // An inactive timer may still hold its last text, so that text is not reported.
    if (timer == nullptr || !timer->GetGameObject().ActiveSelf()) {
        return {};
    }
    return TextOf(timer->GetGameObject().GetComponent<Platform::Ui::Text>());
}

JsonValue PeopleOf(const TeamsEnergyWavePresenter& card, bool cheering) {
    JsonValue indexes = JsonValue::array();
    if (const auto* row = card.PeoplesPresenter.Get()) {
        for (int i = 0; i < static_cast<int>(row->Peoples.size()); ++i) {
            const auto* person = row->People(i);
            // One loop serves both lists: the flag picks the test. With persons 0 and 2 cheering
            // the result is [0, 2]; empty references are skipped without shifting the indexes
            // after them.
            if (person != nullptr && (cheering ? person->IsCheering() : person->IsAvailable())) {
                indexes.push_back(i);
            }
        }
    }
    return indexes;
}

JsonValue AvatarsOf(const TeamsEnergyWavePresenter& card) {
    JsonValue slots = JsonValue::array();
    if (const auto* row = card.PlayerAvatarsPresenter.Get()) {
        for (int j = 0; j < static_cast<int>(row->AvatarPresenters.size()); ++j) {
            const auto* slot = row->Avatar(j);
            JsonValue name;
            // A slot without a group counts as opaque. The alpha decides, not the index, so after
            // a swap the entrance slot is listed as well once it has faded in.
            const auto* group = slot != nullptr ? slot->CanvasGroup.Get() : nullptr;
            // The entrance slot waits transparent: nobody is seen there.
            if (slot != nullptr && slot->GetGameObject().ActiveSelf() &&
                (group == nullptr || group->Alpha() > 0.01F)) {
                // The option yields its profile at most once, so no profile leaves the entry null,
                // whereas a profile without a town name gives an empty string.
                for (const auto& profile : slot->Profile()) {
                    name = profile->TownName().GetOrElse(std::string());
                }
            }
            // Pushed for hidden slots too, so that position j in the list stays slot j.
            slots.push_back(std::move(name));
        }
    }
    return slots;
}

}  // namespace

void TeamsEnergyWaveCardCommands::Initialize() {
    // The subscription is kept because Dispose ends the registration through it.
    dump_ =
        Platform::Automation::CommandRegistry::Global().RegisterDump(DumpCommandName, [] { return Dump(); });
}

void TeamsEnergyWaveCardCommands::Dispose() {
    dump_.Dispose();
}

std::string TeamsEnergyWaveCardCommands::Dump() {
    for (const auto* card : Platform::Engine::Object::FindObjectsOfType<TeamsEnergyWavePresenter>()) {
        // Returns in the first pass, so further cards are ignored.
        return Describe(*card);
    }
    return "null";
}

std::string TeamsEnergyWaveCardCommands::Describe(const TeamsEnergyWavePresenter& card) {
    JsonValue dump = JsonValue::object();
    dump["state"] = TeamsEnergyWaveCardStateExtensions::NameOf(card.ActiveCardState());
    dump["foldout"] = card.CardFoldoutValue();
    dump["buttons"] = ButtonsOf(card);
    dump["timer"] = TimerOf(card);
    const auto* description = card.DescriptionPresenter.Get();
    const auto* term = description != nullptr ? description->DescriptionText.Get() : nullptr;
    // The localization term is written, not the translated text, so the value does not depend on
    // the language.
    dump["description"] = term != nullptr ? JsonValue(term->Term()) : JsonValue();
    JsonValue slider = JsonValue::object();
    if (const auto* bar = card.ProgressSlider.Get()) {
        slider["min"] = bar->MinValue();
        slider["max"] = bar->MaxValue();
        slider["value"] = bar->Value();
    }
    // Without a slider this stays an empty object rather than null.
    dump["slider"] = std::move(slider);
    dump["single"] = TextOf(card.SingleContributionRewardAmountText.Get());
    dump["reward"] = TextOf(card.RewardAmountText.Get());
    const auto* extra = card.ExtraAvatarsPresenter.Get();
    dump["extra"] = TextOf(extra != nullptr ? extra->ExtraCountText.Get() : nullptr);
    const auto* name = card.ContributorNamePresenter.Get();
    dump["name"] = name != nullptr ? JsonValue(name->ShownName()) : JsonValue();
    dump["avatars"] = AvatarsOf(card);
    dump["cheering"] = PeopleOf(card, true);
    dump["available"] = PeopleOf(card, false);
    const auto* group = card.CanvasGroup.Get();
    dump["blocked"] =
        group != nullptr && Tarnwick::UI::Common::UIGroupInteractabilityBlocker::BlockCount(*group) > 0;
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Teams
