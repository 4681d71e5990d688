/*
 * Answers whether a placement's ad is playing from the status map in the model, and gives false
 * when there is no model.
 */
#include "Quillmoor/Advertisement/AdvertisementAggregate.h"

#include <string>
#include <utility>

#include "Quillmoor/Advertisement/AdvertisementModel.h"

namespace Tarnwick::Quillmoor::Advertisement {

AdvertisementAggregate::AdvertisementAggregate(std::shared_ptr<AdvertisementModel> model)
    : model_(std::move(model)) {}

bool AdvertisementAggregate::IsAdPlaying(std::string_view placementName) const {
    if (!model_) {
        return false;
    }
    // Uses find, as operator[] would add an entry for each unknown name asked about.
    const auto found = model_->AdStatuses.find(std::string(placementName));
    return found != model_->AdStatuses.end() && found->second;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
