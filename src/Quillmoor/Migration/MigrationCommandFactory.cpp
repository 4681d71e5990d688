/*
 * Assembles the twelve migration steps into one shared list of argument-free commands, which the
 * controller runs by position. Most entries are executors that tie an input provider, a rule and
 * an output handler together, with the type arguments of Step choosing the three parts. The last
 * two entries are commands in their own right and go into the list without an executor. The first
 * does nothing, so the real work begins at position 1.
 */
#include "Quillmoor/Migration/MigrationCommandFactory.h"

#include "Quillmoor/Migration/MigrationExecutor.h"
#include "Quillmoor/Migration/PrefsStringDataProvider.h"
#include "Quillmoor/Migration/PrefsStringDataSaver.h"
#include "Quillmoor/Migration/Scripts/BackpackReset.h"
#include "Quillmoor/Migration/Scripts/MigrateDateTimeCultureInfo.h"
#include "Quillmoor/Migration/Scripts/MigrateEggsToCoins.h"
#include "Quillmoor/Migration/Scripts/MigrateItemDataIdentifiers.h"
#include "Quillmoor/Migration/Scripts/MigrateRemoveExcessBackpacks_0_16_0.h"
#include "Quillmoor/Migration/Scripts/MigrateRemoveExtraBackpacksAndReplaceWithDuplicators.h"
#include "Quillmoor/Migration/Scripts/MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicators.h"
#include "Quillmoor/Migration/Scripts/MigrateTaskDataIdentifiers.h"
#include "Quillmoor/Migration/Scripts/MigrateTaskStateModel.h"
#include "Quillmoor/Migration/Scripts/MigrateTeleportItems.h"
#include "Quillmoor/Migration/Scripts/ResetSurveyModel.h"

namespace Tarnwick::Quillmoor::Migration {

namespace {

// Builds one entry from types alone, so provider, rule and handler must all be
// default-constructible. The executor takes the parts through their interfaces, so a provider that
// does not yield TInput or a handler that does not accept TOutput fails to compile.
template <class TInput, class TOutput, class TProvider, class TRule, class THandler>
std::shared_ptr<IMigrationCommand<>> Step() {
    return std::make_shared<MigrationExecutor<TInput, TOutput>>(
        std::make_shared<TProvider>(), std::make_shared<TRule>(), std::make_shared<THandler>());
}

}  // namespace

// Installs store a position in this list, with EmptyMigration at 0 and BackpackReset at 11. An
// install that has finished holds 12, so a thirteenth entry appended at 12 is the only one it runs
// at its next start. Placed at 5 instead, the new entry would be skipped by that install, while
// BackpackReset, pushed to 12, would run a second time.
std::shared_ptr<MigrationCommandList> MigrationCommandFactory::Create() const {
    using namespace Scripts;
    // One object fills all three roles of the first step, since it implements the provider, rule
    // and handler interfaces; the executor shares ownership of it through each.
    auto empty = std::make_shared<EmptyMigration>();
    // The list type is spelled out because make_shared cannot deduce a bare braced list. The
    // "savedgame" entry is made by hand, as its provider and saver take a key that Step has no way
    // to pass; both name the same key, so the rule's result replaces the text it was given.
    return std::make_shared<MigrationCommandList>(MigrationCommandList{
        std::make_shared<MigrationExecutor<std::shared_ptr<void>, std::shared_ptr<void>>>(empty, empty,
                                                                                          empty),
        std::make_shared<MigrationExecutor<std::string, std::string>>(
            std::make_shared<PrefsStringDataProvider>("savedgame"),
            std::make_shared<MigrateRemoveExcessBackpacks_0_16_0>(),
            std::make_shared<PrefsStringDataSaver>("savedgame", true)),
        Step<MigrateDateTimeCultureInfoInput, MigrateDateTimeCultureInfoOutput,
             MigrateDateTimeCultureInfoInputProvider, MigrateDateTimeCultureInfo,
             MigrateDateTimeCultureInfoOutputHandler>(),
        Step<MigrateItemDataIdentifiersInputData, MigrateItemDataIdentifiersOutputData,
             MigrateItemDataIdentifiersInputProvider, MigrateItemDataIdentifiers,
             MigrateItemDataIdentifiersOutputHandler>(),
        Step<MigrateTaskDataIdentifiersInputData, MigrateTaskDataIdentifiersOutputData,
             MigrateTaskDataIdentifiersInputProvider, MigrateTaskDataIdentifiers,
             MigrateTaskDataIdentifiersOutputHandler>(),
        Step<MigrateTaskStateModelInputData, MigrateTaskStateModelOutputData,
             MigrateTaskStateModelInputProvider, MigrateTaskStateModel, MigrateTaskStateModelOutputHandler>(),
        Step<MigrateTeleportItemsToBoardInputData, MigrateTeleportItemsToBoardOutputData,
             MigrateTeleportItemsInputProvider, MigrateTeleportItems, MigrateTeleportItemsOutputHandler>(),
        Step<MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput,
             MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput,
             MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInputDataProvider,
             MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicators,
             MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutputHandler>(),
        Step<MigrateEggsToCoinsInputData, MigrateEggsToCoinsOutputData, MigrateEggsToCoinsInputDataProvider,
             MigrateEggsToCoins, MigrateEggsToCoinsOutputHandler>(),
        Step<MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput,
             MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput,
             MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInputDataProvider,
             MigrateRemoveExtraBackpacksAndReplaceWithDuplicators,
             MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutputHandler>(),
        std::make_shared<ResetSurveyModel>(),
        std::make_shared<BackpackReset>(),
    });
}

}  // namespace Tarnwick::Quillmoor::Migration
