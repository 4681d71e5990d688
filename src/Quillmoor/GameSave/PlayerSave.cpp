/*
 * Holds the sub-saves of one player's document behind shared pointers and hands them out in two
 * forms: an option over the mutable object for code that edits the save, and an option over a
 * const interface for code that only reads it. Three file-local helpers do the work, so each
 * feature area repeats the same trio of getter, setter and view around its own member. A null
 * pointer is the one mark for absent, and the helpers translate between it and an empty option.
 * The JSON contract at the end ties the members to their keys in the saved file.
 */
#include "Quillmoor/GameSave/PlayerSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/BubbleSave.h"
#include "Quillmoor/GameSave/CreatorMaterialSave.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/ItemDiscoverySave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/GameSave/SurveySave.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

namespace Tarnwick::Quillmoor::GameSave {

namespace {

// A stored pointer seen as an option: none for null.
template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> AsOption(const std::shared_ptr<T>& value) {
    // The option holds a copy of the pointer, not of the sub-save. Edits made through it therefore
    // land in the document at once, with no need to call the setter afterwards.
    return Tarnwick::Common::Option<std::shared_ptr<T>>(value);
}

// TView appears only in the return type and so must be named at the call, while T is deduced from
// the member. The pointer conversion compiles only if TView is an accessible base of T, which
// needs the full definition of the sub-save and hence the long include list above.
template <class TView, class T>
Tarnwick::Common::Option<std::shared_ptr<const TView>> AsView(const std::shared_ptr<T>& value) {
    return Tarnwick::Common::Option<std::shared_ptr<const TView>>(std::shared_ptr<const TView>(value));
}

// None stores a fresh sub-save, so the member is present afterwards.
template <class T>
void Store(std::shared_ptr<T>& member, const Tarnwick::Common::Option<std::shared_ptr<T>>& value) {
    // Folds none into null, so that the single test below decides between the given sub-save and a
    // new one.
    std::shared_ptr<T> given = value.GetOrElse(nullptr);
    // The sub-save held before is let go here, but lives on while someone else still holds a
    // pointer to it. T must be default-constructible for the none case.
    member = given ? std::move(given) : std::make_shared<T>();
}

}  // namespace

// A new document starts with all sub-save pointers null, so each getter gives none until a setter
// or a load fills its member.
PlayerSave::PlayerSave() = default;
PlayerSave::~PlayerSave() = default;
// The pointers are handed over, which leaves the source with its sub-saves absent. The plain
// number serverOverride is copied, so the source keeps that value.
PlayerSave::PlayerSave(PlayerSave&&) noexcept = default;
// Replaces the whole document: the sub-saves held so far are released, and areas absent in the
// source become absent here as well.
PlayerSave& PlayerSave::operator=(PlayerSave&&) noexcept = default;

// Inside the class the name GeneralSave means this method, which hides the type of the same name.
// That is why the types are written with their namespace throughout.
SubSaveOption<GameSave::GeneralSave> PlayerSave::GeneralSave() const {
    return AsOption(generalSave);
}
// MigrateStrayCoins relies on the given pointer being the one stored: it sets a new general save
// first and fills in the coins afterwards through its own copy.
void PlayerSave::SetGeneralSave(const SubSaveOption<GameSave::GeneralSave>& value) {
    Store(generalSave, value);
}
SubSaveView<GameSave::IReadOnlyGeneralSave> PlayerSave::ViewGeneralSave() const {
    return AsView<GameSave::IReadOnlyGeneralSave>(generalSave);
}

// Absence has two levels here: the sub-save itself may be missing, or it may be present without a
// resource record. Code that must not create anything checks both, as MigrateStrayCoins does.
SubSaveOption<GameSave::PlayerResourcesSave> PlayerSave::PlayerResourcesSave() const {
    return AsOption(playerResourcesSave);
}
// After none, the fresh sub-save has no record yet, so its HasResources() is false until the
// resources are first asked for.
void PlayerSave::SetPlayerResourcesSave(const SubSaveOption<GameSave::PlayerResourcesSave>& value) {
    Store(playerResourcesSave, value);
}
// Reading through this view can still create the empty resource record, because PlayerResources()
// does so on a const object.
SubSaveView<GameSave::IReadOnlyPlayerResourcesSave> PlayerSave::ViewPlayerResourcesSave() const {
    return AsView<GameSave::IReadOnlyPlayerResourcesSave>(playerResourcesSave);
}

SubSaveOption<GameSave::AdSave> PlayerSave::AdSave() const {
    return AsOption(adSave);
}
// Writing back what AdSave() returned is harmless: Store copies the pointer before it replaces the
// member, so the same object stays in place.
void PlayerSave::SetAdSave(const SubSaveOption<GameSave::AdSave>& value) {
    Store(adSave, value);
}
SubSaveView<GameSave::IReadOnlyAdSave> PlayerSave::ViewAdSave() const {
    return AsView<GameSave::IReadOnlyAdSave>(adSave);
}

// The accessor drops the "Item" of the type name, and the type lives in Items and not in GameSave.
SubSaveOption<Items::ItemDiscoverySave> PlayerSave::DiscoverySave() const {
    return AsOption(discoverySave);
}
void PlayerSave::SetDiscoverySave(const SubSaveOption<Items::ItemDiscoverySave>& value) {
    Store(discoverySave, value);
}
// The interface name breaks the IReadOnly pattern of the other areas, so searching for that prefix
// misses this one.
SubSaveView<Items::IItemDiscoverySaveReadonly> PlayerSave::ViewDiscoverySave() const {
    return AsView<Items::IItemDiscoverySaveReadonly>(discoverySave);
}

// An option taken while the board is absent stays none, even after a later SetBoardSave; ask again
// after storing.
SubSaveOption<GameSave::BoardSave> PlayerSave::BoardSave() const {
    return AsOption(boardSave);
}
void PlayerSave::SetBoardSave(const SubSaveOption<GameSave::BoardSave>& value) {
    Store(boardSave, value);
}
SubSaveView<GameSave::IReadOnlyBoardSave> PlayerSave::ViewBoardSave() const {
    return AsView<GameSave::IReadOnlyBoardSave>(boardSave);
}

SubSaveOption<Backpack::BackpackSave> PlayerSave::BackpackSave() const {
    return AsOption(backpackSave);
}
void PlayerSave::SetBackpackSave(const SubSaveOption<Backpack::BackpackSave>& value) {
    Store(backpackSave, value);
}
// The view shares ownership, so it keeps the backpack alive even if the document is destroyed or
// gets another one.
SubSaveView<Backpack::IReadOnlyBackpackSave> PlayerSave::ViewBackpackSave() const {
    return AsView<Backpack::IReadOnlyBackpackSave>(backpackSave);
}

SubSaveOption<GameSave::ShopSave> PlayerSave::ShopSave() const {
    return AsOption(shopSave);
}
// The pointer is stored without a copy. Handing over a sub-save that another document holds would
// make both edit one object, so pass one that belongs to this document alone.
void PlayerSave::SetShopSave(const SubSaveOption<GameSave::ShopSave>& value) {
    Store(shopSave, value);
}
SubSaveView<GameSave::IReadOnlyShopSave> PlayerSave::ViewShopSave() const {
    return AsView<GameSave::IReadOnlyShopSave>(shopSave);
}

SubSaveOption<GameSave::DynamicBundlesSave> PlayerSave::DynamicBundlesSave() const {
    return AsOption(dynamicBundlesSave);
}
void PlayerSave::SetDynamicBundlesSave(const SubSaveOption<GameSave::DynamicBundlesSave>& value) {
    Store(dynamicBundlesSave, value);
}
// Points at the live object: later edits show through a view already held. After the setter stores
// a different sub-save, an older view still shows the former one.
SubSaveView<GameSave::IReadOnlyDynamicBundlesSave> PlayerSave::ViewDynamicBundlesSave() const {
    return AsView<GameSave::IReadOnlyDynamicBundlesSave>(dynamicBundlesSave);
}

SubSaveOption<GameSave::TaskSave> PlayerSave::TaskSave() const {
    return AsOption(taskSave);
}
void PlayerSave::SetTaskSave(const SubSaveOption<GameSave::TaskSave>& value) {
    Store(taskSave, value);
}
SubSaveView<GameSave::IReadOnlyTaskSave> PlayerSave::ViewTaskSave() const {
    return AsView<GameSave::IReadOnlyTaskSave>(taskSave);
}

SubSaveOption<GameSave::GiftBoxSave> PlayerSave::GiftBoxSave() const {
    return AsOption(giftBoxSave);
}
// Once a gift box save is stored, passing none cannot remove it but resets it to an empty one.
// Moving from the document or assigning another over it can make the area absent again.
void PlayerSave::SetGiftBoxSave(const SubSaveOption<GameSave::GiftBoxSave>& value) {
    Store(giftBoxSave, value);
}
SubSaveView<GameSave::IReadOnlyGiftBoxSave> PlayerSave::ViewGiftBoxSave() const {
    return AsView<GameSave::IReadOnlyGiftBoxSave>(giftBoxSave);
}

SubSaveOption<GameSave::CreatorMaterialSave> PlayerSave::CreatorMaterialSave() const {
    return AsOption(creatorMaterialSave);
}
// Store deduces T from both the member and the option, so pairing a member with the option of
// another area does not compile.
void PlayerSave::SetCreatorMaterialSave(const SubSaveOption<GameSave::CreatorMaterialSave>& value) {
    Store(creatorMaterialSave, value);
}
SubSaveView<GameSave::IReadOnlyCreatorMaterialSave> PlayerSave::ViewCreatorMaterialSave() const {
    return AsView<GameSave::IReadOnlyCreatorMaterialSave>(creatorMaterialSave);
}

SubSaveOption<GameSave::TutorialSave> PlayerSave::TutorialSave() const {
    return AsOption(tutorialSave);
}
void PlayerSave::SetTutorialSave(const SubSaveOption<GameSave::TutorialSave>& value) {
    Store(tutorialSave, value);
}
SubSaveView<GameSave::IReadOnlyTutorialSave> PlayerSave::ViewTutorialSave() const {
    return AsView<GameSave::IReadOnlyTutorialSave>(tutorialSave);
}

// The class sits in the GameSave namespace although its header is in the PlayerProfile folder,
// unlike the backpack, which has a namespace of its own.
SubSaveOption<GameSave::PlayerProfileSave> PlayerSave::PlayerProfileSave() const {
    return AsOption(playerProfileSave);
}
void PlayerSave::SetPlayerProfileSave(const SubSaveOption<GameSave::PlayerProfileSave>& value) {
    Store(playerProfileSave, value);
}
SubSaveView<GameSave::IReadOnlyPlayerProfileSave> PlayerSave::ViewPlayerProfileSave() const {
    return AsView<GameSave::IReadOnlyPlayerProfileSave>(playerProfileSave);
}

SubSaveOption<GameSave::SurveySave> PlayerSave::SurveySave() const {
    return AsOption(surveySave);
}
void PlayerSave::SetSurveySave(const SubSaveOption<GameSave::SurveySave>& value) {
    Store(surveySave, value);
}
SubSaveView<GameSave::IReadOnlySurveySave> PlayerSave::ViewSurveySave() const {
    return AsView<GameSave::IReadOnlySurveySave>(surveySave);
}

SubSaveOption<GameSave::InviteFriendsSave> PlayerSave::InviteFriendsSave() const {
    return AsOption(inviteFriendsSave);
}
void PlayerSave::SetInviteFriendsSave(const SubSaveOption<GameSave::InviteFriendsSave>& value) {
    Store(inviteFriendsSave, value);
}
SubSaveView<GameSave::IReadOnlyInviteFriendsSave> PlayerSave::ViewInviteFriendsSave() const {
    return AsView<GameSave::IReadOnlyInviteFriendsSave>(inviteFriendsSave);
}

SubSaveOption<GameSave::PlayerMetadataSave> PlayerSave::PlayerMetadataSave() const {
    return AsOption(playerMetadataSave);
}
// None resets the metadata: session count 0, no start times, no promo codes, and a last write of 0
// ticks.
void PlayerSave::SetPlayerMetadataSave(const SubSaveOption<GameSave::PlayerMetadataSave>& value) {
    Store(playerMetadataSave, value);
}
// Observers can ask for a single promo code through HasPromoCode, but the list itself is not part
// of this interface.
SubSaveView<GameSave::IReadOnlyPlayerMetadataSave> PlayerSave::ViewPlayerMetadataSave() const {
    return AsView<GameSave::IReadOnlyPlayerMetadataSave>(playerMetadataSave);
}

// Both event fix-ups enter here through MatchSome, so for a save without events they do nothing
// and create nothing.
SubSaveOption<Events::EventsSave> PlayerSave::EventsSave() const {
    return AsOption(eventsSave);
}
// A different object stored here does not reach code that still holds the former one; such code
// goes on editing lists that are no longer saved.
void PlayerSave::SetEventsSave(const SubSaveOption<Events::EventsSave>& value) {
    Store(eventsSave, value);
}
SubSaveView<Events::IReadOnlyEventsSave> PlayerSave::ViewEventsSave() const {
    return AsView<Events::IReadOnlyEventsSave>(eventsSave);
}

SubSaveOption<GameSave::FacebookSave> PlayerSave::FacebookSave() const {
    return AsOption(facebookSave);
}
void PlayerSave::SetFacebookSave(const SubSaveOption<GameSave::FacebookSave>& value) {
    Store(facebookSave, value);
}
SubSaveView<GameSave::IReadOnlyFacebookSave> PlayerSave::ViewFacebookSave() const {
    return AsView<GameSave::IReadOnlyFacebookSave>(facebookSave);
}

// Teams, like the events, the vault and the VIP area, has its own namespace for both the sub-save
// and its interface.
SubSaveOption<Teams::TeamsSave> PlayerSave::TeamsSave() const {
    return AsOption(teamsSave);
}
void PlayerSave::SetTeamsSave(const SubSaveOption<Teams::TeamsSave>& value) {
    Store(teamsSave, value);
}
SubSaveView<Teams::IReadOnlyTeamsSave> PlayerSave::ViewTeamsSave() const {
    return AsView<Teams::IReadOnlyTeamsSave>(teamsSave);
}

SubSaveOption<InAppReview::InAppReviewSave> PlayerSave::InAppReviewSave() const {
    return AsOption(inAppReviewSave);
}
void PlayerSave::SetInAppReviewSave(const SubSaveOption<InAppReview::InAppReviewSave>& value) {
    Store(inAppReviewSave, value);
}
SubSaveView<InAppReview::IReadOnlyInAppReviewSave> PlayerSave::ViewInAppReviewSave() const {
    return AsView<InAppReview::IReadOnlyInAppReviewSave>(inAppReviewSave);
}

// The getter is const but gives mutable access: a const PlayerSave fixes which sub-saves it holds,
// not what is in them. The views are the form that guards the contents.
SubSaveOption<GameSave::BubbleSave> PlayerSave::BubbleSave() const {
    return AsOption(bubbleSave);
}
void PlayerSave::SetBubbleSave(const SubSaveOption<GameSave::BubbleSave>& value) {
    Store(bubbleSave, value);
}
SubSaveView<GameSave::IReadOnlyBubbleSave> PlayerSave::ViewBubbleSave() const {
    return AsView<GameSave::IReadOnlyBubbleSave>(bubbleSave);
}

SubSaveOption<Vault::VaultSave> PlayerSave::VaultSave() const {
    return AsOption(vaultSave);
}
void PlayerSave::SetVaultSave(const SubSaveOption<Vault::VaultSave>& value) {
    Store(vaultSave, value);
}
SubSaveView<Vault::IReadOnlyVaultSave> PlayerSave::ViewVaultSave() const {
    return AsView<Vault::IReadOnlyVaultSave>(vaultSave);
}

// The accessor is spelled VIPSave, while the member and its JSON key are vipSave.
SubSaveOption<VIP::VIPSave> PlayerSave::VIPSave() const {
    return AsOption(vipSave);
}
void PlayerSave::SetVIPSave(const SubSaveOption<VIP::VIPSave>& value) {
    Store(vipSave, value);
}
SubSaveView<VIP::IReadOnlyVIPSave> PlayerSave::ViewVIPSave() const {
    return AsView<VIP::IReadOnlyVIPSave>(vipSave);
}

// A new feature area needs its entry here besides the member, getter, setter and view. Without a
// Field line it would work in memory, but its contents would not be bound to a key of the saved
// file.
const Platform::Json::ClassContract<PlayerSave>& PlayerSave::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<PlayerSave>()
                                     .Field("generalSave", &PlayerSave::generalSave)
                                     .Field("playerResourcesSave", &PlayerSave::playerResourcesSave)
                                     .Field("adSave", &PlayerSave::adSave)
                                     .Field("discoverySave", &PlayerSave::discoverySave)
                                     .Field("boardSave", &PlayerSave::boardSave)
                                     .Field("backpackSave", &PlayerSave::backpackSave)
                                     .Field("shopSave", &PlayerSave::shopSave)
                                     .Field("dynamicBundlesSave", &PlayerSave::dynamicBundlesSave)
                                     .Field("taskSave", &PlayerSave::taskSave)
                                     .Field("giftBoxSave", &PlayerSave::giftBoxSave)
                                     .Field("creatorMaterialSave", &PlayerSave::creatorMaterialSave)
                                     .Field("tutorialSave", &PlayerSave::tutorialSave)
                                     .Field("playerProfileSave", &PlayerSave::playerProfileSave)
                                     .Field("surveySave", &PlayerSave::surveySave)
                                     .Field("inviteFriendsSave", &PlayerSave::inviteFriendsSave)
                                     .Field("playerMetadataSave", &PlayerSave::playerMetadataSave)
                                     .Field("eventsSave", &PlayerSave::eventsSave)
                                     .Field("facebookSave", &PlayerSave::facebookSave)
                                     .Field("teamsSave", &PlayerSave::teamsSave)
                                     .Field("inAppReviewSave", &PlayerSave::inAppReviewSave)
                                     .Field("bubbleSave", &PlayerSave::bubbleSave)
                                     .Field("vaultSave", &PlayerSave::vaultSave)
                                     .Field("vipSave", &PlayerSave::vipSave)
                                     .Field("serverOverride", &PlayerSave::serverOverride)
                                     .Extension(&PlayerSave::unknownJsonFields);
    // The contract is a function-local static, so the reference stays valid for callers to keep
    // and the building happens once, even when several threads ask first.
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
