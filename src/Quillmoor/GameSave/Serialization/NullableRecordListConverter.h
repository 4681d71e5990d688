#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {

// Member converter for a shared record list that may be missing altogether (a null list pointer): null
// reads as no list, an array as a new list whose null elements read as default records. No list is
// written as null, though the save's default rule normally leaves the member out.
class NullableRecordListConverter {
public:
    template <class T>
    using SharedList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

    template <class T>
    void Write(Platform::Json::JsonWriter& writer, const SharedList<T>& records) const {
        if (!records) {
            writer.Null();
            return;
        }
        RecordListConverter{}.Write(writer, *records);
    }

    template <class T>
    bool Read(Platform::Json::JsonReader& reader, SharedList<T>& records) const {
        if (reader.PeekNull()) {
            reader.Skip();
            records.reset();
            return true;
        }
        auto read = std::make_shared<std::vector<std::shared_ptr<T>>>();
        if (!RecordListConverter{}.Read(reader, *read)) {
            return false;
        }
        records = std::move(read);
        return true;
    }
};

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
