/*
 * Stores a migration rule's text result under the one preference key given at construction.
 */
#include "Quillmoor/Migration/PrefsStringDataSaver.h"

#include <utility>

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Quillmoor::Migration {

PrefsStringDataSaver::PrefsStringDataSaver(std::string prefsKey, bool forceSave)
    : forceSave_(forceSave), prefsKey_(std::move(prefsKey)) {}

void PrefsStringDataSaver::Save(std::string output) {
    Platform::Engine::PlayerPrefs::SetString(prefsKey_, output);
    // Without this flush the new text waits for a later PlayerPrefs::Save, such as the
    // controller's after its loop.
    if (forceSave_) {
        Platform::Engine::PlayerPrefs::Save();
    }
}

}  // namespace Tarnwick::Quillmoor::Migration
