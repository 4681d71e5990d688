/*
 * Declares the root of the save document as a set of shared pointers, one for each feature area,
 * plus one number and the JSON fields without a member of their own. Code that edits the save uses
 * the public getters and setters; code that only observes it goes through the base interface,
 * whose virtual methods are overridden privately here. Both ways lead to the same objects, so a
 * change made by one side is seen by the other.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/GameSaveFwd.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The player's whole saved state: one sub-save per feature area, each absent until something creates it.
// Getters never create; setters never store absent (none stores a fresh, empty sub-save).
class PlayerSave final : public IReadOnlyPlayerSave {
public:
    // Defined in the source file along with the destructor and the moves, where the sub-save
    // headers are included; this header does not include them itself.
    PlayerSave();
    ~PlayerSave() override;
    // A sub-save belongs to exactly one document.
    PlayerSave(const PlayerSave&) = delete;
    // Copying would duplicate only the pointers, and two documents would then edit the same
    // sub-saves.
    PlayerSave& operator=(const PlayerSave&) = delete;
    // Leaves the source without sub-saves; refill it or drop it afterwards.
    PlayerSave(PlayerSave&&) noexcept;
    // The sub-saves of the target are released first-hand by this document, but pointers obtained
    // earlier from its getters keep the old objects alive, detached from the save.
    PlayerSave& operator=(PlayerSave&&) noexcept;

    // The result must not be ignored, and none is a normal answer: a new save has no sub-saves, so
    // callers handle that case with MatchSome or GetOrElse.
    [[nodiscard]] SubSaveOption<GameSave::GeneralSave> GeneralSave() const;
    // A plain shared pointer converts to the option, so callers can pass a new sub-save directly,
    // as MigrateStrayCoins does.
    void SetGeneralSave(const SubSaveOption<GameSave::GeneralSave>& value);
    // Shares its name with the type it returns, as most getters here do, hence the qualified type
    // names.
    [[nodiscard]] SubSaveOption<GameSave::PlayerResourcesSave> PlayerResourcesSave() const;
    void SetPlayerResourcesSave(const SubSaveOption<GameSave::PlayerResourcesSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::AdSave> AdSave() const;
    void SetAdSave(const SubSaveOption<GameSave::AdSave>& value);
    // Returns the type ItemDiscoverySave, though the accessor says only DiscoverySave.
    [[nodiscard]] SubSaveOption<Items::ItemDiscoverySave> DiscoverySave() const;
    void SetDiscoverySave(const SubSaveOption<Items::ItemDiscoverySave>& value);
    [[nodiscard]] SubSaveOption<GameSave::BoardSave> BoardSave() const;
    void SetBoardSave(const SubSaveOption<GameSave::BoardSave>& value);
    [[nodiscard]] SubSaveOption<Backpack::BackpackSave> BackpackSave() const;
    // Swaps the whole sub-save. To change a part of it, edit the object the getter returns.
    void SetBackpackSave(const SubSaveOption<Backpack::BackpackSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::ShopSave> ShopSave() const;
    void SetShopSave(const SubSaveOption<GameSave::ShopSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::DynamicBundlesSave> DynamicBundlesSave() const;
    void SetDynamicBundlesSave(const SubSaveOption<GameSave::DynamicBundlesSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::TaskSave> TaskSave() const;
    void SetTaskSave(const SubSaveOption<GameSave::TaskSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::GiftBoxSave> GiftBoxSave() const;
    void SetGiftBoxSave(const SubSaveOption<GameSave::GiftBoxSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::CreatorMaterialSave> CreatorMaterialSave() const;
    void SetCreatorMaterialSave(const SubSaveOption<GameSave::CreatorMaterialSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::TutorialSave> TutorialSave() const;
    void SetTutorialSave(const SubSaveOption<GameSave::TutorialSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::PlayerProfileSave> PlayerProfileSave() const;
    void SetPlayerProfileSave(const SubSaveOption<GameSave::PlayerProfileSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::SurveySave> SurveySave() const;
    void SetSurveySave(const SubSaveOption<GameSave::SurveySave>& value);
    [[nodiscard]] SubSaveOption<GameSave::InviteFriendsSave> InviteFriendsSave() const;
    void SetInviteFriendsSave(const SubSaveOption<GameSave::InviteFriendsSave>& value);
    // Holds the time of the last write among other things; a missing sub-save is thus different
    // from one whose LastSaved() reads 0 ticks.
    [[nodiscard]] SubSaveOption<GameSave::PlayerMetadataSave> PlayerMetadataSave() const;
    void SetPlayerMetadataSave(const SubSaveOption<GameSave::PlayerMetadataSave>& value);
    // The lists inside are changed in place by the event fix-ups, which never call the setter
    // below.
    [[nodiscard]] SubSaveOption<Events::EventsSave> EventsSave() const;
    void SetEventsSave(const SubSaveOption<Events::EventsSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::FacebookSave> FacebookSave() const;
    void SetFacebookSave(const SubSaveOption<GameSave::FacebookSave>& value);
    [[nodiscard]] SubSaveOption<Teams::TeamsSave> TeamsSave() const;
    void SetTeamsSave(const SubSaveOption<Teams::TeamsSave>& value);
    [[nodiscard]] SubSaveOption<InAppReview::InAppReviewSave> InAppReviewSave() const;
    void SetInAppReviewSave(const SubSaveOption<InAppReview::InAppReviewSave>& value);
    [[nodiscard]] SubSaveOption<GameSave::BubbleSave> BubbleSave() const;
    void SetBubbleSave(const SubSaveOption<GameSave::BubbleSave>& value);
    [[nodiscard]] SubSaveOption<Vault::VaultSave> VaultSave() const;
    void SetVaultSave(const SubSaveOption<Vault::VaultSave>& value);
    [[nodiscard]] SubSaveOption<VIP::VIPSave> VIPSave() const;
    void SetVIPSave(const SubSaveOption<VIP::VIPSave>& value);

    // Unlike the sub-saves this value cannot be absent: 0 is both the starting value and a
    // possible stored one. It has no counterpart among the overrides below.
    [[nodiscard]] int32_t ServerOverride() const { return serverOverride; }
    // Stores the number as given, with no range check.
    void SetServerOverride(int32_t value) { serverOverride = value; }

    // Static and inside the class because it binds the private members by pointer.
    static const Platform::Json::ClassContract<PlayerSave>& JsonContract();

private:
    // The overrides from here on are private, so code holding a PlayerSave uses the getters, and
    // the views are called through the base interface. Each one gives none while its member is
    // null, just like the matching getter.
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyGeneralSave> ViewGeneralSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerResourcesSave> ViewPlayerResourcesSave()
        const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyAdSave> ViewAdSave() const override;
    [[nodiscard]] SubSaveView<Items::IItemDiscoverySaveReadonly> ViewDiscoverySave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyBoardSave> ViewBoardSave() const override;
    [[nodiscard]] SubSaveView<Backpack::IReadOnlyBackpackSave> ViewBackpackSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyShopSave> ViewShopSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyDynamicBundlesSave> ViewDynamicBundlesSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyTaskSave> ViewTaskSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyGiftBoxSave> ViewGiftBoxSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyCreatorMaterialSave> ViewCreatorMaterialSave()
        const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyTutorialSave> ViewTutorialSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerProfileSave> ViewPlayerProfileSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlySurveySave> ViewSurveySave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyInviteFriendsSave> ViewInviteFriendsSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerMetadataSave> ViewPlayerMetadataSave() const override;
    [[nodiscard]] SubSaveView<Events::IReadOnlyEventsSave> ViewEventsSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyFacebookSave> ViewFacebookSave() const override;
    [[nodiscard]] SubSaveView<Teams::IReadOnlyTeamsSave> ViewTeamsSave() const override;
    [[nodiscard]] SubSaveView<InAppReview::IReadOnlyInAppReviewSave> ViewInAppReviewSave() const override;
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyBubbleSave> ViewBubbleSave() const override;
    [[nodiscard]] SubSaveView<Vault::IReadOnlyVaultSave> ViewVaultSave() const override;
    [[nodiscard]] SubSaveView<VIP::IReadOnlyVIPSave> ViewVIPSave() const override;

    // Null means absent for this and the following pointers. Code in this class must keep that
    // meaning, since getters and views derive none from it and the setters never write null.
    std::shared_ptr<GameSave::GeneralSave> generalSave;
    std::shared_ptr<GameSave::PlayerResourcesSave> playerResourcesSave;
    std::shared_ptr<GameSave::AdSave> adSave;
    std::shared_ptr<Items::ItemDiscoverySave> discoverySave;
    std::shared_ptr<GameSave::BoardSave> boardSave;
    std::shared_ptr<Backpack::BackpackSave> backpackSave;
    std::shared_ptr<GameSave::ShopSave> shopSave;
    std::shared_ptr<GameSave::DynamicBundlesSave> dynamicBundlesSave;
    std::shared_ptr<GameSave::TaskSave> taskSave;
    std::shared_ptr<GameSave::GiftBoxSave> giftBoxSave;
    std::shared_ptr<GameSave::CreatorMaterialSave> creatorMaterialSave;
    std::shared_ptr<GameSave::TutorialSave> tutorialSave;
    std::shared_ptr<GameSave::PlayerProfileSave> playerProfileSave;
    std::shared_ptr<GameSave::SurveySave> surveySave;
    std::shared_ptr<GameSave::InviteFriendsSave> inviteFriendsSave;
    // Pointed to by callers as well once they have used the getter, so its lifetime can exceed
    // that of the document.
    std::shared_ptr<GameSave::PlayerMetadataSave> playerMetadataSave;
    std::shared_ptr<Events::EventsSave> eventsSave;
    std::shared_ptr<GameSave::FacebookSave> facebookSave;
    std::shared_ptr<Teams::TeamsSave> teamsSave;
    std::shared_ptr<InAppReview::InAppReviewSave> inAppReviewSave;
    std::shared_ptr<GameSave::BubbleSave> bubbleSave;
    std::shared_ptr<Vault::VaultSave> vaultSave;
    std::shared_ptr<VIP::VIPSave> vipSave;
    // Zero until set or loaded, so a new document carries a defined value.
    int32_t serverOverride = 0;
    // Registered as the contract's extension and not as a field; it has no accessor here, so only
    // the JSON layer fills and reads it.
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
