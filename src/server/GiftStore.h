#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillmoor::Server {

class Database;

struct Gift {
    std::string Id;
    int64_t Amount = 0;
    // "resource" or "item".
    std::string Type;
};

// Gifts the server holds for a player. A session consumes only what it listed itself and nobody consumed
// since, so a gift that arrives in between waits for the next listing, and two sessions of one player that
// both listed a gift never both take it.
class GiftStore {
public:
    explicit GiftStore(Database& db) : db_(db) {}

    void Add(const std::string& userId, const Gift& gift);
    std::vector<Gift> List(const std::string& userId, const std::string& sessionId);
    // Removes and returns what this session may take; nothing when another took it first.
    std::vector<Gift> ConsumeListed(const std::string& userId, const std::string& sessionId);

private:
    Database& db_;
};

}  // namespace Quillmoor::Server
