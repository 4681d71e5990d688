#pragma once

#include <memory>

#include "Common/Option/Option.h"

// The sub-saves of the document and their read views, for headers that only name them.

namespace Tarnwick::Quillmoor::GameSave {
class GeneralSave;
class IReadOnlyGeneralSave;
class PlayerResourcesSave;
class IReadOnlyPlayerResourcesSave;
class AdSave;
class IReadOnlyAdSave;
class BoardSave;
class IReadOnlyBoardSave;
class ShopSave;
class IReadOnlyShopSave;
class DynamicBundlesSave;
class IReadOnlyDynamicBundlesSave;
class TaskSave;
class IReadOnlyTaskSave;
class GiftBoxSave;
class IReadOnlyGiftBoxSave;
class CreatorMaterialSave;
class IReadOnlyCreatorMaterialSave;
class TutorialSave;
class IReadOnlyTutorialSave;
class PlayerProfileSave;
class IReadOnlyPlayerProfileSave;
class SurveySave;
class IReadOnlySurveySave;
class InviteFriendsSave;
class IReadOnlyInviteFriendsSave;
class PlayerMetadataSave;
class IReadOnlyPlayerMetadataSave;
class FacebookSave;
class IReadOnlyFacebookSave;
class BubbleSave;
class IReadOnlyBubbleSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::Items {
class ItemDiscoverySave;
class IItemDiscoverySaveReadonly;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Backpack {
class BackpackSave;
class IReadOnlyBackpackSave;
}  // namespace Tarnwick::Quillmoor::Backpack

namespace Tarnwick::Quillmoor::GameSave::Events {
class EventsSave;
class IReadOnlyEventsSave;
}  // namespace Tarnwick::Quillmoor::GameSave::Events

namespace Tarnwick::Quillmoor::Teams {
class TeamsSave;
class IReadOnlyTeamsSave;
}  // namespace Tarnwick::Quillmoor::Teams

namespace Tarnwick::Quillmoor::InAppReview {
class InAppReviewSave;
class IReadOnlyInAppReviewSave;
}  // namespace Tarnwick::Quillmoor::InAppReview

namespace Tarnwick::Quillmoor::Vault {
class VaultSave;
class IReadOnlyVaultSave;
}  // namespace Tarnwick::Quillmoor::Vault

namespace Tarnwick::Quillmoor::VIP {
class VIPSave;
class IReadOnlyVIPSave;
}  // namespace Tarnwick::Quillmoor::VIP

namespace Tarnwick::Quillmoor::GameSave {

// A sub-save as the document hands it out: none while absent.
template <class T>
using SubSaveOption = Tarnwick::Common::Option<std::shared_ptr<T>>;
template <class T>
using SubSaveView = Tarnwick::Common::Option<std::shared_ptr<const T>>;

}  // namespace Tarnwick::Quillmoor::GameSave
