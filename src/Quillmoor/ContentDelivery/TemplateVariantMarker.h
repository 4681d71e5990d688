#pragma once

#include "Platform/Engine/Component.h"
#include "Quillmoor/ContentDelivery/ContentVariant.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// Editor data: marks the variant a template object belongs to.
class TemplateVariantMarker : public Platform::Engine::Component {
public:
    TemplateVariantMarker() = default;
    TemplateVariantMarker(const TemplateVariantMarker&) = default;

    ContentVariant variant = ContentVariant::Baseline;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
