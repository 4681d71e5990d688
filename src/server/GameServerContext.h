/*
 * Owns the database, the clock and the stores and rules that work with them, and wires them
 * together in its constructor. The stores are given the objects behind db and clock, so moving the
 * context, which moves just the pointers, leaves those objects where they are.
 */
#pragma once

#include <memory>

#include "server/AccountStore.h"
#include "server/Database.h"
#include "server/EnergyWaveStore.h"
#include "server/GameConfigStore.h"
#include "server/GiftStore.h"
#include "server/GiftingStore.h"
#include "server/IServerClock.h"
#include "server/PurchaseStore.h"
#include "server/SessionTokens.h"
#include "server/StorageStore.h"
#include "server/TeamStore.h"
#include "server/TownNameRules.h"

namespace Quillmoor::Server {

// Everything a request or a remote procedure of the game server works with.
struct GameServerContext {
    GameServerContext(std::unique_ptr<Database> database, std::shared_ptr<const IServerClock> serverClock,
                      SessionTokens sessionTokens, TownNameRules townNameRules, StorageLimits storageLimits,
                      int maxTeamMembers, EnergyWaveTimes energyWaveTimes)
        : db(std::move(database)),
          clock(std::move(serverClock)),
          tokens(std::move(sessionTokens)),
          townNames(std::move(townNameRules)),
          accounts(*db, *clock),
          storage(*db, *clock, storageLimits),
          configs(*db, *clock),
          gifts(*db),
          purchases(*db, *clock),
          teams(*db, *clock, maxTeamMembers),
          gifting(*db, *clock),
          energyWaves(*db, *clock, maxTeamMembers, energyWaveTimes) {}

    // Declared before the stores: members are built in this order, so *db and *clock exist when
    // the stores take them, and destroyed in reverse, so the stores go first.
    std::unique_ptr<Database> db;
    std::shared_ptr<const IServerClock> clock;
    SessionTokens tokens;
    TownNameRules townNames;
    AccountStore accounts;
    StorageStore storage;
    GameConfigStore configs;
    GiftStore gifts;
    PurchaseStore purchases;
    TeamStore teams;
    GiftingStore gifting;
    EnergyWaveStore energyWaves;
};

}  // namespace Quillmoor::Server
