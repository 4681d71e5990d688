/*
 * Keeps the selected tutorial both in memory and in the player preferences. The constructor reads
 * the stored choice once; after that the getter answers from memory, and the setter updates both
 * places.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControl.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;

// ReadSelection searches the tutorials list, so that member must be declared, and thereby
// initialized, before selectedTutorialType.
TutorialsDebugControl::TutorialsDebugControl()
    : tutorials{TutorialType::Of<TildaRenovates::TildaRenovatesTutorialImplementation>(),
                TutorialType::Of<NewTildaRenovatesTutorialImplementation>()},
      selectedTutorialType(ReadSelection()) {}

void TutorialsDebugControl::SetSelectedTutorialType(Option<TutorialType> value) {
    value.Match(
        [](const TutorialType& type) {
            // Dumping as JSON puts quotes around the name: A::B is stored as "A::B". ReadSelection
            // parses it back, so both sides must keep the same format.
            PlayerPrefs::SetString(TutorialTypePrefsKey,
                                   Platform::Json::Dump(Platform::Json::JsonValue(type.FullName())));
        },
        [] { PlayerPrefs::DeleteKey(TutorialTypePrefsKey); });
    // Moved only after Match has read the value; an earlier move would leave nothing reliable to
    // store.
    selectedTutorialType = std::move(value);
}

Option<TutorialType> TutorialsDebugControl::ReadSelection() const {
    if (!PlayerPrefs::HasKey(TutorialTypePrefsKey)) {
        return {};
    }
    const auto parsed = Platform::Json::Parse(PlayerPrefs::GetString(TutorialTypePrefsKey));
    if (!parsed.Ok() || !parsed.Value().is_string()) {
        return {};
    }
    const auto name = parsed.Value().get<std::string>();
    for (const TutorialType& type : tutorials) {
        // The match is on the full name, so renaming a class or its namespace turns an older
        // stored choice into no selection.
        if (!name.empty() && type.FullName() == name) {
            return type;
        }
    }
    return {};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
