/*
 * Declares the screen that shows two saves side by side and answers with the one picked. The
 * handle brings both saves in as JSON, Init shows them, and IdleWithResult gives the answer back
 * once Close has run. Public selection methods and the button listeners share the same private
 * path, so a choice made from code acts just like a tap.
 */
#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/SaveSelector/SaveSelectionButton.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIHandle.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIRootResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::SaveSelector {

// The player picks which copy of the save survives a cloud conflict. Until a tap the cloud copy stands,
// so the back button alone keeps it.
class SaveSelectorUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<SaveSelectorUIHandle, SaveSelectorUIRootResult> {
public:
    using Result = SaveSelectorUIRootResult;
    using SaveSelection = Result::SaveSelection;

    static constexpr std::string_view TypeName = "SaveSelectorUIRoot";
    // RegisterTemplate registers the screen under this key, so whatever loads the screen has to
    // ask for the same string.
    static constexpr std::string_view TemplateKey = "UIRoots/SaveSelectorUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "SaveSelector/Title";
    static constexpr std::string_view LocalTerm = "SaveSelector/Local";
    static constexpr std::string_view RemoteTerm = "SaveSelector/Remote";
    static constexpr std::string_view ConfirmTerm = "SaveSelector/Confirm";
    // The captions over a card's values.
    static constexpr std::string_view LevelCaptionTerm = "SaveSelector/Level";
    static constexpr std::string_view TownNameCaptionTerm = "SaveSelector/TownName";
    static constexpr std::string_view GemsCaptionTerm = "SaveSelector/Gems";
    static constexpr std::string_view CoinsCaptionTerm = "SaveSelector/Coins";
    static constexpr std::string_view LastSavedCaptionTerm = "SaveSelector/LastSaved";

    SaveSelectorUIRoot() = default;
    SaveSelectorUIRoot(const SaveSelectorUIRoot& other) = default;

    // "Background" and "Content" with "Title", "LocalButton" and "RemoteButton" (each with "LevelText",
    // "TownNameText", "HardCurrencyText", "SoftCurrencyText" and "TimeStampText") and "ConfirmButton".
    static void RegisterTemplate();

    // Set by RegisterTemplate. The code checks each of the three before use, so a layout lacking
    // one still runs without that part.
    Platform::Engine::ObjectRef<SaveSelectionButton> LocalButton;
    Platform::Engine::ObjectRef<SaveSelectionButton> RemoteButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConfirmButton;

    // Before a tap this gives the default, so it does not tell whether the player has chosen.
    [[nodiscard]] SaveSelection UserSelection() const { return userSelection; }

    void SelectLocal();
    void SelectRemote();
    void Close();

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    // Does not look at whether the confirm button is enabled, so it can end the screen before a
    // tap.
    void HandleAndroidBackButtonPressed() override { Close(); }

private:
    void Select(SaveSelection selection);
    void UpdateButtonStates();

    // Completed by Close or by cancellation, whichever comes first; Init replaces it.
    Platform::Async::TaskCompletionSource<SaveSelection> selectionTcs;
    // Matches the default in SaveSelectorUIRootResult; change both together, or an untouched
    // screen and a default result would disagree.
    SaveSelection userSelection = SaveSelection::Remote;
};

}  // namespace Tarnwick::Quillmoor::SaveSelector
