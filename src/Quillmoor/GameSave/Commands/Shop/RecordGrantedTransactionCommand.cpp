/*
 * Appends the transaction id to the save's granted list unless an equal id is already there.
 */
#include "Quillmoor/GameSave/Commands/Shop/RecordGrantedTransactionCommand.h"

#include <algorithm>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

RecordGrantedTransactionCommand::RecordGrantedTransactionCommand(std::string transactionId)
    : transactionId_(std::move(transactionId)) {}

void RecordGrantedTransactionCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    auto& granted = save.GrantedTransactions();
    // This search makes the command repeatable: a second run with the same id finds the first
    // entry and adds nothing.
    if (std::find(granted.begin(), granted.end(), transactionId_) == granted.end()) {
        granted.push_back(transactionId_);
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
