/*
 * Sells the store's products and sees each completed purchase through to a saved grant.
 * IAPController forwards to a shared Impl, which listens to the store. A purchase starts in
 * Purchase and comes back through ProcessPurchase; Settle then verifies the receipt, waits for the
 * grant, records it in the save and confirms it to the store, in that order. The succeeded, failed
 * and deferred events carry the outcome both to outside listeners and to the waiting Purchase
 * call. No mutex guards the flags and lists, so calls and callbacks are expected on one thread.
 */
#include "Quillmoor/IAP/IAPController.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/Store/IExtensionProvider.h"
#include "Platform/Services/Store/IStore.h"
#include "Platform/Services/Store/IStoreController.h"
#include "Platform/Services/Store/IStoreListener.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Platform/Services/Store/ProductCatalog.h"
#include "Quillmoor/GameSave/Commands/Shop/RecordGrantedTransactionCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/IAP/IIAPAnalyticsController.h"
#include "Quillmoor/IAP/IIAPSucceedController.h"
#include "Quillmoor/IAP/OnDeferredIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseFailedSignal.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/ShopConfigExtensions.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::IAP {
namespace {

namespace Store = Platform::Services::Store;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Passes the pointer through, or throws naming what is absent, so a missing binding shows at
// construction and not at the first purchase.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("IAPController needs ") + what);
    }
    return value;
}

// How the server answered a receipt.
enum class Verdict { Valid, Refused, Unreachable };

}  // namespace

// Held by shared_ptr apart from IAPController, so that a coroutine such as Settle can keep it past
// the controller's end. The lambdas given to the store's extensions hold it weakly.
class IAPController::Impl final : public Store::IStoreListener, public std::enable_shared_from_this<Impl> {
public:
    // A null store falls back to the shared LocalStore, and onlinePlay may be null, which leaves
    // receipts unverified; the other shared pointers are required. The two Lazy values are
    // resolved only when a settlement needs them.
    Impl(std::shared_ptr<Platform::Di::SignalBus> signalBus,
         std::shared_ptr<IIAPAnalyticsController> analytics, std::shared_ptr<Shop::IShopConfig> shopConfig,
         std::shared_ptr<Store::IStore> store, std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlay,
         std::shared_ptr<GameSave::IGameSaveController> saves,
         Platform::Di::Lazy<IIAPSucceedController> grants,
         Platform::Di::Lazy<IAPProductContentResolver> contents)
        : signalBus_(Required(std::move(signalBus), "the signal bus")),
          analytics_(Required(std::move(analytics), "the purchase analytics")),
          shopConfig_(Required(std::move(shopConfig), "the unit definitions")),
          store_(store ? std::move(store) : Store::LocalStore::Shared()),
          onlinePlay_(std::move(onlinePlay)),
          saves_(Required(std::move(saves), "the save")),
          grants_(std::move(grants)),
          contents_(std::move(contents)) {}

    // Separate from the constructor because shared_from_this and weak_from_this work only once a
    // shared_ptr owns the object.
    void Start() {
        std::string error;
        auto catalog = Store::ProductCatalog::LoadDefault(error);
        if (!catalog) {
            // The store then reports that it has no products; that is the one error of this start.
            Platform::Engine::Debug::LogWarning("The store's product catalogue could not be read: " + error);
        }
        // Both listeners are set before Initialize, so a deferral or a lost service reported
        // during it is heard.
        auto& deferral = store_->Extensions()->Deferral();
        const std::weak_ptr<Impl> weak = weak_from_this();
        deferral.SetDeferredPurchaseListener([weak](const Store::Product* product) {
            if (const auto self = weak.lock()) {
                self->OnDeferred(product);
            }
        });
        deferral.SetServiceDisconnectedAtInitializeListener([weak] {
            if (const auto self = weak.lock()) {
                self->OnServiceDisconnected();
            }
        });
        store_->Initialize(shared_from_this(), catalog.value_or(Store::ProductCatalog()));
    }

    // A settlement still waiting for its grant stops at its next check of this token, before it
    // records or confirms anything.
    void Shutdown() { lifetime_.Cancel(); }

    // The store's answers.

    void OnInitialized(std::shared_ptr<Store::IStoreController> controller,
                       std::shared_ptr<Store::IExtensionProvider> extensions) override {
        // From here on Purchase, GetProductById and Confirm have a controller to work with; until
        // then they refuse, find nothing and do nothing.
        controller_ = std::move(controller);
        extensions_ = std::move(extensions);
        const std::weak_ptr<Impl> weak = weak_from_this();
        // Set again on the provider handed over here, which need not be the one Start used.
        extensions_->Deferral().SetDeferredPurchaseListener([weak](const Store::Product* product) {
            if (const auto self = weak.lock()) {
                self->OnDeferred(product);
            }
        });
        // The callback only logs, so the flags below do not depend on the restoration succeeding.
        extensions_->Restore().RestoreTransactions([](bool restored) {
            if (restored) {
                Platform::Engine::Debug::Log("Product was restored");
            } else {
                Platform::Engine::Debug::LogError("Restoring transactions failed!");
            }
        });
        isServiceDisconnected_ = false;
        isInitialized_ = true;
        areProductsRetrieved_ = true;
        // Fired after the flags are set, so a listener that queries them sees the finished state.
        shopUpdated_.Invoke();
    }

    // isInitialized_ means that the store has answered, not that it can sell: it becomes true here
    // too, or GetProductsAsync would wait on.
    void OnInitializeFailed(Store::InitializationFailureReason reason) override {
        isServiceDisconnected_ = false;
        isInitialized_ = true;
        areProductsRetrieved_ = false;
        TWDebug::LogException(std::runtime_error("IAP Initialization failed with reason " +
                                                 std::string(Store::ToString(reason))));
    }

    // Counts as an answer as well, with isServiceDisconnected_ telling it from a failed
    // initialisation. A later OnInitialized or OnInitializeFailed clears that flag.
    void OnServiceDisconnected() {
        isServiceDisconnected_ = true;
        isInitialized_ = true;
        areProductsRetrieved_ = false;
    }

    void OnDeferred(const Store::Product* product) {
        if (!product) {
            Platform::Engine::Debug::LogError("Deferred purchase was called with null item!");
            return;
        }
        // Stored before the event, so a listener already finds the id in PendingDeferredPurchases.
        // It stays there until Settle completes the purchase.
        pendingDeferredPurchases_.push_back(product->definition.id);
        deferred_.Invoke(*product);
    }

    // Answers Pending in each case: the store must not close the purchase before Settle has the
    // grant in the save and calls Confirm.
    Store::PurchaseProcessingResult ProcessPurchase(const Store::PurchaseEventArgs& args) override {
        const StoreProduct& product = args.purchasedProduct;
        // A purchase the store hands over again while its check runs is the same purchase.
        if (inFlight_.insert(product.transactionID).second) {
            // Nobody awaits this task, so Settle is given a shared_ptr that keeps the object alive
            // until it ends.
            Platform::Async::Forget(Settle(shared_from_this(), product));
        }
        return Store::PurchaseProcessingResult::Pending;
    }

    // Settle also calls this for a receipt the server refuses. Its other failures invoke failed_
    // alone, without the signal.
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override {
        signalBus_->TryFire(OnIAPPurchaseFailedSignal(product, reason));
        Platform::Engine::Debug::LogError("Purchase " + product.definition.id + " failed with reason " +
                                          std::string(Store::ToString(reason)));
        failed_.Invoke(product, reason);
    }

    // Queries and purchases.

    [[nodiscard]] Tarnwick::Common::Option<StoreProduct> GetProductById(std::string_view productId) const {
        // Before the store has initialised there is nothing to search; an id the store does not
        // list gives an empty option too.
        if (!controller_) {
            return {};
        }
        const Store::Product* product = controller_->products().WithID(productId);
        return product ? Tarnwick::Common::Option<StoreProduct>(*product)
                       : Tarnwick::Common::Option<StoreProduct>();
    }

    // Static, with the Impl passed as a shared_ptr parameter: the coroutine keeps it, so the
    // object outlives the wait even if the controller goes.
    static Task<std::vector<StoreProduct>> Products(std::shared_ptr<Impl> self, CancellationToken ct) {
        // Named: GCC mishandles a lambda made inside a co_await expression.
        const std::function<bool()> answered = [self] { return self->isInitialized_; };
        co_await Platform::Async::WaitUntil(answered, ct);
        // The store has answered but gave no controller, after a failure or a lost service; the
        // caller gets an empty list and no error.
        if (!self->controller_) {
            co_return std::vector<StoreProduct>();
        }
        co_return self->controller_->products().all();
    }

    // Returns a task that the first matching event or the time-out completes. The result marks a
    // failure and a deferral separately, and a success is neither.
    Task<PurchaseResult> Purchase(const Shop::ShopDataVariables& unit) {
        const std::string productId = unit.productId.GetOrElse(std::string());
        // The error travels inside the task, so the caller meets it when awaiting and not at the
        // call.
        if (!controller_) {
            return Task<PurchaseResult>::FromException(
                std::make_exception_ptr(Tarnwick::Common::InvalidOperationException(
                    "The store is not ready: the purchase of " + productId + " cannot start")));
        }
        // One answer ends the purchase: its three listeners go, and so does the time-out.
        struct Waiting {
            Platform::Async::TaskCompletionSource<PurchaseResult> result;
            std::vector<Platform::Subscription> listeners;
            Platform::Async::CancellationTokenSource timer;
            void Finish(PurchaseResult answer) {
                // True only for the first answer: a success that comes after the time-out, or the
                // reverse, changes nothing.
                if (result.TrySetResult(std::move(answer))) {
                    listeners.clear();
                    // Wakes TimeOut, which then returns without its warning.
                    timer.Cancel();
                }
            }
        };
        // The listeners keep the purchase alive until it is answered; Finish lets them go.
        auto waiting = std::make_shared<Waiting>();
        // Matched by product id, since no transaction id is known when a purchase begins; events
        // for other products pass by.
        const auto mine = [productId](const StoreProduct& product) {
            return product.definition.id == productId;
        };
        // This event comes at the end of Settle, so a success means that the grant is already in
        // the save, not merely that the player has paid.
        waiting->listeners.push_back(succeeded_.Subscribe([waiting, mine](const StoreProduct& product) {
            if (mine(product)) {
                waiting->Finish(PurchaseResult{product, false, Reason::Unknown, false});
            }
        }));
        waiting->listeners.push_back(
            failed_.Subscribe([waiting, mine](const StoreProduct& product, Reason reason) {
                if (mine(product)) {
                    waiting->Finish(PurchaseResult{product, true, reason, false});
                }
            }));
        // A deferral ends the wait without a failure. If the purchase completes later, Settle
        // announces it through the signals and succeeded_.
        waiting->listeners.push_back(deferred_.Subscribe([waiting, mine](const StoreProduct& product) {
            if (mine(product)) {
                waiting->Finish(PurchaseResult{product, false, Reason::Unknown, true});
            }
        }));
        // The time-out needs a product for its answer; for an id the store does not list, one
        // carrying just that id is made.
        Platform::Async::Forget(TimeOut(waiting, GetProductById(productId).GetOrElseLazy([&] {
            StoreProduct unknown;
            unknown.definition.id = productId;
            return unknown;
        })));
        // Comes last: should the store answer within this call, the listeners are already in
        // place.
        controller_->InitiatePurchase(productId);
        return waiting->result.GetTask();
    }

    template <class W>
    static Task<> TimeOut(std::shared_ptr<W> waiting, StoreProduct product) {
        const CancellationToken token = waiting->timer.Token();
        const std::weak_ptr<W> weak = waiting;
        // Without this reset the coroutine's own parameter would hold the purchase for the whole
        // delay; the weak pointer lets an answered one go.
        waiting.reset();
        const Platform::TimeSpan limit = Platform::TimeSpan::FromSeconds(PurchaseTimeoutSeconds);
        try {
            co_await Platform::Async::Delay(limit, token, Platform::Async::DelayType::Realtime);
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
        if (const auto w = weak.lock()) {
            Platform::Engine::Debug::LogWarning("The store did not answer the purchase of " +
                                                product.definition.id + " in time");
            // Only the waiting caller is told. failed_ stays silent, and a purchase that completes
            // late is still settled through ProcessPurchase.
            w->Finish(PurchaseResult{product, true, Reason::Unknown, false});
        }
    }

    // The road of one completed purchase: the server's check, the grant, the record, then the store's
    // confirmation. Anything short of a saved grant leaves the purchase pending with the store.
    static Task<> Settle(std::shared_ptr<Impl> self, StoreProduct product) {
        // Its destructor takes the transaction id out of the set on return and on exception alike,
        // so the purchase can be settled afresh when the store hands it over again.
        struct InFlight {
            std::shared_ptr<Impl> self;
            std::string id;
            ~InFlight() { self->inFlight_.erase(id); }
        } inFlight{self, product.transactionID};
        const CancellationToken ct = self->lifetime_.Token();

        const Verdict verdict = co_await self->Verify(product, ct);
        if (verdict == Verdict::Refused) {
            self->OnPurchaseFailed(product, Reason::SignatureInvalid);
            co_return;
        }
        // No verdict is not a refusal: the event ends a waiting Purchase, but no failure signal
        // goes out.
        if (verdict == Verdict::Unreachable) {
            Platform::Engine::Debug::LogWarning("Purchase " + product.definition.id +
                                                " could not be verified; it is retried at the next start.");
            self->failed_.Invoke(product, Reason::Unknown);
            co_return;
        }
        // The save already lists this transaction, so an earlier settlement granted it and only
        // the confirmation is due. Going on would grant the goods a second time.
        if (self->IsGranted(product.transactionID)) {
            self->Confirm(product);
            co_return;
        }
        // Removes one entry per completed purchase: from "coins", "gems", "coins", completing
        // "coins" leaves "gems", "coins".
        if (const auto deferred = std::find(self->pendingDeferredPurchases_.begin(),
                                            self->pendingDeferredPurchases_.end(), product.definition.id);
            deferred != self->pendingDeferredPurchases_.end()) {
            self->pendingDeferredPurchases_.erase(deferred);
            self->signalBus_->TryFire(OnDeferredIAPPurchaseCompletedSignal(product));
        }
        // The goods are not given here: the signal announces the purchase, and WaitForGrant then
        // reports whether this transaction was granted.
        self->signalBus_->TryFire(OnIAPPurchaseCompletedSignal(product));
        const std::shared_ptr<IIAPSucceedController> grants = self->grants_.Value();
        const bool granted = co_await grants->WaitForGrant(product.transactionID);
        // The controller may have gone during the wait; the purchase is then neither recorded nor
        // confirmed by this settlement.
        ct.ThrowIfCancellationRequested();
        if (!granted) {
            Platform::Engine::Debug::LogWarning(
                "Purchase " + product.definition.id +
                " was not granted; it stays with the store for the next start.");
            self->failed_.Invoke(product, Reason::Unknown);
            co_return;
        }
        GameSave::General::Commands::Shop::RecordGrantedTransactionCommand record(product.transactionID);
        // The record has to be saved before Confirm. If the program stops between the two, the
        // next hand-over finds the transaction through IsGranted and only confirms it; in the
        // other order, a confirmed purchase could be left without its record.
        if (!self->saves_->ModifySave(record, true)) {
            Platform::Engine::Debug::LogError(
                "Purchase " + product.definition.id +
                " was granted but not recorded; it is not confirmed to the store");
            self->failed_.Invoke(product, Reason::Unknown);
            co_return;
        }
        self->Confirm(product);
        // The value goes out first: the success resumes the shop's purchase, whose listeners may end us.
        self->analytics_->SendIAPSuccess(self->ReferencePriceOf(product));
        self->succeeded_.Invoke(product);
    }

    // Asks the server about the receipt. Without a client or a session the verdict is Unreachable
    // and not Refused, so being offline does not count against the purchase.
    Task<Verdict> Verify(StoreProduct product, CancellationToken ct) {
        const auto client = onlinePlay_ ? onlinePlay_->Client().GetOrElse(nullptr) : nullptr;
        const auto session = onlinePlay_ ? onlinePlay_->Session().GetOrElse(nullptr) : nullptr;
        if (!client || !session) {
            co_return Verdict::Unreachable;
        }
        try {
            auto validation = client->ValidatePurchaseGoogleAsync(*session, product.receipt, true, ct);
            const auto answer = co_await validation;
            // The receipt must prove this very purchase, not another one of the player's.
            const bool matches = std::any_of(answer.ValidatedPurchases.begin(),
                                             answer.ValidatedPurchases.end(), [&](const auto& validated) {
                                                 // Both ids must agree within one entry. An empty
                                                 // list gives Refused, since any_of finds nothing in
                                                 // it.
                                                 return validated.TransactionId == product.transactionID &&
                                                        validated.ProductId == product.definition.id;
                                             });
            co_return matches ? Verdict::Valid : Verdict::Refused;
        } catch (const Platform::Async::OperationCanceledException&) {
            // Caught ahead of the broader handlers and passed on, so that a shutdown is not taken
            // for an unreachable server.
            throw;
        } catch (const Platform::Services::GameServer::ApiResponseException& e) {
            // Only status 400 is read as a verdict on the receipt. A 401 or a 500, for example,
            // gives Unreachable, and the purchase can be tried again.
            co_return e.StatusCode() == 400 ? Verdict::Refused : Verdict::Unreachable;
        } catch (const std::exception&) {
            co_return Verdict::Unreachable;
        }
    }

    // A save or shop section that cannot be had counts as not granted, and the settlement goes on
    // to ask for the grant.
    [[nodiscard]] bool IsGranted(const std::string& transactionId) {
        const auto save = saves_->GetReadOnlySave();
        const auto shop = save ? save->ShopSave().GetOrElse(nullptr) : nullptr;
        if (!shop) {
            return false;
        }
        const auto& granted = shop->GrantedTransactions();
        return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
    }

    // Closes the purchase with the store. Both callers reach it only when the transaction is in
    // the save.
    void Confirm(const StoreProduct& product) {
        if (controller_) {
            controller_->ConfirmPendingPurchase(product);
        }
    }

    // The value comes from the shop's own definition of the unit, not from the store's product. It
    // is 0 when the product maps to no unit or the unit has no definition.
    [[nodiscard]] float ReferencePriceOf(const StoreProduct& product) {
        const auto unit = contents_.Value()->GetShopUnit(product);
        if (!unit) {
            return 0.0F;
        }
        return Shop::ShopConfigExtensions::GetShopData(*shopConfig_, *unit)
            .Match([](const Shop::ShopData& definition) { return definition.ReferencePrice(); },
                   [] { return 0.0F; });
    }

    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<IIAPAnalyticsController> analytics_;
    std::shared_ptr<Shop::IShopConfig> shopConfig_;
    std::shared_ptr<Store::IStore> store_;
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlay_;
    std::shared_ptr<GameSave::IGameSaveController> saves_;
    Platform::Di::Lazy<IIAPSucceedController> grants_;
    Platform::Di::Lazy<IAPProductContentResolver> contents_;
    // Null until OnInitialized; a failed start leaves it so.
    std::shared_ptr<Store::IStoreController> controller_;
    std::shared_ptr<Store::IExtensionProvider> extensions_;
    bool isInitialized_ = false;
    bool areProductsRetrieved_ = false;
    bool isServiceDisconnected_ = false;
    // Product ids, one for each deferral, so the same id can stand here twice.
    std::vector<std::string> pendingDeferredPurchases_;
    // Ids of the transactions whose Settle is still running.
    std::set<std::string> inFlight_;
    Platform::Event<const StoreProduct&> succeeded_;
    Platform::Event<const StoreProduct&, Reason> failed_;
    Platform::Event<const StoreProduct&> deferred_;
    Platform::Event<> shopUpdated_;
    Platform::Async::CancellationTokenSource lifetime_;
};

IAPController::IAPController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                             std::shared_ptr<IIAPAnalyticsController> analytics,
                             std::shared_ptr<Shop::IShopConfig> shopConfig,
                             std::shared_ptr<Platform::Services::Store::IStore> store,
                             std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlay,
                             std::shared_ptr<GameSave::IGameSaveController> saves,
                             Platform::Di::Lazy<IIAPSucceedController> grants,
                             Platform::Di::Lazy<IAPProductContentResolver> contents)
    : impl_(std::make_shared<Impl>(std::move(signalBus), std::move(analytics), std::move(shopConfig),
                                   std::move(store), std::move(onlinePlay), std::move(saves),
                                   std::move(grants), std::move(contents))) {
    impl_->Start();
}

// Only cancels: a running Settle or GetProductsAsync call shares the Impl and can keep it for a
// while after this object is gone.
IAPController::~IAPController() {
    impl_->Shutdown();
}

// True even after a failed start; AreProductsRetrieved tells whether there is something to sell.
bool IAPController::IsInitialized() const {
    return impl_->isInitialized_;
}

bool IAPController::AreProductsRetrieved() const {
    return impl_->areProductsRetrieved_;
}

bool IAPController::IsServiceDisconnected() const {
    return impl_->isServiceDisconnected_;
}

Tarnwick::Common::Option<StoreProduct> IAPController::GetProductById(std::string_view productId) const {
    return impl_->GetProductById(productId);
}

// Does not wait as GetProductsAsync does: an empty list can also mean that the store has not
// answered yet.
std::vector<StoreProduct> IAPController::Products() const {
    return impl_->controller_ ? impl_->controller_->products().all() : std::vector<StoreProduct>();
}

Platform::Async::Task<std::vector<StoreProduct>> IAPController::GetProductsAsync(
    Platform::Async::CancellationToken ct) {
    return Impl::Products(impl_, std::move(ct));
}

Platform::Async::Task<PurchaseResult> IAPController::MakePurchaseAsync(const Shop::ShopDataVariables& unit) {
    return impl_->Purchase(unit);
}

// Purchases that the store hands over without a MakePurchaseAsync call are announced here as well,
// once they are settled.
Platform::Event<const StoreProduct&>& IAPController::OnPurchaseSucceededEvent() {
    return impl_->succeeded_;
}

Platform::Event<const StoreProduct&, IAPController::Reason>& IAPController::OnPurchaseFailedEvent() {
    return impl_->failed_;
}

Platform::Event<const StoreProduct&>& IAPController::OnPurchaseDeferredEvent() {
    return impl_->deferred_;
}

Platform::Event<>& IAPController::OnShopUpdated() {
    return impl_->shopUpdated_;
}

// Raises the same event as a finished initialisation, for changes that come from outside the
// store.
void IAPController::ShopUpdated() {
    impl_->shopUpdated_.Invoke();
}

// A live view and not a copy: it changes as purchases are deferred and settled, so copy it before
// awaiting.
const std::vector<std::string>& IAPController::PendingDeferredPurchases() const {
    return impl_->pendingDeferredPurchases_;
}

}  // namespace Tarnwick::Quillmoor::IAP
