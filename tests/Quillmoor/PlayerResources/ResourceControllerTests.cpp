/*
 * Checks that a resource change is saved through a command and confirmed as a transaction only
 * when the save accepts it and an event came with it. The fixture puts one in-memory save behind
 * both the controller and its balance provider, so a balance that a test sets is the one a spend
 * is checked against. Tests then read back the balances, the count and kinds of saved commands,
 * and the list of confirmed events. Two free-standing tests cover the hand-over to analytics and
 * the value semantics of the transaction details.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/Transaction/TransactionController.h"
#include "ResourceTestSupport.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {
namespace {

class ResourceControllerTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and `controller` is built from the two
    // pointers above it, so it has to stay last.
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<RecordingTransactionController> transactions =
        std::make_shared<RecordingTransactionController>();
    ResourceController controller{saves, transactions, std::make_shared<PlayerResourceProvider>(saves)};
};

TEST_F(ResourceControllerTest, SpendChecksTheBalanceBeforeItChangesAnything) {
    // The price may equal the balance: 8 - 8 leaves 0 and succeeds, while 7 against 8 is refused
    // further down.
    saves->General().SetGems(8);
    const auto event = AnEvent("spend_hc");
    EXPECT_TRUE(controller.SpendGems(8, event));
    EXPECT_EQ(saves->General().Gems(), 0);
    // An ASSERT, because the next line indexes element 0 and must not run on an empty list.
    ASSERT_EQ(transactions->confirmed.size(), 1U);
    EXPECT_EQ(transactions->confirmed[0], event);
    EXPECT_EQ(saves->saveRequests, 1);

    // The recorder is not cleared between steps, so the count staying at 1 shows that the refused
    // spend confirmed nothing.
    saves->General().SetGems(7);
    EXPECT_FALSE(controller.SpendGems(8, AnEvent()));
    EXPECT_EQ(saves->General().Gems(), 7);
    EXPECT_EQ(transactions->confirmed.size(), 1U);

    saves->General().SetCoins(9);
    EXPECT_FALSE(controller.SpendCoins(10, AnEvent()));
    EXPECT_TRUE(controller.SpendCoins(9, AnEvent()));
    EXPECT_EQ(saves->General().Coins(), 0);
}

TEST_F(ResourceControllerTest, GenericGainTakesBothVocabulariesAndCreditsOnce) {
    struct Case {
        const char* id;
        // A pointer to the getter lets one loop read whichever balance the id should raise.
        int32_t (GameSave::GeneralSave::*read)() const;
    };
    const Case cases[] = {
        {"money", &GameSave::GeneralSave::Coins},
        {"SC", &GameSave::GeneralSave::Coins},
        {"gems", &GameSave::GeneralSave::Gems},
        {"HC", &GameSave::GeneralSave::Gems},
        {"energy", &GameSave::GeneralSave::Energy},
        {"EN", &GameSave::GeneralSave::Energy},
        {"experience", &GameSave::GeneralSave::Experience},
    };
    for (const auto& c : cases) {
        // Two ids can share a balance, so the gain is measured from the value just before it: `SC`
        // starts 40 higher because `money` has already credited Coins.
        const int before = (saves->General().*c.read)();
        const auto confirmedBefore = transactions->confirmed.size();
        controller.GainResource(c.id, 40, AnEvent());
        EXPECT_EQ((saves->General().*c.read)(), before + 40) << c.id;
        EXPECT_EQ(transactions->confirmed.size(), confirmedBefore + 1) << c.id;
    }
}

TEST_F(ResourceControllerTest, GenericIdsGoToTheResourcesDictionary) {
    controller.GainResource("RES_BingoBalls", 3, AnEvent());
    controller.GainResource("xRES_y", 1, AnEvent());  // containment, not a prefix
    controller.GainResource("CUR_Hammer", 2, AnEvent());
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("RES_BingoBalls"), 3);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("xRES_y"), 1);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("CUR_Hammer"), 2);
    EXPECT_EQ(transactions->confirmed.size(), 3U);
}

TEST_F(ResourceControllerTest, AnUnknownIdIsLoggedAndChangesNothing) {
    LogCapture log;
    controller.GainResource("wood", 5, AnEvent());
    // No command at all, so the id is turned down before the save is involved.
    EXPECT_EQ(saves->commands, 0);
    EXPECT_TRUE(transactions->confirmed.empty());
    ASSERT_EQ(log.Messages().size(), 1U);
    EXPECT_EQ(log.Messages()[0], "ResourceController.GainResource: Case for `wood` case doesn't exist.");
}

TEST_F(ResourceControllerTest, ARefusedCommandConfirmsNothingAndASpendFails) {
    saves->General().SetCoins(10);
    // Ten coins would cover the spend of 5, so the false below comes from the refused command and
    // not from the balance check.
    saves->refuse = true;
    EXPECT_FALSE(controller.SpendCoins(5, AnEvent()));
    controller.GainGems(3, AnEvent());
    controller.GainResource("CUR_Hammer", 2, AnEvent());
    EXPECT_EQ(saves->General().Coins(), 10);
    EXPECT_EQ(saves->General().Gems(), 0);
    // One refusal for each of the three calls, which shows that they all got as far as the save.
    EXPECT_EQ(saves->refused, 3);
    EXPECT_TRUE(transactions->confirmed.empty());
}

TEST_F(ResourceControllerTest, EnergySpendsAreCheckedAndAChangeWithoutAnEventIsSavedUnreported) {
    saves->General().SetEnergy(5);
    EXPECT_FALSE(controller.SpendEnergy(6, AnEvent()));
    // A null event is allowed: the energy is still taken and saved, but there is nothing to
    // confirm.
    EXPECT_TRUE(controller.SpendEnergy(5, nullptr));
    controller.GainCoins(7, nullptr);
    EXPECT_EQ(saves->General().Energy(), 0);
    EXPECT_EQ(saves->General().Coins(), 7);
    // Only the spend of 5 and the gain of 7 count; the spend of 6 stopped at the balance check.
    EXPECT_EQ(saves->commands, 2);
    EXPECT_TRUE(transactions->confirmed.empty());
}

TEST_F(ResourceControllerTest, AnyDictionaryIdIsAddedOrTakenAwayUnchecked) {
    namespace Commands = GameSave::General::Commands::PlayerResources;
    // The sign picks the command: 4 is added and -6 is subtracted, giving -2. Unlike the spends
    // above, nothing stops the balance from going below zero.
    controller.ChangePlayerResource("BingoBalls", 4, AnEvent());
    controller.ChangePlayerResource("BingoBalls", -6, nullptr);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("BingoBalls"), -2);
    EXPECT_EQ(saves->kinds, (std::vector<std::type_index>{typeid(Commands::AddPlayerResourcesCommand),
                                                          typeid(Commands::SubtractPlayerResourcesCommand)}));
    EXPECT_EQ(transactions->confirmed.size(), 1U);
}

TEST(TransactionControllerTest, ConfirmHandsTheEventToAnalyticsOnceAsATransactionEvent) {
    auto analytics = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    Transaction::TransactionController controller(analytics);
    const auto event = AnEvent();
    controller.ConfirmTransaction(event);
    ASSERT_EQ(analytics->Events().size(), 1U);
    // The event is filed under the interface type, whatever its concrete class.
    EXPECT_EQ(analytics->Events()[0].type, std::type_index(typeid(Transaction::ITransactionEvent)));
    // Compared by address: analytics gets the same object, not a copy.
    EXPECT_EQ(analytics->Events()[0].event.get(), static_cast<const void*>(event.get()));
}

TEST(TransactionDetailsTest, CompareAndHashByValue) {
    const Transaction::TransactionProductDetails a{std::string("backpack_4"), 1};
    const Transaction::TransactionProductDetails b{std::string("backpack_4"), 1};
    // Differs from `a` in the second field only, so equality has to look past the name.
    const Transaction::TransactionProductDetails c{std::string("backpack_4"), 2};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Equal values must hash alike to work as keys in unordered containers. Unequal values may
    // collide, so no test demands different hashes.
    EXPECT_EQ(std::hash<Transaction::TransactionProductDetails>{}(a),
              std::hash<Transaction::TransactionProductDetails>{}(b));
    const Transaction::TransactionPaymentDetails p{"SC", 750.0};
    const Transaction::TransactionPaymentDetails q{"SC", 750.0};
    EXPECT_EQ(p, q);
    EXPECT_NE(p, (Transaction::TransactionPaymentDetails{"HC", 750.0}));
    EXPECT_EQ(std::hash<Transaction::TransactionPaymentDetails>{}(p),
              std::hash<Transaction::TransactionPaymentDetails>{}(q));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
