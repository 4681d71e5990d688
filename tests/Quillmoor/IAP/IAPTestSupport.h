/*
 * Runs a store purchase through a local store, an in-process game server and the IAP installer's
 * bindings, with fakes in place of the parts that grant and report. The world's constructor fills
 * the shop, hands the recorders one shared timeline and opens the server with a logged-in session.
 * Start then builds the container, takes the controller out of it and rebuilds the shop around it.
 * `iap` is null until Start has run, so a test prepares its fakes first, calls Start and then
 * buys. As the recorders append to the same list, a test can check the order of steps across them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPInstaller.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/FakeDynamicBundles.h"
#include "Support/FakeOnlinePlayModel.h"
#include "Support/FrameHost.h"
#include "Support/RecordingAnalytics.h"
#include "Support/ServerFixture.h"
#include "server/GameServerCore.h"
#include "server/ManualServerClock.h"

namespace Tarnwick::Quillmoor::IAP::Testing {

namespace GameServer = Platform::Services::GameServer;
namespace Store = Platform::Services::Store;
using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

// One line per step of a purchase, from every fake, in the order they happened.
using Timeline = std::shared_ptr<std::vector<std::string>>;

using FakeOnlinePlay = Tarnwick::Quillmoor::Testing::FakeOnlinePlayModel;

// The purchases' nominal values reported, in order.
inline std::vector<float> NominalValues(const Quillmoor::Testing::RecordingAnalytics& analytics) {
    std::vector<float> values;
    for (const auto& event : analytics.EventsOf<IIAPSuccessAnalyticsEvent>()) {
        values.push_back(event->PurchaseNominalValueUSD());
    }
    return values;
}

// Keeps the confirmed events for inspection and notes each on the timeline. The timeline pointer
// starts out null, so the owner has to assign it before the first confirmation.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        // Written before the move below, which leaves `transactionEvent` null.
        timeline->push_back(transactionEvent->EventName() + " " + transactionEvent->CurrencyType());
        events.push_back(std::move(transactionEvent));
    }
    Timeline timeline;
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> events;
};

// Records what a grant would apply; `fail` makes the next application fail.
class RecordingRewards final : public PlayerResources::Rewards::IApplyPlayerRewardCommand {
public:
    // A coroutine: the throw below goes into the returned task, not straight to the caller. The
    // rewards and the reason are taken by value, so they live in the coroutine frame for as long
    // as the task needs them.
    Platform::Async::Task<> Execute(Rewards rewards, std::string reason,
                                    Platform::Async::CancellationToken) override {
        if (fail) {
            // Cleared before the throw, so one application fails and a retry goes through. The
            // failed one leaves no timeline line and no entry in `applied`.
            fail = false;
            throw std::runtime_error("the rewards could not be applied");
        }
        timeline->push_back("rewards " + reason);
        applied.push_back(std::move(rewards));
        // The grant is already recorded when this wait begins, so its timeline line can appear
        // before the awaiting code has resumed.
        co_await Platform::Async::NextFrame();
    }
    Timeline timeline;
    std::vector<Rewards> applied;
    bool fail = false;
};

using Tarnwick::Quillmoor::Testing::FakeDynamicBundles;

// The store road end to end: a local store, the game server in this process, the shop's queries over a
// live shop the test fills, and the IAP installer's real bindings; what is granted and reported is
// recorded.
class IAPWorld {
public:
    // The server settings and the local store both take this one constant, so the two sides cannot
    // drift apart.
    static constexpr const char* ReceiptKey = "iap-test-receipt-key";

    IAPWorld() {
        shop.rows = {GemsRow("Gems50", 50, 0.99F), GemsRow("Gems300", 300, 4.99F)};
        shop.Build();
        // Both recorders share one vector through the pointer; separate lists would lose the order
        // between a reward and a transaction.
        transactions->timeline = rewards->timeline = timeline;
        // The callback holds its own copy of the timeline pointer rather than `this`. Analytics
        // events of other types add no line.
        analytics->onEvent =
            [timeline = timeline](const Quillmoor::Testing::RecordingAnalytics::RecordedEvent& raised) {
                if (raised.type == std::type_index(typeid(IIAPSuccessAnalyticsEvent))) {
                    timeline->push_back("iap_internal");
                }
            };
        // Each modification of the save notes how many store transactions are pending at that
        // moment, for example "save 1 pending". This shows whether the save was changed before or
        // after the store let go of a transaction.
        shop.saves->onModify = [this] {
            timeline->push_back("save " + std::to_string(localStore->PendingTransactions().size()) +
                                " pending");
        };
        StartServer();
    }

    // Lets go of the container while the other members are still alive. Left to reverse
    // declaration order, `iap` would be released before it.
    ~IAPWorld() { container.reset(); }

    // Starts from the shared test row and sets what a gem purchase needs here: the IAP flag, the
    // gem count and the reference price, for example 50 gems at 0.99.
    static Shop::ShopData GemsRow(const std::string& id, int32_t gems, float referencePrice) {
        Shop::ShopData row = Shop::Testing::Row(id, "Gems");
        row.SetIsIAP(true);
        row.SetIncludesGems(gems);
        row.SetReferencePrice(referencePrice);
        return row;
    }

    // Opens a core, connects a new client to it and logs in the test device. A second call
    // replaces core, client and session but keeps the data folder, clock and keys, so it acts as a
    // restart over the same data. A failed open returns early from here, before any of the three
    // is replaced; the assertion macro also requires the void return type.
    void StartServer() {
        ::Quillmoor::Server::ServerSettings settings;
        settings.DataDirectory = serverData.Path();
        settings.ContentDirectory = Platform::Testing::ServerProcess::SourceContentDirectory();
        // The client options below repeat this text as a separate literal, so the two have to
        // change together.
        settings.ServerKey = "IAPTestKey12";
        settings.StoreReceiptKey = ReceiptKey;
        settings.Clock = serverClock;
        auto opened = ::Quillmoor::Server::GameServerCore::Open(std::move(settings));
        ASSERT_TRUE(opened) << opened.Error();
        core = opened.Value();
        GameServer::ClientOptions options;
        options.ServerKey = "IAPTestKey12";
        client = std::make_shared<GameServer::Client>(options,
                                                      std::make_shared<GameServer::InProcessTransport>(core));
        // The new client and session go into the same fake object that Start binds, so the binding
        // still holds after the server is started again.
        online->client = std::shared_ptr<GameServer::IClient>(client);
        online->session = Login("device-iap-00001");
    }

    // Pumps frames until the authentication task completes, so the caller gets a finished session
    // and needs no waiting of its own.
    std::shared_ptr<GameServer::ISession> Login(const std::string& deviceId) {
        return host.PumpUntilComplete(client->AuthenticateDeviceAsync(deviceId));
    }

    // Builds the game context's store road and starts the store's initialisation.
    void Start() {
        // Calling Start again makes a new container over the same store, saves and fakes, so
        // whatever they hold carries over into it.
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<Store::IStore>().FromInstance(std::static_pointer_cast<Store::IStore>(localStore));
        container->Bind<GameSave::IGameSaveController>().FromInstance(
            std::static_pointer_cast<GameSave::IGameSaveController>(shop.saves));
        container->Bind<OnlinePlay::IOnlinePlayModel>().FromInstance(
            std::static_pointer_cast<OnlinePlay::IOnlinePlayModel>(online));
        container->Bind<Analytics::IAnalyticsController>().FromInstance(
            std::static_pointer_cast<Analytics::IAnalyticsController>(analytics));
        container->Bind<Transaction::ITransactionController>().FromInstance(
            std::static_pointer_cast<Transaction::ITransactionController>(transactions));
        container->Bind<PlayerResources::Rewards::IApplyPlayerRewardCommand>().FromInstance(
            std::static_pointer_cast<PlayerResources::Rewards::IApplyPlayerRewardCommand>(rewards));
        container->Bind<DynamicBundles::IDynamicBundleController>().FromInstance(
            std::static_pointer_cast<DynamicBundles::IDynamicBundleController>(dynamicBundles));
        // The lambda reads `shop.config` when it runs, not when it is bound.
        container->Bind<Shop::IShopConfig>()
            .FromMethod([this] { return std::shared_ptr<Shop::IShopConfig>(shop.config); })
            .AsSingle();
        container->Bind<Shop::ShopAggregate>().FromMethod([this] { return shop.shop; }).AsSingle();
        // The lookups are gathered when this factory runs, so they hold what the shop's members
        // are at that point, not at binding time.
        container->Bind<Transaction::ITransactionEventFactory>()
            .FromMethod([this] {
                return std::make_shared<Transaction::TransactionEventFactory>(
                    Transaction::TransactionEventFactory::Lookups{shop.itemSettings, shop.items, shop.shop,
                                                                  shop.products, nullptr, nullptr,
                                                                  dynamicBundles});
            })
            .AsSingle();
        // Adds the real bindings beside the fakes above. They all have to be in place before
        // ResolveRoots begins to create objects.
        container->Install<IAPInstaller>();
        container->ResolveRoots();
        iap = container->Resolve<IAPController>();
        // The constructor built the shop without a store. The controller and the product aggregate
        // come out of the container, so the shop can take them only now and has to be built a
        // second time.
        shop.store = iap;
        shop.products = container->Resolve<IAPProductAggregate>();
        shop.Build();
    }

    // Runs frames, letting the server answer, until `done` holds (the test fails after `maxFrames`).
    void RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        host.PumpUntilComplete(Platform::Async::WaitUntil(done), maxFrames);
    }
    // Runs frames with the server answering in between, for `frames` frames.
    void Run(int frames) {
        int left = frames;
        // The predicate counts its own checks: with 3 frames it answers false, false, true. The 10
        // spare frames let the counter end the wait before the limit does.
        host.PumpUntilComplete(Platform::Async::WaitUntil([&left] { return --left <= 0; }), frames + 10);
    }

    // A live "Gems" section whose store units sell these products.
    std::vector<std::shared_ptr<Shop::ShopDataVariables>> SellGems(
        std::vector<std::pair<std::string, std::string>> unitsAndProducts) {
        // The section gets these same unit objects, in the order of the argument, so a test can
        // change or inspect a unit after it is on sale. Each pair is the unit's name followed by
        // its product id, such as "Gems50".
        std::vector<std::shared_ptr<Shop::ShopDataVariables>> units;
        for (const auto& [name, product] : unitsAndProducts) {
            auto unit = Shop::Testing::Unit(name, "RC", 0);
            unit->productId = product;
            unit->IsInfinite = true;
            units.push_back(unit);
        }
        shop.AddSection("Gems", units);
        return units;
    }

    // Sets up how a coming purchase will end, so call it before that purchase. A word the parser
    // rejects fails the test with the parser's message and queues nothing.
    void Queue(const char* word, std::optional<std::string_view> reason = std::nullopt) {
        std::string error;
        const auto outcome = Store::LocalStore::PurchaseOutcome::Parse(word, reason, error);
        ASSERT_TRUE(outcome) << error;
        localStore->QueuePurchaseOutcome(*outcome);
    }

    // Returns a copy of the granted transactions in the save. A save without a shop part gives an
    // empty list, so this can be called before the first purchase.
    [[nodiscard]] std::vector<std::string> Granted() const {
        const auto save = shop.saves->save->ShopSave().GetOrElse(nullptr);
        return save ? save->GrantedTransactions() : std::vector<std::string>();
    }

    // Members are destroyed in reverse order, so the host outlives everything below it, and the
    // data folder outlives the server core that uses it. Keep both at the top.
    Platform::Testing::FrameHost host;
    Platform::Testing::TempFolder serverData;
    std::shared_ptr<::Quillmoor::Server::ManualServerClock> serverClock =
        std::make_shared<::Quillmoor::Server::ManualServerClock>(1'750'000'000);
    std::shared_ptr<::Quillmoor::Server::GameServerCore> core;
    std::shared_ptr<GameServer::Client> client;
    Shop::Testing::ShopWorld shop;
    Timeline timeline = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Store::LocalStore> localStore =
        std::make_shared<Store::LocalStore>(Store::LocalStore::Options{ReceiptKey, {}});
    std::shared_ptr<FakeOnlinePlay> online = std::make_shared<FakeOnlinePlay>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<FakeDynamicBundles> dynamicBundles = std::make_shared<FakeDynamicBundles>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<IAPController> iap;
};

}  // namespace Tarnwick::Quillmoor::IAP::Testing
