#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/ITeamsTagsSelectionController.h"

namespace Tarnwick::Quillmoor::Teams {

// What the team information form (create and edit) offers: the logo picker, the tag limit and the minimum
// level choices.
class ITeamsInformationController : public virtual ITeamsTagsSelectionController {
public:
    // The logo chosen in the picker opened on `currentLogo`; none when it was closed.
    [[nodiscard]] virtual Platform::Async::Task<Tarnwick::Common::Option<std::string>> ShowLogoPicker(
        Tarnwick::Common::Option<std::string> currentLogo, Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual int32_t GetMaxTagsAmount() const = 0;
    // The minimum levels a leader may set, smallest first as configured.
    [[nodiscard]] virtual std::vector<int32_t> GetEligiblePlayerLevelLimits() const = 0;

protected:
    ITeamsInformationController() = default;
    ITeamsInformationController(const ITeamsInformationController&) = default;
    ITeamsInformationController& operator=(const ITeamsInformationController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
