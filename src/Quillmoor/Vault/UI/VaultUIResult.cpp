/*
 * Defines the two shared results and the public pointers to them. They have static storage, so the
 * pointers must not be deleted.
 */
#include "Quillmoor/Vault/UI/VaultUIResult.h"

namespace Tarnwick::Quillmoor::Vault {

struct VaultUIResultInstances {
    static const VaultUIResult close;
    static const VaultUIResult purchase;
};
const VaultUIResult VaultUIResultInstances::close;
const VaultUIResult VaultUIResultInstances::purchase;
const VaultUIResult* const VaultUIResult::CLOSE = &VaultUIResultInstances::close;
const VaultUIResult* const VaultUIResult::PURCHASE = &VaultUIResultInstances::purchase;

}  // namespace Tarnwick::Quillmoor::Vault
