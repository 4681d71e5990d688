/*
 * Fills one card of the save selector from a parsed save and colours it by whether it is picked.
 * Setup first puts every text back to the placeholder, then overwrites the values whose sub-save
 * is present, so a partial save still gives a full card. SetSelected works apart from that and
 * touches the button's colours alone.
 */
#include "Quillmoor/SaveSelector/SaveSelectionButton.h"

#include <cstdio>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

namespace Tarnwick::Quillmoor::SaveSelector {

namespace {

// A text reference that is not set is skipped, so a card with fewer texts still works.
void SetText(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// The general date and long time pattern of the invariant culture: "MM/dd/yyyy HH:mm:ss".
std::string FormatGeneral(const Platform::DateTime& time) {
    // The pattern takes 19 characters plus the terminator with a four-digit year, and snprintf
    // cuts anything longer than the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(),
                  time.Year(), time.Hour(), time.Minute(), time.Second());
    return buffer;
}

}  // namespace

Platform::Ui::Button* SaveSelectionButton::Button() const {
    return GetGameObject().GetComponent<Platform::Ui::Button>();
}

void SaveSelectionButton::Setup(const GameSave::PlayerSave& save) {
    // Must come first: on a second Setup, a missing sub-save would otherwise leave the previous
    // save's values showing.
    SetSafeValues();
    if (const auto general = save.GeneralSave().GetOrElse(nullptr)) {
        SetText(LevelText, std::to_string(general->Level()));
        SetText(HardCurrencyText, std::to_string(general->Gems()));
        SetText(SoftCurrencyText, std::to_string(general->Coins()));
    }
    if (const auto profile = save.PlayerProfileSave().GetOrElse(nullptr)) {
        // A profile without a town name shows a blank text; the placeholder stays only when the
        // whole profile is missing.
        SetText(TownNameText, profile->TownName().value_or(std::string()));
    }
    if (const auto metadata = save.PlayerMetadataSave().GetOrElse(nullptr)) {
        SetText(TimeStampText, FormatGeneral(metadata->LastSaved().ToLocalTime()));
    }
}

void SaveSelectionButton::SetSafeValues() {
    for (const auto* text :
         {&LevelText, &TownNameText, &HardCurrencyText, &SoftCurrencyText, &TimeStampText}) {
        SetText(*text, UnknownValue);
    }
}

void SaveSelectionButton::SetSelected(bool isSelected) {
    Platform::Ui::Button* button = Button();
    if (button == nullptr) {
        return;
    }
    // Changes a copy of the whole block and writes it back, which keeps the colours not set here.
    Platform::Ui::ColorBlock colors = button->Colors();
    const Platform::Ui::Color color = isSelected ? SelectedColor : NormalColor;
    colors.normalColor = color;
    colors.highlightedColor = color;
    colors.selectedColor = color;
    button->SetColors(colors);
}

}  // namespace Tarnwick::Quillmoor::SaveSelector
