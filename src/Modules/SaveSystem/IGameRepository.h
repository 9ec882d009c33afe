#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Modules/SaveSystem/SaveRecords.h"

namespace Modules::SaveSystem {

// Typed access to the records of one save file. The typed operations are templates over the
// virtual record access, so implementations supply only the untyped forms.
class IGameRepository : public virtual Engine::Object {
public:
    // The record of type T; Engine::KeyNotFoundException when it is not stored (or there is no
    // state), Engine::InvalidOperationException when its text is not the record.
    template <class T>
    T GetData() {
        std::string json;
        if (!FindRecord(SaveRecords::Name<T>(), json))
            throw Engine::KeyNotFoundException("The save has no record " + SaveRecords::Name<T>() + ".");
        return SaveRecords::FromJson<T>(json);
    }

    // False and T's empty value when the record is not stored (with a log line when there is
    // no state at all); throws like GetData when the stored text is not the record.
    template <class T>
    bool TryGetData(T& value) {
        std::string json;
        if (!TryGetRecord(SaveRecords::Name<T>(), json)) {
            value = T{};
            return false;
        }
        value = SaveRecords::FromJson<T>(json);
        return true;
    }

    // Stores the record, replacing one of the same type.
    template <class T>
    void SetData(const T& value) {
        SetRecord(SaveRecords::Name<T>(), SaveRecords::ToJson(value));
    }

    virtual bool HasSave() = 0;
    virtual void ClearSave() = 0;

    // The untyped forms. TryGetRecord logs when there is no state; FindRecord does not.
    virtual bool TryGetRecord(std::string_view name, std::string& json) = 0;
    virtual bool FindRecord(std::string_view name, std::string& json) const = 0;
    virtual void SetRecord(std::string_view name, std::string json) = 0;
};

} // namespace Modules::SaveSystem
