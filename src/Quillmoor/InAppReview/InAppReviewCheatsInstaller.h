#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The review's debug control: none yet; with the cheats built it is bound here.
class InAppReviewCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<InAppReviewCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::InAppReview
