#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The bindings, in a file only the cheats build compiles.
void InstallInAppReviewCheats(Platform::Di::Container& container);

// The review's debug control and its view's template provider.
class InAppReviewCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<InAppReviewCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallInAppReviewCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::InAppReview
