/*
 * Maps a shipment's saved state to and from JSON through one contract that ties keys to private
 * members. The reward list and the two delivery times go through converters of their own.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonReader.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;

// The reward list is never null in memory: null in the text reads as a new empty list.
struct SharedRewardListConverter {
    // Dereferences without a check. That holds because the member's initialiser, SetRewards and
    // Read each leave a list in place.
    void Write(Platform::Json::JsonWriter& writer,
               const std::shared_ptr<TimeTaskModel::RewardList>& list) const {
        Platform::Json::JsonConverter<TimeTaskModel::RewardList>::Write(writer, *list);
    }
    bool Read(Platform::Json::JsonReader& reader, std::shared_ptr<TimeTaskModel::RewardList>& list) const {
        // Reads into a fresh list and assigns it only on success, so a failed read leaves the
        // model's earlier list as it was.
        auto read = std::make_shared<TimeTaskModel::RewardList>();
        if (reader.PeekNull()) {
            reader.Skip();
        } else if (!Platform::Json::JsonConverter<TimeTaskModel::RewardList>::Read(reader, *read)) {
            return false;
        }
        list = std::move(read);
        return true;
    }
};

}  // namespace

const Platform::Json::ClassContract<TimeTaskModel>& TimeTaskModel::JsonContract() {
    using R = TimeTaskModel;
    // Built on the first call and shared afterwards. The strings are the keys of existing saves:
    // renaming a member is harmless, but changing a string cuts off the values stored under it.
    static const auto contract =
        Platform::Json::ClassContract<R>()
            .Field("TaskId", &R::taskId_)
            .Field("Track", &R::track_)
            .FieldWith("Rewards", &R::rewards_, SharedRewardListConverter{})
            .Field("StartedDelivery", &R::startedDelivery_)
            .FieldWith("StartDeliveryTime", &R::startDeliveryTime_, GameSaveTimeConverter{})
            .FieldWith("EndDeliveryTime", &R::endDeliveryTime_, GameSaveTimeConverter{})
            .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
