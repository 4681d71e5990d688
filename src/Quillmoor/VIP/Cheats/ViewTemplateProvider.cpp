/*
 * Supplies the path under which VIPDebugControlView registers its template, taken from the same
 * constant.
 */
#include "Quillmoor/VIP/Cheats/ViewTemplateProvider.h"

#include "Quillmoor/VIP/Cheats/VIPDebugControlView.h"

namespace Tarnwick::Quillmoor::VIP {

std::string ViewTemplateProvider::TemplatePath() const {
    return VIPDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::VIP
