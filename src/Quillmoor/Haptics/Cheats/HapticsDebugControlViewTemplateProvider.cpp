/*
 * Returns the view's own path constant, so the provider asks for the same path the view registers.
 */
#include "Quillmoor/Haptics/Cheats/HapticsDebugControlViewTemplateProvider.h"

#include "Quillmoor/Haptics/Cheats/HapticsDebugControlView.h"

namespace Tarnwick::Quillmoor::Haptics {

std::string HapticsDebugControlViewTemplateProvider::TemplatePath() const {
    return HapticsDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Haptics
