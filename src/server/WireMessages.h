/*
 * Declares plain structs for what the server reads and what it answers, plus one accessor per
 * message table. The structs carry data only: no method here checks or fills them, so range checks
 * and defaults are up to the code that uses them. Some described records, such as UserRecord,
 * StorageWrite and GroupRecord, are defined in the included headers and only get their tables
 * here. StorageObjectId and StorageObject each have two tables, so the caller picks a table by
 * message and not by type alone.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/AccountStore.h"
#include "server/GroupRecord.h"
#include "server/PurchaseStore.h"
#include "server/StorageObject.h"
#include "server/UserRecord.h"
#include "server/WireFormat.h"

// The messages of the API the server reads and writes, each with its one table.
namespace Quillmoor::Server::Wire {

using TextMapType = std::map<std::string, std::string>;

// Requests.

// The body of a device or custom-id login.
struct AccountId {
    std::string Id;
    TextMapType Vars;
};
struct AuthenticateQuery {
    // Empty means the request did not say. Reading it as a plain bool would lose the difference
    // between that and an explicit false.
    std::optional<bool> Create;
    std::string Username;
};
struct AccountFacebook {
    std::string Token;
    TextMapType Vars;
};
// "sync" (import the social network's friends) is read and left alone: friends come from a users lookup.
struct AuthenticateFacebookQuery {
    std::optional<bool> Create;
    std::string Username;
    std::optional<bool> Sync;
};
struct LinkFacebookQuery {
    std::optional<bool> Sync;
};
struct SessionRefreshRequest {
    std::string Token;
    TextMapType Vars;
};
struct ReadStorageObjectsRequest {
    std::vector<StorageObjectId> ObjectIds;
};
struct WriteStorageObjectsRequest {
    std::vector<StorageWrite> Objects;
};
struct DeleteStorageObjectsRequest {
    std::vector<StorageObjectId> ObjectIds;
};
struct ListStorageObjectsQuery {
    std::string UserId;
    // An absent limit stays distinct from a limit of 0, and no upper bound is applied at this
    // level. Cursor is a plain string, so a missing cursor and an empty one look the same.
    std::optional<int> Limit;
    std::string Cursor;
};
struct ValidatePurchaseRequest {
    // The store's receipt text.
    std::string Purchase;
    std::optional<bool> Persist;
};
struct GetUsersQuery {
    std::vector<std::string> Ids;
    std::vector<std::string> Usernames;
    std::vector<std::string> FacebookIds;
};
// The query of both group listings: a user's groups, a group's users.
struct GroupListQuery {
    std::optional<int> Limit;
    // Optional because 0 is a value a caller can send: testing it for truth instead of presence
    // would mix up "state 0" and "no state given".
    std::optional<int> State;
    std::string Cursor;
};
// The users a group call adds or kicks.
struct GroupUserIdsQuery {
    std::vector<std::string> UserIds;
};

// Answers.

struct Session {
    bool Created = false;
    std::string Token;
    std::string RefreshToken;
};
struct Users {
    std::vector<UserRecord> List;
};
struct AccountDevice {
    std::string Id;
    TextMapType Vars;
};
struct Account {
    UserRecord AccountUser;
    // JSON text, not a parsed value. It starts as an empty object because an empty string would
    // not be valid JSON.
    std::string Wallet = "{}";
    std::vector<AccountDevice> Devices;
    // Unlike the device list, which is simply empty when there is nothing to show, a missing
    // custom id is kept apart from an empty one.
    std::optional<std::string> CustomId;
};
struct StorageObjects {
    std::vector<StorageObject> Objects;
};
struct StorageObjectList {
    std::vector<StorageObject> Objects;
    // Set when there is another page.
    std::optional<std::string> Cursor;
};
struct StorageObjectAcks {
    std::vector<StorageObject> Acks;
};
struct ValidatePurchaseResponse {
    std::vector<ValidatedPurchase> ValidatedPurchases;
};
struct Rpc {
    std::string Id;
    std::string Payload;
};
struct Error {
    std::string Text;
    int Code = 0;
    std::string Message;
};

// An error answer's body: {"error", "code", "message"}.
std::string ErrorBody(const ApiError& error);

// The accessors return const references, so callers neither own a table nor can change it through
// what they get.
const Table<AccountId>& AccountIdTable();
const Table<AuthenticateQuery>& AuthenticateQueryTable();
const Table<AccountFacebook>& AccountFacebookTable();
const Table<AuthenticateFacebookQuery>& AuthenticateFacebookQueryTable();
const Table<LinkFacebookQuery>& LinkFacebookQueryTable();
const Table<SessionRefreshRequest>& SessionRefreshRequestTable();
const Table<AccountUpdate>& UpdateAccountRequestTable();
const Table<StorageObjectId>& ReadStorageObjectIdTable();
const Table<ReadStorageObjectsRequest>& ReadStorageObjectsRequestTable();
const Table<StorageWrite>& WriteStorageObjectTable();
const Table<WriteStorageObjectsRequest>& WriteStorageObjectsRequestTable();
// Describes the same struct as ReadStorageObjectIdTable. A field added to StorageObjectId has to
// be considered for both tables.
const Table<StorageObjectId>& DeleteStorageObjectIdTable();
const Table<DeleteStorageObjectsRequest>& DeleteStorageObjectsRequestTable();
const Table<ListStorageObjectsQuery>& ListStorageObjectsQueryTable();
const Table<GetUsersQuery>& GetUsersQueryTable();
const Table<ValidatePurchaseRequest>& ValidatePurchaseRequestTable();
const Table<GroupListQuery>& GroupListQueryTable();
const Table<GroupUserIdsQuery>& GroupUserIdsQueryTable();

const Table<Session>& SessionTable();
const Table<UserRecord>& UserTable();
const Table<Users>& UsersTable();
const Table<AccountDevice>& AccountDeviceTable();
const Table<Account>& AccountTable();
const Table<StorageObject>& StorageObjectTable();
const Table<StorageObjects>& StorageObjectsTable();
const Table<StorageObjectList>& StorageObjectListTable();
// Describes the same struct as StorageObjectTable. Passing one in place of the other compiles,
// since both are Table<StorageObject>.
const Table<StorageObject>& StorageObjectAckTable();
const Table<StorageObjectAcks>& StorageObjectAcksTable();
const Table<ValidatedPurchase>& ValidatedPurchaseTable();
const Table<ValidatePurchaseResponse>& ValidatePurchaseResponseTable();
const Table<Rpc>& RpcTable();
const Table<GroupRecord>& GroupTable();
const Table<UserGroup>& UserGroupTable();
const Table<GroupPage<UserGroup>>& UserGroupListTable();
const Table<GroupUser>& GroupUserTable();
const Table<GroupPage<GroupUser>>& GroupUserListTable();
const Table<Error>& ErrorTable();

}  // namespace Quillmoor::Server::Wire
