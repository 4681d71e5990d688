/*
 * Holds the bundle list and popup time behind option-based accessors and maps both to the save
 * text. The list pointer may be null after a save is read, so the read-only view substitutes an
 * empty list, while the setter never stores null.
 */
#include "Quillmoor/GameSave/DynamicBundlesSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"
#include "Quillmoor/GameSave/Serialization/NullableRecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

using Tarnwick::Common::Option;

ReadOnlyRecordList<DynamicBundles::DynamicBundleSave> DynamicBundlesSave::DynamicBundles() const {
    // Static, so the fallback list outlives the call and the returned view does not depend on a
    // local.
    static const BundleList none;
    return ReadOnlyRecordList<DynamicBundles::DynamicBundleSave>(dynamicBundles_ ? *dynamicBundles_ : none);
}

void DynamicBundlesSave::SetDynamicBundles(const Option<std::shared_ptr<BundleList>>& value) {
    // None and a present null pointer both become nullptr here, and so both lead to a new empty
    // list. A given list is stored itself and stays shared with the caller.
    std::shared_ptr<BundleList> given = value.GetOrElse(nullptr);
    dynamicBundles_ = given ? std::move(given) : std::make_shared<BundleList>();
}

Option<Platform::DateTime> DynamicBundlesSave::LastDynamicBundlesPopupTime() const {
    return Tarnwick::Common::ToOption(lastDynamicBundlesPopupTime_);
}

void DynamicBundlesSave::SetLastDynamicBundlesPopupTime(const Option<Platform::DateTime>& value) {
    // Both branches must return the same type, hence the explicitly typed empty optional for none.
    lastDynamicBundlesPopupTime_ =
        value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                    [] { return std::optional<Platform::DateTime>(); });
}

const Platform::Json::ClassContract<DynamicBundlesSave>& DynamicBundlesSave::JsonContract() {
    using S = DynamicBundlesSave;
    using Serialization::JsonConverters::GameSaveTimeConverter;
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("dynamicBundles", &S::dynamicBundles_, Serialization::NullableRecordListConverter{})
            .FieldWith("lastDynamicBundlesPopupTime", &S::lastDynamicBundlesPopupTime_,
                       GameSaveTimeConverter{})
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
