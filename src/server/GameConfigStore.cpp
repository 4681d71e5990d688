/*
 * Reads the game configuration from a file, names it by a hash of its bytes and answers requests
 * for it or for a document served earlier. Load fills the in-memory document, its hash and its
 * item ids, and records the document in the served_configs table. Get takes the current document
 * from memory and looks other hashes up in that table; it answers an error until Load has set a
 * hash.
 */
#include "server/GameConfigStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Platform/Core/Hash.h"
#include "server/Database.h"
#include "server/IServerClock.h"
#include "server/JsonInput.h"

namespace Quillmoor::Server {
namespace {

// The document is pasted in as it stands, so it must already be serialised JSON; the hash is
// quoted and escaped here.
std::string Answer(const std::string& hash, const std::string& document, bool outOfDate) {
    return "{\"hash\":" + nlohmann::json(hash).dump() + ",\"config\":" + document +
           ",\"outOfDate\":" + (outOfDate ? "true" : "false") + "}";
}

}  // namespace

std::string GameConfigStore::DocumentHash(std::string_view document) {
    return Platform::Sha256Hex(document).substr(0, 32);
}

Expected<void, std::string> GameConfigStore::Load(const std::filesystem::path& file) {
    // Cleared first, so that an early return below leaves no document behind.
    currentHash_.reset();
    currentDocument_.clear();
    itemIds_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return MakeUnexpected("cannot read the game configuration " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    if (JsonInput::NestsTooDeep(bytes)) {
        return MakeUnexpected("the game configuration " + file.string() + " nests deeper than " +
                              std::to_string(JsonInput::MaxDepth) + " levels");
    }
    // Ordered, so the document goes out with its tables in the order the file has them.
    const auto document = nlohmann::ordered_json::parse(bytes, nullptr, false);
    // With exceptions off, a syntax error yields a discarded value, which is no object either.
    if (!document.is_object()) {
        return MakeUnexpected("the game configuration " + file.string() + " is not a JSON object");
    }
    // Taken from the file's bytes, not from the re-serialised text, so a change of whitespace
    // alone gives a new hash.
    currentHash_ = DocumentHash(bytes);
    currentDocument_ = document.dump();
    if (const auto items = document.find("ItemData"); items != document.end() && items->is_array()) {
        for (const auto& item : *items) {
            if (item.is_object() && item.contains("Identifier") && item["Identifier"].is_string()) {
                itemIds_.insert(item["Identifier"].get<std::string>());
            }
        }
    }
    // A hash already on record keeps its row and its first_served time.
    db_.Prepare("INSERT OR IGNORE INTO served_configs (hash, document, first_served) VALUES (?1, ?2, ?3)")
        .Bind(1, *currentHash_)
        .Bind(2, currentDocument_)
        .Bind(3, clock_.NowUnixSeconds())
        .Run();
    return {};
}

ApiResult<std::string> GameConfigStore::Get(const std::optional<std::string>& hash) const {
    if (!currentHash_) {
        return Errors::Internal("The game configuration is unavailable.");
    }
    if (!hash || *hash == *currentHash_) {
        return Answer(*currentHash_, currentDocument_, false);
    }
    auto query = db_.Prepare("SELECT document FROM served_configs WHERE hash = ?1");
    query.Bind(1, *hash);
    if (!query.Step()) {
        return Errors::NotFound("Game configuration not found.");
    }
    return Answer(*hash, query.Text(0), true);
}

}  // namespace Quillmoor::Server
