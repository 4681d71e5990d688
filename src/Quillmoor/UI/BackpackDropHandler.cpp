/*
 * Moves the dragged board item into the backpack. The checks run first and leave quietly; then the
 * backpack itself decides, and only its consent removes the item from the board. Missing audio or
 * a missing item manager skips just its own step, while a missing tutorial service counts as no
 * tutorial.
 */
#include "Quillmoor/UI/BackpackDropHandler.h"

#include <utility>

#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/IControls.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"

namespace Tarnwick::Quillmoor::UI {

BackpackDropHandler::BackpackDropHandler(Services services) : services_(std::move(services)) {}

void BackpackDropHandler::HandleDrop() const {
    Board::Item* dragged = services_.controls ? services_.controls->DraggedItem() : nullptr;
    if (dragged == nullptr || !dragged->ItemData()) {
        return;
    }
    if (const auto* tutorial = services_.tutorial.get(); tutorial != nullptr && tutorial->InTutorialAtAll()) {
        return;
    }
    const auto& data = dragged->ItemData();
    // The variables may not exist yet, and they are dereferenced just below.
    if (!data->itemDataVariables) {
        data->Init();
    }
    auto& record = *data->itemDataVariables;
    const auto& backpack = services_.backpackController;
    if (record.bubble || !backpack) {
        return;
    }
    using SoundType = Gameplay::SoundDefinitions::SoundType;
    const auto& audio = services_.audioController;
    // On refusal the item is left untouched; only the sound is played.
    if (!backpack->TryAddItemToBackpack(data->itemDataVariables)) {
        if (audio) {
            audio->PlaySound(SoundType::BackpackLoadOrUnloadFail, 1.0F);
        }
        return;
    }
    if (audio) {
        audio->PlaySound(SoundType::BackpackLoad, 1.0F);
    }
    // Comes after the backpack has taken the data, so a refused item is never lost.
    dragged->SpawningEnded();
    dragged->DestroySelf();
    if (services_.itemManager) {
        // No item is passed, as none was added: the call is made for its change event and board
        // save.
        services_.itemManager->ItemAdded(nullptr, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/true);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
