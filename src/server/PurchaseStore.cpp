/*
 * Looks a store transaction up by its id and decides whether the claim is new, repeated or
 * refused. The database row is the one record of ownership, and the clock is read just for a new
 * claim.
 */
#include "server/PurchaseStore.h"

#include "server/Database.h"
#include "server/IServerClock.h"

namespace Quillmoor::Server {

ApiResult<ValidatedPurchase> PurchaseStore::Claim(const std::string& userId, const CheckedReceipt& receipt,
                                                  bool persist) {
    ValidatedPurchase purchase;
    purchase.UserId = userId;
    purchase.ProductId = receipt.ProductId;
    purchase.TransactionId = receipt.TransactionId;
    // The receipt counts milliseconds and the result whole seconds: 1999 becomes 1.
    purchase.PurchaseTime = receipt.PurchaseTimeMs / 1000;
    auto stored = db_.Prepare(
        "SELECT user_id, product_id, purchase_time, create_time FROM purchases WHERE transaction_id = ?1");
    stored.Bind(1, receipt.TransactionId);
    if (stored.Step()) {
        if (stored.Text(0) != userId) {
            return Errors::InvalidArgument("The purchase belongs to another player.");
        }
        // On a repeat the stored row wins over the receipt for product and time, so the player
        // gets the same answer as at the first claim. UpdateTime has no column of its own and
        // repeats the creation time.
        purchase.ProductId = stored.Text(1);
        purchase.PurchaseTime = stored.Int(2) / 1000;
        purchase.CreateTime = purchase.UpdateTime = stored.Int(3);
        purchase.SeenBefore = true;
        return purchase;
    }
    const int64_t now = clock_.NowUnixSeconds();
    purchase.CreateTime = purchase.UpdateTime = now;
    // Without persist the claim is answered as new but leaves no row, so a later claim of the same
    // transaction is not seen before because of it.
    if (persist) {
        db_.Prepare(
               "INSERT INTO purchases (transaction_id, user_id, product_id, purchase_time, create_time) "
               "VALUES "
               "(?1, ?2, ?3, ?4, ?5)")
            .Bind(1, receipt.TransactionId)
            .Bind(2, userId)
            .Bind(3, receipt.ProductId)
            .Bind(4, receipt.PurchaseTimeMs)
            .Bind(5, now)
            .Run();
    }
    return purchase;
}

}  // namespace Quillmoor::Server
