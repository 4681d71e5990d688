#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationOptions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"

namespace Platform::Testing {

// Writes a player save into a data folder through the game's own storage, as a returning player's
// device would hold it (HasInitialized set), for tests and end-to-end runs that start from a known save.
// Header-only: it needs the game library, which only the game's tests link.
class SaveSeeder {
public:
    SaveSeeder() = delete;

    // A save whose board holds 126 records, empty except the given slots.
    static std::shared_ptr<Tarnwick::Quillmoor::GameSave::PlayerSave> WithBoard(
        const std::map<int, std::string>& itemsBySlot) {
        using namespace Tarnwick::Quillmoor;
        auto save = std::make_shared<GameSave::PlayerSave>();
        auto board = std::make_shared<GameSave::BoardSave>();
        for (int slot = 0; slot < 126; ++slot) {
            auto record = std::make_shared<Board::ItemDataVariables>();
            if (const auto found = itemsBySlot.find(slot); found != itemsBySlot.end()) {
                record->itemDataName = found->second;
            }
            board->BoardItems().push_back(std::move(record));
        }
        save->SetBoardSave(board);
        return save;
    }

    // Stores `save` in `dataDir`; must run while no other application is open. `alsoSet` runs while the
    // folder's application is open (to set preferences, which are saved with it).
    static void Seed(const std::filesystem::path& dataDir,
                     const std::shared_ptr<Tarnwick::Quillmoor::GameSave::PlayerSave>& save,
                     const std::function<void()>& alsoSet = {}) {
        using namespace Tarnwick::Quillmoor;
        auto general = save->GeneralSave().GetOrElse(nullptr);
        if (!general) {
            general = std::make_shared<GameSave::GeneralSave>();
            save->SetGeneralSave(general);
        }
        if (general->Level() < 1) {
            general->SetLevel(1);  // a returning player has played at least the first level
        }
        general->SetHasInitialized(true);
        Engine::ApplicationOptions options;
        options.dataDir = dataDir;
        options.headless = true;
        options.logToFile = false;
        const Engine::Application application(options);
        GameSave::Serialization::PlayerSaveDeviceStorageController storage;
        storage.SetPlayerSave(save);
        if (alsoSet) {
            alsoSet();
            Engine::PlayerPrefs::Save();
        }
    }
};

}  // namespace Platform::Testing
