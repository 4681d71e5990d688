#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Notes a store transaction as granted, so a purchase the store hands over again is never granted twice.
class RecordGrantedTransactionCommand final : public ShopSaveCommandBase {
public:
    explicit RecordGrantedTransactionCommand(std::string transactionId);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    std::string transactionId_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
