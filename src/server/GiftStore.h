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

// Gifts the server holds for a player. Consuming removes exactly what the last listing showed, so a gift that
// arrives in between waits for the next listing.
class GiftStore {
public:
    explicit GiftStore(Database& db) : db_(db) {}

    void Add(const std::string& userId, const Gift& gift);
    std::vector<Gift> List(const std::string& userId);
    void ConsumeListed(const std::string& userId);

private:
    Database& db_;
};

}  // namespace Quillmoor::Server
