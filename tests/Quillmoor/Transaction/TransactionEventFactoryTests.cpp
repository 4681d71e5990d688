/*
 * Checks the transaction events that TransactionEventFactory builds for spends, gains and rewards:
 * event name, user action, currency code, amount, product and payment. A test calls the factory
 * and reads the fields back through the returned event. Where a resource id has to be recognised,
 * a Logged object takes the place of the engine's log handler for one scope, so a test can also
 * say whether the lookup complained.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Transaction {
namespace {

// The first line of every message logged while it lives.
class Logged {
public:
    // The old handler is read here, before the body installs the recorder; reading it afterwards
    // would save the recorder itself and the destructor could not restore anything.
    Logged() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        // Members are initialised before the constructor body runs, so recorder_ already exists at
        // this point.
        Platform::Engine::Debug::SetLogHandler(recorder_);
    }
    // Restoring the saved handler makes the objects nest and follow one another: each one hands
    // back what it found.
    ~Logged() { Platform::Engine::Debug::SetLogHandler(previous_); }
    // A copy would restore the handler a second time when it dies, so copying is ruled out.
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;
    [[nodiscard]] const std::vector<std::string>& Messages() const { return recorder_->messages; }

private:
    struct Recorder final : Platform::Engine::IEngineLogHandler {
        void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                       const std::string& m) override {
            // Without a line break, find gives npos and substr keeps the whole message.
            messages.push_back(m.substr(0, m.find('\n')));
        }
        // Exceptions go into the same list as plain messages, so a test sees both kinds in the
        // order they were logged.
        void LogException(const std::exception& e, const Platform::Engine::Object*) override {
            const std::string m = e.what();
            messages.push_back(m.substr(0, m.find('\n')));
        }
        std::vector<std::string> messages;
    };
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

using Text = Tarnwick::Common::Option<std::string>;

TEST(TransactionEventFactoryTest, BackpackSlotIsASpendOfCoinsWithItsPayment) {
    const TransactionEventFactory factory;
    const auto event = factory.CreatePurchaseBackpackSlotTransaction(750, 4);
    EXPECT_EQ(event->EventName(), "spend_sc");
    EXPECT_EQ(event->UserAction(), "Backpack");
    EXPECT_EQ(event->ProductId(), Text("backpack_4"));
    // The slot number 4 becomes part of the product name, while the quantity stays 1: one slot is
    // bought, not four.
    EXPECT_EQ(event->ProductDetails(), Tarnwick::Common::Option<TransactionProductDetails>(
                                           TransactionProductDetails{std::string("backpack_4"), 1}));
    EXPECT_EQ(event->CurrencyType(), "SC");
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 750.0F);
    EXPECT_EQ(event->PaymentDetails(),
              Tarnwick::Common::Option<TransactionPaymentDetails>(TransactionPaymentDetails{"SC", 750.0}));
    EXPECT_FALSE(event->IsRealCurrencyPurchase());
}

TEST(TransactionEventFactoryTest, BoardCollectionByItemType) {
    const TransactionEventFactory factory;
    Gameplay::Data::ItemData gold;
    gold.SetType("Gold");
    gold.SetItemCount(25);
    // The mixed case is deliberate: the product id is expected in lower case, "gold_pile3".
    gold.Identifier = "Gold_Pile3";
    const auto event = factory.CreateGainResourceFromBoardTransaction(gold);
    EXPECT_EQ(event->EventName(), "currency_gain");
    EXPECT_EQ(event->UserAction(), "Collect SC From Board");
    EXPECT_EQ(event->CurrencyType(), "SC");
    EXPECT_FLOAT_EQ(event->CurrencyAmount(), 25.0F);
    EXPECT_EQ(event->ProductId(), Text("gold_pile3"));

    Gameplay::Data::ItemData wood;
    wood.SetType("Wood");
    const auto other = factory.CreateGainResourceFromBoardTransaction(wood);
    // Wood has no currency code, so the empty text leaves the two spaces around it side by side.
    EXPECT_EQ(other->UserAction(), "Collect  From Board");
    EXPECT_EQ(other->CurrencyType(), "");
}

TEST(TransactionEventFactoryTest, BubbleActionsByReason) {
    EXPECT_EQ(TransactionEventFactory::BubbleUserAction(Board::BubbleReason::Merge), "Bubble");
    EXPECT_EQ(TransactionEventFactory::BubbleUserAction(Board::BubbleReason::CreatorRandomBubble),
              "Bubble_Creator");
    // A number cast to the enum must get the same fallback text as Undefined, not an empty or
    // failing result.
    EXPECT_EQ(TransactionEventFactory::BubbleUserAction(static_cast<Board::BubbleReason>(7)),
              "Bubble_Undefined");
    EXPECT_EQ(TransactionEventFactory::BubbleUserAction(Board::BubbleReason::Undefined), "Bubble_Undefined");
}

TEST(TransactionEventFactoryTest, TaskResourceRewardsTakeBothVocabularies) {
    const TransactionEventFactory factory;
    struct Case {
        const char* id;
        const char* name;
        const char* currency;
    };
    // Each currency is reached by a word such as "money" and by its code such as "SC"; ids
    // starting with RES_ or CUR_ both count as CM.
    const Case cases[] = {
        {"experience", "earn_xp", "XP"}, {"money", "earn_sc", "SC"},      {"SC", "earn_sc", "SC"},
        {"gems", "earn_hc", "HC"},       {"HC", "earn_hc", "HC"},         {"energy", "earn_en", "EN"},
        {"EN", "earn_en", "EN"},         {"RES_Shells", "earn_cm", "CM"}, {"CUR_Hammer", "earn_cm", "CM"}};
    for (const auto& c : cases) {
        // A fresh recorder for each row keeps a message from one id from failing the rows after
        // it.
        Logged log;
        const auto event = factory.CreateResourceGainedFromCompletingTaskTransaction("T1", c.id, 3);
        EXPECT_EQ(event->EventName(), c.name) << c.id;
        EXPECT_EQ(event->CurrencyType(), c.currency) << c.id;
        EXPECT_TRUE(log.Messages().empty()) << c.id;
    }

    Logged log;
    const auto unknown = factory.CreateResourceGainedFromCompletingTaskTransaction("T1", "wood", 3);
    // An unknown id still yields an event: the prefix "earn_" is followed by an empty currency
    // code, and the failure shows in the log alone.
    EXPECT_EQ(unknown->EventName(), "earn_");
    EXPECT_EQ(unknown->CurrencyType(), "");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Failed to get resource type with id: 'wood'"});
}

TEST(TransactionEventFactoryTest, RowsWithoutAProductLeaveItNone) {
    const TransactionEventFactory factory;
    const auto vip = factory.CreateGainEnergyFromVIPPassPurchase(20);
    EXPECT_EQ(vip->EventName(), "earn_en");
    EXPECT_FALSE(vip->ProductId().HasValue());
    EXPECT_FALSE(vip->PaymentDetails().HasValue());
    const auto collect = factory.CreateExperienceGainedFromCollectingTransaction("xp_star", 4);
    EXPECT_FALSE(collect->ProductDetails().HasValue());
    const auto material = factory.CreateCreatorMaterialGainedTransaction("CUR_Hammer", 2, "task", Text());
    // Passing no product here still gives details that are present, with an empty name and
    // quantity 0, unlike the collecting row above, which has none.
    EXPECT_EQ(material->ProductDetails(), Tarnwick::Common::Option<TransactionProductDetails>(
                                              TransactionProductDetails{std::string(""), 0}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Transaction
