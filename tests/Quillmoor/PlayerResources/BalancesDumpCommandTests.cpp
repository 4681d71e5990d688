/*
 * Checks the JSON that BalancesDumpCommand makes from the stored balances, and that the command
 * can be found in the global registry only between Initialize and Dispose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/PlayerResources/BalancesDumpCommand.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "ResourceTestSupport.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {
namespace {

TEST(BalancesDumpCommandTest, DumpsTheCodesAndTheLiveMaximumWhileRegistered) {
    auto saves = std::make_shared<MemorySaveController>();
    auto provider = std::make_shared<PlayerResourceProvider>(saves);
    auto energy =
        std::make_shared<EnergyController>(provider, saves, std::make_shared<Testing::FakeTimeController>());
    saves->General().SetCoins(250);
    saves->General().SetGems(30);
    saves->General().SetEnergy(80);
    saves->General().SetMaxEnergy(100);
    Tests::BalancesOf(*saves).SetResources("RES_BingoBalls", 2);
    // The handle has to stay in scope: the increment counts only while it is held. It gives the
    // expected MaxEnergy of 100 + 5 = 105, where the save itself holds 100.
    const auto increment = energy->RegisterMaxEnergyIncrement(5);

    BalancesDumpCommand dump(provider, energy);
    // Experience was never set and is still listed, as 0. The comparison is on the whole text, so
    // the order of the keys matters too.
    EXPECT_EQ(dump.ToJson(),
              R"({"experience": 0, "EN": 80, "SC": 250, "HC": 30, "RES_BingoBalls": 2, "MaxEnergy": 105})");

    // ToJson was called above without this step, so only the lookup by name depends on
    // registration.
    dump.Initialize();
    EXPECT_NE(Platform::Automation::CommandRegistry::Global().Find(BalancesDumpCommand::CommandName),
              nullptr);
    dump.Dispose();
    EXPECT_EQ(Platform::Automation::CommandRegistry::Global().Find(BalancesDumpCommand::CommandName),
              nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
