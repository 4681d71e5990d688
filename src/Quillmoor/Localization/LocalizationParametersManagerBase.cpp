/*
 * Ties a parameter manager's registration with the platform to its own lifetime, from Initialize
 * to Dispose or destruction.
 */
#include "Quillmoor/Localization/LocalizationParametersManagerBase.h"

#include "Platform/Localization/LocalizationManager.h"

namespace Tarnwick::Quillmoor::Localization {

using Platform::Localization::LocalizationManager;

LocalizationParametersManagerBase::~LocalizationParametersManagerBase() {
    // Named with its class because a destructor cannot reach an override in a derived class, whose
    // part is already gone.
    LocalizationParametersManagerBase::Dispose();
}

void LocalizationParametersManagerBase::Initialize() {
    if (LocalizationManager::AddParamManager(this)) {
        LocalizationManager::LocalizeAll(/*force=*/true);
    }
}

void LocalizationParametersManagerBase::Dispose() {
    LocalizationManager::RemoveParamManager(this);
}

}  // namespace Tarnwick::Quillmoor::Localization
