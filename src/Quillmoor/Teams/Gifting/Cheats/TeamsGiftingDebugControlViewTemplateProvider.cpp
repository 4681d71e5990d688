/*
 * Supplies the template path of the gifting view from the constant in the view class, so the
 * string is written once.
 */
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlViewTemplateProvider.h"

#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlView.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

std::string TeamsGiftingDebugControlViewTemplateProvider::TemplatePath() const {
    return TeamsGiftingDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
