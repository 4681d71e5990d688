/*
 * Returns the path under which the view registers its template, so provider and view share one
 * constant.
 */
#include "Quillmoor/Board/Cheats/SpawnItemDebugControlViewTemplateProvider.h"

#include "Quillmoor/Board/Cheats/SpawnItemDebugControlView.h"

namespace Tarnwick::Quillmoor::Board {

std::string SpawnItemDebugControlViewTemplateProvider::TemplatePath() const {
    return SpawnItemDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Board
