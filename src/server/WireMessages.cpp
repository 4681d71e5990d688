#include "server/WireMessages.h"

#include <limits>

namespace Quillmoor::Server::Wire {

const Table<AccountId>& AccountIdTable() {
    static const Table<AccountId> table("The account", {
                                                           Text("id", &AccountId::Id),
                                                           TextMap("vars", &AccountId::Vars),
                                                       });
    return table;
}

const Table<AuthenticateQuery>& AuthenticateQueryTable() {
    static const Table<AuthenticateQuery> table("The query",
                                                {
                                                    Flag("create", &AuthenticateQuery::Create),
                                                    Text("username", &AuthenticateQuery::Username),
                                                });
    return table;
}

const Table<AccountFacebook>& AccountFacebookTable() {
    static const Table<AccountFacebook> table("The account", {
                                                                 Text("token", &AccountFacebook::Token),
                                                                 TextMap("vars", &AccountFacebook::Vars),
                                                             });
    return table;
}

const Table<AuthenticateFacebookQuery>& AuthenticateFacebookQueryTable() {
    static const Table<AuthenticateFacebookQuery> table(
        "The query", {
                         Flag("create", &AuthenticateFacebookQuery::Create),
                         Text("username", &AuthenticateFacebookQuery::Username),
                         Flag("sync", &AuthenticateFacebookQuery::Sync),
                     });
    return table;
}

const Table<LinkFacebookQuery>& LinkFacebookQueryTable() {
    static const Table<LinkFacebookQuery> table("The query", {Flag("sync", &LinkFacebookQuery::Sync)});
    return table;
}

const Table<SessionRefreshRequest>& SessionRefreshRequestTable() {
    static const Table<SessionRefreshRequest> table("The refresh request",
                                                    {
                                                        Text("token", &SessionRefreshRequest::Token),
                                                        TextMap("vars", &SessionRefreshRequest::Vars),
                                                    });
    return table;
}

const Table<AccountUpdate>& UpdateAccountRequestTable() {
    static const Table<AccountUpdate> table("The account update",
                                            {
                                                Text("username", &AccountUpdate::Username),
                                                Text("display_name", &AccountUpdate::DisplayName),
                                                Text("avatar_url", &AccountUpdate::AvatarUrl),
                                                Text("lang_tag", &AccountUpdate::LangTag),
                                                Text("location", &AccountUpdate::Location),
                                                Text("timezone", &AccountUpdate::Timezone),
                                            });
    return table;
}

const Table<StorageObjectId>& ReadStorageObjectIdTable() {
    static const Table<StorageObjectId> table("Each object id",
                                              {
                                                  Text("collection", &StorageObjectId::Collection),
                                                  Text("key", &StorageObjectId::Key),
                                                  Text("user_id", &StorageObjectId::UserId),
                                              });
    return table;
}

const Table<ReadStorageObjectsRequest>& ReadStorageObjectsRequestTable() {
    static const Table<ReadStorageObjectsRequest> table(
        "The request",
        {MessageList("object_ids", &ReadStorageObjectsRequest::ObjectIds, ReadStorageObjectIdTable())});
    return table;
}

const Table<StorageWrite>& WriteStorageObjectTable() {
    static const Table<StorageWrite> table(
        "Each storage object", {
                                   Text("collection", &StorageWrite::Collection),
                                   Text("key", &StorageWrite::Key),
                                   Text("value", &StorageWrite::Value),
                                   Text("version", &StorageWrite::Version),
                                   Integer("permission_read", &StorageWrite::PermissionRead, 0, 2),
                                   Integer("permission_write", &StorageWrite::PermissionWrite, 0, 1),
                               });
    return table;
}

const Table<WriteStorageObjectsRequest>& WriteStorageObjectsRequestTable() {
    static const Table<WriteStorageObjectsRequest> table(
        "The request",
        {MessageList("objects", &WriteStorageObjectsRequest::Objects, WriteStorageObjectTable())});
    return table;
}

const Table<StorageObjectId>& DeleteStorageObjectIdTable() {
    static const Table<StorageObjectId> table("Each object id",
                                              {
                                                  Text("collection", &StorageObjectId::Collection),
                                                  Text("key", &StorageObjectId::Key),
                                                  Text("version", &StorageObjectId::Version),
                                              });
    return table;
}

const Table<DeleteStorageObjectsRequest>& DeleteStorageObjectsRequestTable() {
    static const Table<DeleteStorageObjectsRequest> table(
        "The request",
        {MessageList("object_ids", &DeleteStorageObjectsRequest::ObjectIds, DeleteStorageObjectIdTable())});
    return table;
}

const Table<ListStorageObjectsQuery>& ListStorageObjectsQueryTable() {
    static const Table<ListStorageObjectsQuery> table(
        "The query", {
                         Text("user_id", &ListStorageObjectsQuery::UserId),
                         Integer("limit", &ListStorageObjectsQuery::Limit, 1, 100),
                         Text("cursor", &ListStorageObjectsQuery::Cursor),
                     });
    return table;
}

const Table<GetUsersQuery>& GetUsersQueryTable() {
    static const Table<GetUsersQuery> table("The query",
                                            {
                                                TextList("ids", &GetUsersQuery::Ids),
                                                TextList("usernames", &GetUsersQuery::Usernames),
                                                TextList("facebook_ids", &GetUsersQuery::FacebookIds),
                                            });
    return table;
}

const Table<ValidatePurchaseRequest>& ValidatePurchaseRequestTable() {
    static const Table<ValidatePurchaseRequest> table(
        "The purchase validation", {
                                       Text("purchase", &ValidatePurchaseRequest::Purchase),
                                       Flag("persist", &ValidatePurchaseRequest::Persist),
                                   });
    return table;
}

const Table<Session>& SessionTable() {
    static const Table<Session> table("The session", {
                                                         Flag("created", &Session::Created),
                                                         Text("token", &Session::Token),
                                                         Text("refresh_token", &Session::RefreshToken),
                                                     });
    return table;
}

const Table<UserRecord>& UserTable() {
    static const Table<UserRecord> table("The user", {
                                                         Text("id", &UserRecord::Id),
                                                         Text("username", &UserRecord::Username),
                                                         Text("display_name", &UserRecord::DisplayName),
                                                         Text("avatar_url", &UserRecord::AvatarUrl),
                                                         Text("lang_tag", &UserRecord::LangTag),
                                                         Text("location", &UserRecord::Location),
                                                         Text("timezone", &UserRecord::Timezone),
                                                         Text("metadata", &UserRecord::Metadata),
                                                         Text("facebook_id", &UserRecord::FacebookId),
                                                         Fixed<UserRecord>("online", false),
                                                         Fixed<UserRecord>("edge_count", 0),
                                                         Time("create_time", &UserRecord::CreateTime),
                                                         Time("update_time", &UserRecord::UpdateTime),
                                                     });
    return table;
}

const Table<Users>& UsersTable() {
    static const Table<Users> table("The users", {MessageList("users", &Users::List, UserTable())});
    return table;
}

const Table<AccountDevice>& AccountDeviceTable() {
    static const Table<AccountDevice> table("The device", {
                                                              Text("id", &AccountDevice::Id),
                                                              TextMap("vars", &AccountDevice::Vars),
                                                          });
    return table;
}

const Table<Account>& AccountTable() {
    static const Table<Account> table("The account",
                                      {
                                          Message("user", &Account::AccountUser, UserTable()),
                                          Text("wallet", &Account::Wallet),
                                          MessageList("devices", &Account::Devices, AccountDeviceTable()),
                                          Text("custom_id", &Account::CustomId),
                                      });
    return table;
}

const Table<StorageObject>& StorageObjectTable() {
    static const Table<StorageObject> table(
        "The storage object", {
                                  Text("collection", &StorageObject::Collection),
                                  Text("key", &StorageObject::Key),
                                  Text("user_id", &StorageObject::UserId),
                                  Text("value", &StorageObject::Value),
                                  Text("version", &StorageObject::Version),
                                  Integer("permission_read", &StorageObject::PermissionRead, 0, 2),
                                  Integer("permission_write", &StorageObject::PermissionWrite, 0, 1),
                                  Time("create_time", &StorageObject::CreateTime),
                                  Time("update_time", &StorageObject::UpdateTime),
                              });
    return table;
}

const Table<StorageObjects>& StorageObjectsTable() {
    static const Table<StorageObjects> table(
        "The storage objects", {MessageList("objects", &StorageObjects::Objects, StorageObjectTable())});
    return table;
}

const Table<StorageObjectList>& StorageObjectListTable() {
    static const Table<StorageObjectList> table(
        "The storage object list",
        {
            MessageList("objects", &StorageObjectList::Objects, StorageObjectTable()),
            Text("cursor", &StorageObjectList::Cursor),
        });
    return table;
}

const Table<StorageObject>& StorageObjectAckTable() {
    static const Table<StorageObject> table("The acknowledgement",
                                            {
                                                Text("collection", &StorageObject::Collection),
                                                Text("key", &StorageObject::Key),
                                                Text("version", &StorageObject::Version),
                                                Text("user_id", &StorageObject::UserId),
                                                Time("create_time", &StorageObject::CreateTime),
                                                Time("update_time", &StorageObject::UpdateTime),
                                            });
    return table;
}

const Table<StorageObjectAcks>& StorageObjectAcksTable() {
    static const Table<StorageObjectAcks> table(
        "The acknowledgements", {MessageList("acks", &StorageObjectAcks::Acks, StorageObjectAckTable())});
    return table;
}

const Table<ValidatedPurchase>& ValidatedPurchaseTable() {
    static const Table<ValidatedPurchase> table("The validated purchase",
                                                {
                                                    Text("user_id", &ValidatedPurchase::UserId),
                                                    Text("product_id", &ValidatedPurchase::ProductId),
                                                    Text("transaction_id", &ValidatedPurchase::TransactionId),
                                                    Fixed<ValidatedPurchase>("store", "GOOGLE_PLAY_STORE"),
                                                    Time("purchase_time", &ValidatedPurchase::PurchaseTime),
                                                    Time("create_time", &ValidatedPurchase::CreateTime),
                                                    Time("update_time", &ValidatedPurchase::UpdateTime),
                                                    Fixed<ValidatedPurchase>("environment", "SANDBOX"),
                                                    Flag("seen_before", &ValidatedPurchase::SeenBefore),
                                                });
    return table;
}

const Table<ValidatePurchaseResponse>& ValidatePurchaseResponseTable() {
    static const Table<ValidatePurchaseResponse> table(
        "The validated purchases",
        {MessageList("validated_purchases", &ValidatePurchaseResponse::ValidatedPurchases,
                     ValidatedPurchaseTable())});
    return table;
}

const Table<Rpc>& RpcTable() {
    static const Table<Rpc> table("The call", {
                                                  Text("id", &Rpc::Id),
                                                  Text("payload", &Rpc::Payload),
                                              });
    return table;
}

const Table<Error>& ErrorTable() {
    static const Table<Error> table("The error", {
                                                     Text("error", &Error::Text),
                                                     Integer("code", &Error::Code, 0, 16),
                                                     Text("message", &Error::Message),
                                                 });
    return table;
}

const Table<GroupListQuery>& GroupListQueryTable() {
    static const Table<GroupListQuery> table("The query",
                                             {
                                                 Integer("limit", &GroupListQuery::Limit, 1, 100),
                                                 Integer("state", &GroupListQuery::State, 0, 3),
                                                 Text("cursor", &GroupListQuery::Cursor),
                                             });
    return table;
}

const Table<GroupUserIdsQuery>& GroupUserIdsQueryTable() {
    static const Table<GroupUserIdsQuery> table("The query",
                                                {TextList("user_ids", &GroupUserIdsQuery::UserIds)});
    return table;
}

const Table<GroupRecord>& GroupTable() {
    constexpr int most = std::numeric_limits<int>::max();
    static const Table<GroupRecord> table("The group",
                                          {
                                              Text("id", &GroupRecord::Id),
                                              Text("creator_id", &GroupRecord::CreatorId),
                                              Text("name", &GroupRecord::Name),
                                              Text("description", &GroupRecord::Description),
                                              Text("lang_tag", &GroupRecord::LangTag),
                                              Text("metadata", &GroupRecord::Metadata),
                                              Text("avatar_url", &GroupRecord::AvatarUrl),
                                              Flag("open", &GroupRecord::Open),
                                              Integer("edge_count", &GroupRecord::EdgeCount, 0, most),
                                              Integer("max_count", &GroupRecord::MaxCount, 0, most),
                                              Time("create_time", &GroupRecord::CreateTime),
                                              Time("update_time", &GroupRecord::UpdateTime),
                                          });
    return table;
}

const Table<UserGroup>& UserGroupTable() {
    static const Table<UserGroup> table("The user group",
                                        {
                                            Message("group", &UserGroup::Group, GroupTable()),
                                            Integer("state", &UserGroup::State, 0, 3),
                                        });
    return table;
}

const Table<GroupPage<UserGroup>>& UserGroupListTable() {
    static const Table<GroupPage<UserGroup>> table(
        "The user groups", {
                               MessageList("user_groups", &GroupPage<UserGroup>::Entries, UserGroupTable()),
                               Text("cursor", &GroupPage<UserGroup>::Cursor),
                           });
    return table;
}

const Table<GroupUser>& GroupUserTable() {
    static const Table<GroupUser> table("The group user", {
                                                              Message("user", &GroupUser::User, UserTable()),
                                                              Integer("state", &GroupUser::State, 0, 3),
                                                          });
    return table;
}

const Table<GroupPage<GroupUser>>& GroupUserListTable() {
    static const Table<GroupPage<GroupUser>> table(
        "The group users", {
                               MessageList("group_users", &GroupPage<GroupUser>::Entries, GroupUserTable()),
                               Text("cursor", &GroupPage<GroupUser>::Cursor),
                           });
    return table;
}

std::string ErrorBody(const ApiError& error) {
    return ErrorTable().Write({error.Message, error.Code, error.Message}).dump();
}

}  // namespace Quillmoor::Server::Wire
