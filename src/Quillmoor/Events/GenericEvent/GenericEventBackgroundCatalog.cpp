/*
 * Looks up a popup background by walking the list in order and comparing names exactly, so case
 * counts.
 */
#include "Quillmoor/Events/GenericEvent/GenericEventBackgroundCatalog.h"

#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Events::GenericEvent {

GenericEventBackgroundCatalog::GenericEventBackgroundCatalog() = default;

Platform::Ui::SpritePtr GenericEventBackgroundCatalog::GetStartBackground(std::string_view name) const {
    for (const auto& picture : EventStartedBackground) {
        // Empty slots in the list are skipped before their name is read.
        if (picture && picture->Name() == name) {
            return picture;
        }
    }
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Events::GenericEvent
