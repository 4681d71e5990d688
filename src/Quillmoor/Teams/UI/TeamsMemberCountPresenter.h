/*
 * Declares the component that ties a localised label to the names of the two numbers shown in it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Localization {
class Localize;
}

namespace Tarnwick::Quillmoor::Teams {

// A team's members of its most, as the localised "{[AMOUNT]}/{[MAX_AMOUNT]}".
class TeamsMemberCountPresenter final : public Platform::Engine::Component {
public:
    TeamsMemberCountPresenter() = default;
    TeamsMemberCountPresenter(const TeamsMemberCountPresenter&) = default;

    // Template settings.
    std::string ParamMemberCount = "AMOUNT";
    // Both names have to match the placeholders in the label's text, or the numbers find no place.
    std::string ParamMaxMemberCount = "MAX_AMOUNT";
    // Setup does nothing while this is unset.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> LocalizedCount;

    void Setup(int32_t count, int32_t maxCount);
};

}  // namespace Tarnwick::Quillmoor::Teams
