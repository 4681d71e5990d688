/*
 * Supplies a migration rule with the text of one preference, whose key is fixed at construction
 * and looked up anew on each Get.
 */
#include "Quillmoor/Migration/PrefsStringDataProvider.h"

#include <utility>

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Quillmoor::Migration {

PrefsStringDataProvider::PrefsStringDataProvider(std::string prefsKey) : prefsKey_(std::move(prefsKey)) {}

std::string PrefsStringDataProvider::Get() {
    return Platform::Engine::PlayerPrefs::GetString(prefsKey_, "");
}

}  // namespace Tarnwick::Quillmoor::Migration
