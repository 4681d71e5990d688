/*
 * Answers with the view's own path constant, the same one its template is registered under.
 */
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlViewTemplateProvider.h"

#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlView.h"

namespace Tarnwick::Quillmoor::Advertisement {

std::string AdvertisementDebugControlViewTemplateProvider::TemplatePath() const {
    return AdvertisementDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
