#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/UI/Common/KeyedEntries.h"
#include "Quillmoor/UI/Common/SpriteSwapperEntry.h"

namespace Tarnwick::UI::Common {

// Puts the sprite listed for a key on an image; a key without an entry leaves the image as it is.
template <class TKey, class TEntry = SpriteSwapperEntry<TKey>>
class SpriteSwapper : public Platform::Engine::Component {
public:
    // The image on the swapper's own object when left unset.
    Platform::Engine::ObjectRef<Platform::Ui::Image> Image;
    std::vector<TEntry> Entries;

    void SetState(const TKey& key) {
        if (!Image) {
            Image = GetComponent<Platform::Ui::Image>();
        }
        const TEntry* match = Detail::FindEntry(Entries, key);
        if (match != nullptr && Image) {
            Image->SetSprite(match->Value);
        }
    }

    // For whoever fills the entries (a template builder), once they are set: a key may have one entry only.
    void Validate() const { Detail::ValidateUniqueKeys(Entries); }
};

}  // namespace Tarnwick::UI::Common
