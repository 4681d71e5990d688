/*
 * Runs the shop and bundle commands on a PlayerSave and checks the result through getters and
 * through the exact JSON of the sub-save. Saves are either grown from an empty PlayerSave by
 * commands or read from text, which allows states such as a null bundle list. ShopOf reaches the
 * stored sub-save, where a missing bundle list shows as an Option without a value; Tests::View
 * reaches the reading side, where the same list shows as empty. Many tests apply several commands
 * in a row, since the outcome depends on what the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Shop/BuyBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/ExpireShopBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/HardRefreshShopCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkShopTheFirstTimeSeenCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/RecordGrantedTransactionCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/StartBundleCommand.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;

// Dereferences without a check, so the save must already hold a shop, made by an earlier command
// or by reading. The result can be modified even though the save is const.
ShopSave& ShopOf(const PlayerSave& save) {
    return *save.ShopSave().GetOrElse(nullptr);
}

// The first argument is a tick count, so these times show up in the expected JSON as 1000, 2000
// and 1500. Bought lies between the other two, which lets the tests tell which command set a time
// last.
const DateTime Start(1000, DateTimeKind::Utc);
const DateTime Later(2000, DateTimeKind::Utc);
const DateTime Bought(1500, DateTimeKind::Utc);

TEST(ShopSaveTest, ANewShopHasNotBeenSeenAndHoldsEmptyLists) {
    PlayerSave save;
    // The save has no shop yet; this command creates it and stores Start as the flash sale reset
    // time.
    Apply(HardRefreshShopCommand(Start), save);
    const auto& view = *Tests::View(save).ShopSave().GetOrElse(nullptr);
    EXPECT_FALSE(view.HasSeenShopTheFirstTime());
    EXPECT_TRUE(view.ShopItems().Empty());
    EXPECT_TRUE(view.FlashSale().Empty());
    EXPECT_TRUE(view.Bundles().Empty());
    EXPECT_FALSE(view.LastBundleConversionOfferDisplayTime().HasValue());
    EXPECT_EQ(SubSaveJson(save, "shopSave"),
              R"({"bundles":[],"lastFlashSaleResetTime":1000,"ShopItems":[],"FlashSale":[]})");
    Apply(MarkShopTheFirstTimeSeenCommand(), save);
    // Read through the reference taken before the command, so the command must change the existing
    // shop and not put a new one in its place.
    EXPECT_TRUE(view.HasSeenShopTheFirstTime());
}

TEST(BundleCommandsTest, StartingTwiceKeepsOneRecordAndMovesItsEndTime) {
    PlayerSave save;
    Apply(StartBundleCommand("B1", Start), save);
    // The second start finds the record by its id and moves endTime from 1000 to 2000 instead of
    // adding another record.
    Apply(StartBundleCommand("B1", Later), save);
    EXPECT_EQ(SubSaveJson(save, "shopSave"),
              R"({"bundles":[{"identifier":"B1","isActive":true,"endTime":2000,"hasBeenSeen":true}],)"
              R"("ShopItems":[],"FlashSale":[]})");
}

TEST(BundleCommandsTest, StartingABoughtBundleAgainMakesItActiveAndKeepsItBought) {
    PlayerSave save;
    Apply(StartBundleCommand("B1", Start), save);
    Apply(BuyBundleCommand("B1", Bought), save);
    // The reference is held across the next start, which therefore has to update this same record.
    const auto& bundle = *(*ShopOf(save).Bundles().GetOrElse(nullptr))[0];
    EXPECT_FALSE(bundle.IsActive());
    // Buying also ends the bundle: its end time becomes the time of purchase, 1500 instead of
    // 1000.
    EXPECT_EQ(bundle.EndTime().GetOrElse(DateTime()), Bought);
    Apply(StartBundleCommand("B1", Later), save);
    EXPECT_TRUE(bundle.IsActive());
    // A restart sets the active flag and the end time only; the purchase and its time stay, so a
    // bundle can be active and bought at once.
    EXPECT_TRUE(bundle.IsBought());
    EXPECT_EQ(bundle.LastBoughtTime().GetOrElse(DateTime()), Bought);
    EXPECT_EQ(bundle.EndTime().GetOrElse(DateTime()), Later);
    EXPECT_EQ(bundle.EndTime().GetOrElse(DateTime()).Kind(), DateTimeKind::Utc);
}

TEST(BundleCommandsTest, IdsAreComparedExactly) {
    PlayerSave save;
    Apply(StartBundleCommand("B1", Start), save);
    // Differs from the first id only in case, so it gets a record of its own, and the purchase
    // below reaches that one alone.
    Apply(StartBundleCommand("b1", Start), save);
    Apply(BuyBundleCommand("b1", Bought), save);
    const auto& bundles = *ShopOf(save).Bundles().GetOrElse(nullptr);
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_FALSE(bundles[0]->IsBought());
    EXPECT_TRUE(bundles[1]->IsBought());
}

TEST(BundleCommandsTest, BuyingABundleNeverStartedChangesNothing) {
    // Already in the form the writer produces, with both unit lists present, because the text is
    // compared as a whole after the round trip.
    const auto json =
        R"({"shopSave":{"bundles":[{"identifier":"B1","isActive":true}],"ShopItems":[],"FlashSale":[]}})";
    const auto save = ReadSave(json);
    Apply(BuyBundleCommand("B2", Bought), *save);
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), json);
}

TEST(BundleCommandsTest, WithoutABundleListTheBundleCommandsChangeNothing) {
    // An explicit null means no list at all, and starting a bundle does not create one. A missing
    // key behaves differently: it reads as an empty list that bundles can be added to.
    const auto json = R"({"shopSave":{"bundles":null,"hasSeenShopTheFirstTime":true}})";
    const auto save = ReadSave(json);
    EXPECT_FALSE(ShopOf(*save).Bundles().HasValue());
    Apply(StartBundleCommand("B1", Start), *save);
    Apply(BuyBundleCommand("B1", Bought), *save);
    Apply(ExpireShopBundleCommand("B1"), *save);
    // The absent bundle list leaves no key, while the two unit lists are written as empty although
    // the input lacked them.
    EXPECT_EQ(SubSaveJson(*save, "shopSave"),
              R"({"hasSeenShopTheFirstTime":true,"ShopItems":[],"FlashSale":[]})");
    EXPECT_TRUE(Tests::View(*save).ShopSave().GetOrElse(nullptr)->Bundles().Empty());
}

TEST(BundleCommandsTest, SettingNoBundleListStoresAnEmptyOne) {
    ShopSave shop;
    // An Option without a value becomes an empty list here, so this setter cannot bring about the
    // state that a null in the text does.
    shop.SetBundles(Tarnwick::Common::Option<std::shared_ptr<ShopSave::BundleList>>());
    ASSERT_TRUE(shop.Bundles().HasValue());
    EXPECT_TRUE(shop.Bundles().GetOrElse(nullptr)->empty());
}

TEST(BundleCommandsTest, AnOlderSaveWithoutBundlesReadsAnEmptyList) {
    const auto save = ReadSave(R"({"shopSave":{"hasSeenShopTheFirstTime":true}})");
    // Starting works here because the missing key left an empty list to add to, unlike the null in
    // the test above.
    Apply(StartBundleCommand("B1", Start), *save);
    EXPECT_EQ(ShopOf(*save).Bundles().GetOrElse(nullptr)->size(), 1u);
}

TEST(BundleCommandsTest, ExpiringAMissingIdChangesNothingAndASharedIdEndsEveryRecord) {
    const auto save =
        ReadSave(R"({"shopSave":{"bundles":[{"identifier":"B1","isActive":true,"endTime":5},)"
                 R"({"identifier":"B2","isActive":true},{"identifier":"B1","isActive":true}]}})");
    // Taken from the writer after reading, not from the input text, so members that reading adds
    // do not count as a change.
    const auto before = SaveConverter::ToJson(*save);
    Apply(ExpireShopBundleCommand("B3"), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save), before);
    // Expiring does not stop at the first match: both B1 records end and B2 between them stays
    // active.
    Apply(ExpireShopBundleCommand("B1"), *save);
    const auto& bundles = *ShopOf(*save).Bundles().GetOrElse(nullptr);
    EXPECT_FALSE(bundles[0]->IsActive());
    EXPECT_TRUE(bundles[1]->IsActive());
    EXPECT_FALSE(bundles[2]->IsActive());
    // Unlike buying, expiring leaves the end time alone; only the active flag changes.
    EXPECT_EQ(bundles[0]->EndTime().GetOrElse(DateTime()).Ticks(), 5);
}

TEST(ShopCommandsTest, TheEarliestConversionOfferTimeIsWrittenAndReadBackAsATime) {
    PlayerSave save;
    // Tick 0 is the smallest time and still counts as a value: it is written as 0, where an absent
    // time would leave no key.
    Apply(MarkConversionOfferDisplayed(DateTime(0, DateTimeKind::Utc)), save);
    EXPECT_EQ(SubSaveJson(save, "shopSave"),
              R"({"bundles":[],"lastBundleConversionOfferDisplayTime":0,"ShopItems":[],"FlashSale":[]})");
    const auto read = ReadSave(SaveConverter::ToJson(save));
    const auto time =
        Tests::View(*read).ShopSave().GetOrElse(nullptr)->LastBundleConversionOfferDisplayTime();
    ASSERT_TRUE(time.HasValue());
    // The fallback is the largest time, so a lost value could not pass for the earliest one.
    EXPECT_EQ(time.GetOrElse(DateTime::MaxValue()).ToIsoString(), "0001-01-01T00:00:00Z");
}

TEST(ShopSaveBundleTest, NoTimeIsStoredAsTickZero) {
    Bundle::Data::ShopSaveBundle bundle("B1");
    bundle.SetEndTime(Tarnwick::Common::Option<DateTime>());
    // This setter turns "no time" into tick 0 instead of clearing the member. The MaxValue
    // fallback shows that the 0 comes from the bundle.
    EXPECT_EQ(bundle.EndTime().GetOrElse(DateTime::MaxValue()).Ticks(), 0);
}

TEST(ShopCommandsTest, SavingTheShopKeepsTheSequencesAsBuiltAndSharesTheUnits) {
    PlayerSave save;
    ShopSave::UnitList units{std::make_shared<::Tarnwick::Quillmoor::Shop::ShopDataVariables>()};
    ShopSave::UnitList flash{std::make_shared<::Tarnwick::Quillmoor::Shop::ShopDataVariables>(),
                             std::make_shared<::Tarnwick::Quillmoor::Shop::ShopDataVariables>()};
    // The command takes its own copies of both lists, so the push_back and clear below do not
    // reach it: one item and two flash units are saved.
    SaveShopCommand command(units, flash);
    units.push_back(std::make_shared<::Tarnwick::Quillmoor::Shop::ShopDataVariables>());
    flash.clear();
    Apply(command, save);
    ASSERT_EQ(ShopOf(save).ShopItems().size(), 1u);
    // Compares pointers: the lists are copied but the units in them are not, so a later change to
    // a unit also shows in the save.
    EXPECT_EQ(ShopOf(save).ShopItems()[0], units[0]);
    EXPECT_EQ(ShopOf(save).FlashSale().size(), 2u);
}

TEST(ShopCommandsTest, AGrantedTransactionIsListedOnceAndComesBackFromTheSave) {
    PlayerSave save;
    Apply(HardRefreshShopCommand(Start), save);
    // Unlike the bundle and unit lists, an empty transaction list is not written.
    EXPECT_EQ(SubSaveJson(save, "shopSave").find("grantedTransactions"), std::string::npos)
        << "no list until something was sold for money";
    Apply(RecordGrantedTransactionCommand("LOCAL.a"), save);
    Apply(RecordGrantedTransactionCommand("LOCAL.b"), save);
    // The repeated id adds nothing, and the list keeps the order in which the ids were first
    // recorded.
    Apply(RecordGrantedTransactionCommand("LOCAL.a"), save);
    EXPECT_EQ(ShopOf(save).GrantedTransactions(), (std::vector<std::string>{"LOCAL.a", "LOCAL.b"}));
    // Wraps the sub-save's JSON in a document again so that it can be read like a stored save.
    const auto reloaded = ReadSave(R"({"shopSave":)" + SubSaveJson(save, "shopSave") + "}");
    EXPECT_EQ(Tests::View(*reloaded).ShopSave().GetOrElse(nullptr)->GrantedTransactions(),
              (std::vector<std::string>{"LOCAL.a", "LOCAL.b"}));
}

TEST(ShopSaveFormTest, UnitAndBundleMembersNotDeclaredHereSurviveALoadAndSave) {
    // The keys "tier", "price" and "future" sit at three different levels (a bundle, a unit and
    // the shop itself), and each must come back where it was.
    const auto json =
        R"({"shopSave":{"bundles":[{"identifier":"B1","tier":2}],"ShopItems":[{"itemDataName":"Egg","price":5}],)"
        R"("FlashSale":[],"future":[1]},"dynamicBundlesSave":{"dynamicBundles":[{"identifier":"D1","isActive":true}],)"
        R"("lastDynamicBundlesPopupTime":12}})";
    const auto save = ReadSave(json);
    // A unit's name is always written, empty or not.
    std::string expected = json;
    // The search finds the opening brace of the unit, and replacing that one character puts the
    // new member first: {"itemDataName":"Egg" becomes {"shopDataName":"","itemDataName":"Egg".
    expected.replace(expected.find(R"({"itemDataName")"), 1, R"({"shopDataName":"",)");
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), expected);
    EXPECT_EQ(Tests::View(*save)
                  .DynamicBundlesSave()
                  .GetOrElse(nullptr)
                  ->LastDynamicBundlesPopupTime()
                  .GetOrElse(DateTime())
                  .Ticks(),
              12);
}

TEST(DynamicBundlesSaveTest, NoListReadsAsEmptyAndNoPopupTimeRemovesTheMember) {
    const auto save =
        ReadSave(R"({"dynamicBundlesSave":{"dynamicBundles":null,"lastDynamicBundlesPopupTime":12}})");
    auto& dynamic = *save->DynamicBundlesSave().GetOrElse(nullptr);
    EXPECT_FALSE(dynamic.DynamicBundles().HasValue());
    // as_const selects the const overload, which shows the missing list as empty, while the
    // non-const one reports that there is none.
    EXPECT_TRUE(std::as_const(dynamic).DynamicBundles().Empty());
    dynamic.SetLastDynamicBundlesPopupTime(Tarnwick::Common::Option<DateTime>());
    // Clearing the popup time removes its key instead of storing tick 0 as a bundle's end time
    // does. With the null list left out as well, nothing remains.
    EXPECT_EQ(SubSaveJson(*save, "dynamicBundlesSave"), "{}");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
