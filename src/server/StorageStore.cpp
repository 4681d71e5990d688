/*
 * Keeps per-user JSON objects in one SQL table, addressed by collection, key and owner. Read,
 * Write, List and Delete act for a caller and apply the permissions stored with each object, while
 * Put writes without those checks. Single-object access goes through Find, which knows nothing of
 * permissions, so each method tests them itself. Batches run row by row and open no transaction
 * here, so undoing a half-done batch rests with whoever called.
 */
#include "server/StorageStore.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/Database.h"
#include "server/IServerClock.h"
#include "server/JsonInput.h"
#include "server/TextRules.h"

namespace Quillmoor::Server {
namespace {

// The length is counted in code points, not bytes: 128 two-byte letters pass although they take
// 256 bytes. `what` only names the field in the message.
std::optional<ApiError> CheckName(const std::string& text, const char* what) {
    const size_t length = TextRules::CodePointCount(text);
    if (length == 0 || length > 128 || !TextRules::IsValidUtf8(text)) {
        return ApiError{400, 3, std::string("Invalid ") + what + ", must be 1-128 characters."};
    }
    return std::nullopt;
}

// ReadObject picks these columns by position, so the order here and the indexes there must change
// together. The collection is left out because each query using the list already filters on it.
constexpr std::string_view kObjectColumns =
    "user_id, key, value, version, read, write, create_time, update_time";

StorageObject ReadObject(const Statement& row, const std::string& collection) {
    StorageObject object;
    object.Collection = collection;
    object.UserId = row.Text(0);
    object.Key = row.Text(1);
    object.Value = row.Text(2);
    object.Version = row.Text(3);
    object.PermissionRead = int(row.Int(4));
    object.PermissionWrite = int(row.Int(5));
    object.CreateTime = row.Int(6);
    object.UpdateTime = row.Int(7);
    return object;
}

// A listing goes on after the owner and key of the last object it gave. User ids hold no line break, so the
// first one ends the owner.
std::string EncodeCursor(const StorageObject& last) {
    return Platform::Base64UrlEncode(last.UserId + "\n" + last.Key);
}

// Undoes EncodeCursor: "u1\ncoins" gives {"u1", "coins"}. Only the first line break splits, so a
// key may itself contain one. Text that does not decode, has no line break or has an empty owner
// gives none, which List reports as an invalid cursor.
std::optional<std::pair<std::string, std::string>> DecodeCursor(const std::string& cursor) {
    const auto decoded = Platform::Base64UrlDecode(cursor);
    const size_t split = decoded ? decoded->find('\n') : std::string::npos;
    if (split == std::string::npos || split == 0) {
        return std::nullopt;
    }
    return std::pair{decoded->substr(0, split), decoded->substr(split + 1)};
}

}  // namespace

// The size is tested first, in bytes, so an oversized text is never parsed. The parsed document is
// returned, which spares the caller a second parse. Write and Put store their text as given and do
// not call this.
ApiResult<nlohmann::json> StorageStore::CheckValue(const std::string& value, const StorageLimits& limits) {
    if (value.size() > limits.MaxValueBytes) {
        return Errors::TooLarge("Value must be at most " + std::to_string(limits.MaxValueBytes) + " bytes.");
    }
    auto parsed = JsonInput::Parse(value, "Value");
    if (!parsed) {
        return MakeUnexpected(parsed.Error());
    }
    if (!parsed.Value().is_object()) {
        return Errors::InvalidArgument("Value must be a JSON object.");
    }
    return parsed;
}

// Counts over all collections, because the limit is per user and not per collection.
size_t StorageStore::CountObjects(const std::string& userId) const {
    auto query = db_.Prepare("SELECT COUNT(*) FROM storage WHERE user_id = ?1");
    query.Bind(1, userId);
    return query.Step() ? size_t(query.Int(0)) : 0;
}

// Gives the row whatever its permissions say; the callers decide what they may do with it. At most
// one row can match, since the upsert in Write relies on these three columns being unique.
std::optional<StorageObject> StorageStore::Find(const std::string& collection, const std::string& key,
                                                const std::string& userId) const {
    auto query = db_.Prepare("SELECT " + std::string(kObjectColumns) +
                             " FROM storage WHERE collection = ?1 AND key = ?2 AND user_id = ?3");
    query.Bind(1, collection).Bind(2, key).Bind(3, userId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return ReadObject(query, collection);
}

// The result can be shorter than `ids`: objects that are missing and objects the caller may not
// read are both left out without an error, so a caller has to match by collection, key and owner,
// not by position. An invalid name, by contrast, fails the whole request. An empty UserId means
// the caller's own object.
ApiResult<std::vector<StorageObject>> StorageStore::Read(const std::string& callerId,
                                                         const std::vector<StorageObjectId>& ids) {
    std::vector<StorageObject> found;
    for (const auto& id : ids) {
        if (auto error = CheckName(id.Collection, "collection")) {
            return MakeUnexpected(*error);
        }
        if (auto error = CheckName(id.Key, "key")) {
            return MakeUnexpected(*error);
        }
        const std::string owner = id.UserId.empty() ? callerId : id.UserId;
        auto object = Find(id.Collection, id.Key, owner);
        if (!object) {
            continue;
        }
        // The owner may read at 1 and 2, anyone else only at 2; at 0 not even the owner gets the
        // object.
        const bool readable = owner == callerId ? object->PermissionRead >= 1 : object->PermissionRead == 2;
        if (readable) {
            found.push_back(std::move(*object));
        }
    }
    return found;
}

// Objects are always written under the caller's own id. Each entry is looked up after the earlier
// ones were stored, so a key given twice in one batch is an overwrite the second time: it does not
// count as a new object, and "*" fails for it.
ApiResult<std::vector<StorageObject>> StorageStore::Write(const std::string& callerId,
                                                          const std::vector<StorageWrite>& writes) {
    std::vector<StorageObject> acks;
    // Counted once the batch first adds an object; a refusal rolls the whole batch back.
    std::optional<size_t> stored;
    for (const auto& write : writes) {
        if (auto error = CheckName(write.Collection, "collection")) {
            return MakeUnexpected(*error);
        }
        if (auto error = CheckName(write.Key, "key")) {
            return MakeUnexpected(*error);
        }
        // An absent permission means 1 on an overwrite too; the stored one is not kept.
        const int read = write.PermissionRead.value_or(1);
        const int writePermission = write.PermissionWrite.value_or(1);
        // The wire reader keeps permissions in range.
        assert(read >= 0 && read <= 2 && writePermission >= 0 && writePermission <= 1);
        const auto existing = Find(write.Collection, write.Key, callerId);
        // The version is tested before the permission, so an entry failing both reports the
        // version. A concrete version also fails when there is no object yet.
        if (write.Version) {
            const bool matches = *write.Version == "*"
                                     ? !existing.has_value()
                                     : existing.has_value() && existing->Version == *write.Version;
            if (!matches) {
                return Errors::InvalidArgument(VersionCheckFailed);
            }
        }
        // The stored permission decides, not the one in the request, so a client cannot unlock an
        // object by sending a new permission with the write.
        if (existing && existing->PermissionWrite == 0) {
            return Errors::InvalidArgument("Storage write rejected - permission denied.");
        }
        if (!existing) {
            if (!stored) {
                stored = CountObjects(callerId);
            }
            // Only new objects count, and the number is carried on in memory after the first
            // count. With a limit of 1000 and 998 stored, two new objects bring it to 999 and
            // 1000, and a third makes 1001 and is refused.
            if (++*stored > limits_.MaxObjectsPerUser) {
                return Errors::InvalidArgument("Storage write rejected - a player keeps at most " +
                                               std::to_string(limits_.MaxObjectsPerUser) + " objects.");
            }
        }
        const int64_t now = clock_.NowUnixSeconds();
        // The acknowledgement leaves Value empty, since the caller has just sent it.
        StorageObject ack;
        ack.Collection = write.Collection;
        ack.Key = write.Key;
        ack.UserId = callerId;
        // The version depends on the value's text alone: writing the same text again keeps the
        // version, and a mere change of spacing gives a new one.
        ack.Version = Platform::Md5Hex(write.Value);
        ack.PermissionRead = read;
        ack.PermissionWrite = writePermission;
        ack.CreateTime = existing ? existing->CreateTime : now;
        ack.UpdateTime = now;
        // On a conflict create_time is not in the update list, so the row keeps its first creation
        // time, the same one the acknowledgement took from `existing`.
        db_.Prepare(
               "INSERT INTO storage (collection, key, user_id, value, version, read, write, create_time, "
               "update_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
               "ON CONFLICT (collection, key, user_id) DO UPDATE SET value = excluded.value, "
               "version = excluded.version, read = excluded.read, write = excluded.write, "
               "update_time = excluded.update_time")
            .Bind(1, ack.Collection)
            .Bind(2, ack.Key)
            .Bind(3, callerId)
            .Bind(4, write.Value)
            .Bind(5, ack.Version)
            .Bind(6, int64_t{read})
            .Bind(7, int64_t{writePermission})
            .Bind(8, ack.CreateTime)
            .Bind(9, now)
            .Run();
        acks.push_back(std::move(ack));
    }
    return acks;
}

// The limit has to be at least 1, because the cursor is made from the last object left after the
// extra one is dropped.
ApiResult<StoragePage> StorageStore::List(const std::string& callerId, const std::string& collection,
                                          const std::string& ownerId, int limit,
                                          const std::string& cursor) const {
    if (auto error = CheckName(collection, "collection")) {
        return MakeUnexpected(*error);
    }
    std::optional<std::pair<std::string, std::string>> after;
    if (!cursor.empty()) {
        after = DecodeCursor(cursor);
        if (!after) {
            return Errors::InvalidArgument("Invalid cursor.");
        }
    }
    // Without an owner the listing shows everybody's public objects; for the caller's own id it
    // adds the owner-only ones; for another user only the public ones remain. These are fixed
    // texts, so no input becomes part of the SQL.
    const char* owners = ownerId.empty()       ? "read = 2"
                         : ownerId == callerId ? "user_id = ?2 AND read >= 1"
                                               : "user_id = ?2 AND read = 2";
    // The pair comparison follows the same order as ORDER BY, so a page starts right after the
    // last object given even if that one has since been deleted. A null ?3 switches the condition
    // off for the first page.
    auto query =
        db_.Prepare("SELECT " + std::string(kObjectColumns) + " FROM storage WHERE collection = ?1 AND " +
                    owners + " AND (?3 IS NULL OR (user_id, key) > (?3, ?4)) ORDER BY user_id, key LIMIT ?5");
    query.Bind(1, collection);
    // Without an owner the statement does not mention ?2, so nothing is bound to it.
    if (!ownerId.empty()) {
        query.Bind(2, ownerId);
    }
    if (after) {
        query.Bind(3, after->first).Bind(4, after->second);
    } else {
        query.BindNull(3).BindNull(4);
    }
    // One more than asked tells whether another page follows.
    query.Bind(5, int64_t{limit} + 1);
    StoragePage page;
    while (query.Step()) {
        page.Objects.push_back(ReadObject(query, collection));
    }
    // With a limit of 2 and three rows read, the third is dropped and the cursor names the second,
    // so the next page begins with the third. When exactly two rows come back there is no cursor
    // and thus no empty last page.
    if (page.Objects.size() > size_t(limit)) {
        page.Objects.pop_back();
        page.Cursor = EncodeCursor(page.Objects.back());
    }
    return page;
}

// Works on the caller's own objects only; the UserId in an id is not looked at. An object that is
// not there is skipped, so repeating a delete succeeds.
ApiResult<void> StorageStore::Delete(const std::string& callerId, const std::vector<StorageObjectId>& ids) {
    for (const auto& id : ids) {
        if (auto error = CheckName(id.Collection, "collection")) {
            return MakeUnexpected(*error);
        }
        if (auto error = CheckName(id.Key, "key")) {
            return MakeUnexpected(*error);
        }
        const auto existing = Find(id.Collection, id.Key, callerId);
        if (!existing) {
            continue;
        }
        // An empty version counts as none given. "*" has no special meaning here, unlike in Write;
        // it is compared as plain text.
        if (id.Version && !id.Version->empty() && *id.Version != existing->Version) {
            return Errors::InvalidArgument("Storage delete rejected - version check failed.");
        }
        if (existing->PermissionWrite == 0) {
            return Errors::InvalidArgument("Storage delete rejected - permission denied.");
        }
        db_.Prepare("DELETE FROM storage WHERE collection = ?1 AND key = ?2 AND user_id = ?3")
            .Bind(1, id.Collection)
            .Bind(2, id.Key)
            .Bind(3, callerId)
            .Run();
    }
    return {};
}

// Applies no name check, version check, write permission or object limit, so it also replaces
// objects that clients cannot write. Unlike Write, it returns the object with its value.
StorageObject StorageStore::Put(const std::string& userId, const std::string& collection,
                                const std::string& key, const std::string& value, int permissionRead,
                                int permissionWrite) {
    const int64_t now = clock_.NowUnixSeconds();
    const auto existing = Find(collection, key, userId);
    // Filled by position, so the order must follow the fields of StorageObject. Swapping the two
    // permissions or the two times would still compile.
    StorageObject object{collection,
                         key,
                         userId,
                         value,
                         Platform::Md5Hex(value),
                         permissionRead,
                         permissionWrite,
                         existing ? existing->CreateTime : now,
                         now};
    // REPLACE removes the old row and inserts a new one, so the creation time survives only
    // because it was read from `existing` first and is bound again here.
    db_.Prepare(
           "INSERT OR REPLACE INTO storage (collection, key, user_id, value, version, read, write, "
           "create_time, "
           "update_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .Bind(1, collection)
        .Bind(2, key)
        .Bind(3, userId)
        .Bind(4, value)
        .Bind(5, object.Version)
        .Bind(6, int64_t{permissionRead})
        .Bind(7, int64_t{permissionWrite})
        .Bind(8, object.CreateTime)
        .Bind(9, now)
        .Run();
    return object;
}

}  // namespace Quillmoor::Server
