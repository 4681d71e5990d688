/*
 * Gives read access to the parts of the player's save. Each public getter is a plain function that
 * passes the call to a private virtual one with View before its name, and the class that
 * implements those virtuals supplies the result. The interface holds no data of its own. The
 * getters are const, so they work through the pointer to const that IGameSaveController hands out;
 * changes go through its commands instead.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/GameSaveFwd.h"

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the document: every sub-save through its read view, none when absent. A holder
// of the view sees later changes, since the view is the document itself.
class IReadOnlyPlayerSave {
public:
    virtual ~IReadOnlyPlayerSave() = default;

    // Not virtual, so the static type decides which getter runs: a call through this interface
    // gives the read view, while a derived class that declares its own GeneralSave hides this one
    // and can return a writable type. The getters below work the same way.
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyGeneralSave> GeneralSave() const {
        return ViewGeneralSave();
    }
    // Two levels: the sub-save itself may be absent, but once present its PlayerResources record
    // is not, since the first read creates it.
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerResourcesSave> PlayerResourcesSave() const {
        return ViewPlayerResourcesSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyAdSave> AdSave() const { return ViewAdSave(); }
    // The discovery view belongs to the Items namespace, although its header sits among the
    // GameSave ones.
    [[nodiscard]] SubSaveView<Items::IItemDiscoverySaveReadonly> DiscoverySave() const {
        return ViewDiscoverySave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyBoardSave> BoardSave() const { return ViewBoardSave(); }
    [[nodiscard]] SubSaveView<Backpack::IReadOnlyBackpackSave> BackpackSave() const {
        return ViewBackpackSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyShopSave> ShopSave() const { return ViewShopSave(); }
    // No sub-save and no bundles are different results: the first gives none here, the second
    // gives a view whose list is empty.
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyDynamicBundlesSave> DynamicBundlesSave() const {
        return ViewDynamicBundlesSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyTaskSave> TaskSave() const { return ViewTaskSave(); }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyGiftBoxSave> GiftBoxSave() const {
        return ViewGiftBoxSave();
    }
    // One check for none is enough here, because a present view returns both tutorial records by
    // reference.
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyCreatorMaterialSave> CreatorMaterialSave() const {
        return ViewCreatorMaterialSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyTutorialSave> TutorialSave() const {
        return ViewTutorialSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerProfileSave> PlayerProfileSave() const {
        return ViewPlayerProfileSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlySurveySave> SurveySave() const { return ViewSurveySave(); }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyInviteFriendsSave> InviteFriendsSave() const {
        return ViewInviteFriendsSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyPlayerMetadataSave> PlayerMetadataSave() const {
        return ViewPlayerMetadataSave();
    }
    [[nodiscard]] SubSaveView<Events::IReadOnlyEventsSave> EventsSave() const { return ViewEventsSave(); }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyFacebookSave> FacebookSave() const {
        return ViewFacebookSave();
    }
    [[nodiscard]] SubSaveView<Teams::IReadOnlyTeamsSave> TeamsSave() const { return ViewTeamsSave(); }
    [[nodiscard]] SubSaveView<InAppReview::IReadOnlyInAppReviewSave> InAppReviewSave() const {
        return ViewInAppReviewSave();
    }
    [[nodiscard]] SubSaveView<GameSave::IReadOnlyBubbleSave> BubbleSave() const { return ViewBubbleSave(); }
    [[nodiscard]] SubSaveView<Vault::IReadOnlyVaultSave> VaultSave() const { return ViewVaultSave(); }
    [[nodiscard]] SubSaveView<VIP::IReadOnlyVIPSave> VIPSave() const { return ViewVIPSave(); }

protected:
    // The declared copy constructor suppresses the implicit default one, so it is restored here
    // for derived classes. Their base part is built first, so no getter may be called from this
    // constructor: the pure virtual behind it would have no implementation yet.
    IReadOnlyPlayerSave() = default;
    IReadOnlyPlayerSave(const IReadOnlyPlayerSave&) = default;
    IReadOnlyPlayerSave& operator=(const IReadOnlyPlayerSave&) = default;
    IReadOnlyPlayerSave(IReadOnlyPlayerSave&&) = default;
    IReadOnlyPlayerSave& operator=(IReadOnlyPlayerSave&&) = default;

private:
    // Separate names, so the document can offer its writable getters under the plain names.
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyGeneralSave> ViewGeneralSave() const = 0;
    // A new sub-save needs a view type, a public getter above and a pure virtual here. An
    // implementing class stays abstract, and cannot be created, until it overrides each of these;
    // being private does not prevent overriding.
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyPlayerResourcesSave> ViewPlayerResourcesSave()
        const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyAdSave> ViewAdSave() const = 0;
    [[nodiscard]] virtual SubSaveView<Items::IItemDiscoverySaveReadonly> ViewDiscoverySave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyBoardSave> ViewBoardSave() const = 0;
    [[nodiscard]] virtual SubSaveView<Backpack::IReadOnlyBackpackSave> ViewBackpackSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyShopSave> ViewShopSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyDynamicBundlesSave> ViewDynamicBundlesSave()
        const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyTaskSave> ViewTaskSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyGiftBoxSave> ViewGiftBoxSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyCreatorMaterialSave> ViewCreatorMaterialSave()
        const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyTutorialSave> ViewTutorialSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyPlayerProfileSave> ViewPlayerProfileSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlySurveySave> ViewSurveySave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyInviteFriendsSave> ViewInviteFriendsSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyPlayerMetadataSave> ViewPlayerMetadataSave()
        const = 0;
    [[nodiscard]] virtual SubSaveView<Events::IReadOnlyEventsSave> ViewEventsSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyFacebookSave> ViewFacebookSave() const = 0;
    [[nodiscard]] virtual SubSaveView<Teams::IReadOnlyTeamsSave> ViewTeamsSave() const = 0;
    [[nodiscard]] virtual SubSaveView<InAppReview::IReadOnlyInAppReviewSave> ViewInAppReviewSave() const = 0;
    [[nodiscard]] virtual SubSaveView<GameSave::IReadOnlyBubbleSave> ViewBubbleSave() const = 0;
    [[nodiscard]] virtual SubSaveView<Vault::IReadOnlyVaultSave> ViewVaultSave() const = 0;
    [[nodiscard]] virtual SubSaveView<VIP::IReadOnlyVIPSave> ViewVIPSave() const = 0;
};

}  // namespace Tarnwick::Quillmoor::GameSave
