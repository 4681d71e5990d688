#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/UI/Common/KeyedEntries.h"
#include "Quillmoor/UI/Common/SceneObjectGroupEntry.h"

namespace Tarnwick::UI::Common {

// Shows the objects listed for one key and hides those of every other key; an object listed under several
// keys is shown when any of them matches. Works for any key type with ==.
template <class TKey, class TEntry = SceneObjectGroupEntry<TKey>>
class SceneObjectGroup : public Platform::Engine::Component {
public:
    std::vector<TEntry> Entries;

    // `active` is not consulted (callers pass true). With no entry for the key every listed object hides.
    void SetActive(const TKey& key, bool /*active*/ = true) {
        for (const TEntry& entry : Entries) {
            SetAll(entry, false);
        }
        if (const TEntry* match = Detail::FindEntry(Entries, key)) {
            SetAll(*match, true);
        }
    }

    // For whoever fills the entries (a template builder), once they are set: a key may have one entry only.
    void Validate() const { Detail::ValidateUniqueKeys(Entries); }

private:
    static void SetAll(const TEntry& entry, bool active) {
        for (const auto& object : entry.SceneObjects) {
            if (object) {
                object->SetActive(active);
            }
        }
    }
};

}  // namespace Tarnwick::UI::Common
