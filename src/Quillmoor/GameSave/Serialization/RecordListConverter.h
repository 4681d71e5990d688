#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {

// Member converter for lists of shared records. A null element reads as a new default record, so every
// element of a saved list is an object the game can use (an empty board slot, an empty entry); null for
// the whole list reads as an empty list.
class RecordListConverter {
public:
    template <class T>
    void Write(Platform::Json::JsonWriter& writer, const std::vector<std::shared_ptr<T>>& records) const {
        writer.BeginArray();
        for (const auto& record : records) {
            if (record) {
                Platform::Json::JsonConverter<T>::Write(writer, *record);
            } else {
                writer.Null();
            }
        }
        writer.EndArray();
    }

    template <class T>
    bool Read(Platform::Json::JsonReader& reader, std::vector<std::shared_ptr<T>>& records) const {
        records.clear();
        if (reader.PeekNull()) {
            reader.Skip();
            return true;
        }
        if (!reader.BeginArray()) {
            return false;
        }
        while (reader.NextElement()) {
            std::shared_ptr<T> record;
            if (!Platform::Json::JsonConverter<std::shared_ptr<T>>::Read(reader, record)) {
                return false;
            }
            records.push_back(record ? std::move(record) : std::make_shared<T>());
        }
        return true;
    }
};

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
