/*
 * Registers a named automation command that looks up a sprite catalog in the container by id and
 * returns it as JSON. The registration lasts from Initialize to Dispose, and the catalog is
 * resolved anew at each dump.
 */
#include "Quillmoor/UI/Common/SpriteCatalogDumpCommand.h"

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::UI {

SpriteCatalogDumpCommand::SpriteCatalogDumpCommand(Platform::Di::Container& container)
    : container_(container) {}

SpriteCatalogDumpCommand::~SpriteCatalogDumpCommand() {
    // The registered callback holds this, so it must be gone before the object is. Dispose may
    // already have run by then and has to tolerate a second call.
    Dispose();
}

void SpriteCatalogDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        CommandName, "ID", [this](const std::string& id) { return Dump(id); });
}

void SpriteCatalogDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string SpriteCatalogDumpCommand::Dump(const std::string& id) const {
    const auto catalog = container_.TryResolveId<SpriteCatalog>(id);
    if (!catalog) {
        throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) + ": no sprite catalog '" +
                                                         id + "'");
    }
    return catalog->ToJson();
}

}  // namespace Tarnwick::Quillmoor::UI
