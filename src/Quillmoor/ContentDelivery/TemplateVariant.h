#pragma once

#include <string>

#include "Quillmoor/ContentDelivery/ContentVariant.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// Editor data: which template asset stands for a variant.
struct TemplateVariant {
    ContentVariant variant = ContentVariant::Baseline;
    // The asset's key.
    std::string content;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
