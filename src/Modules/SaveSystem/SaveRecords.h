#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistry.h"

namespace Modules::SaveSystem {

// The class name without namespace or template arguments, as written ("SettingsSaveLoader").
std::string ShortTypeName(const std::type_info& type);
// The last segment of a qualified data name ("App::GameInfoSaveData" -> "GameInfoSaveData").
std::string ShortDataName(std::string_view qualified);

// Records are registered value structs; a record is stored under its type's short name as
// compact JSON of its fields (registration order), read back leniently: fields the type does
// not know (left by an older or newer build) are passed over, absent ones keep their defaults.
class SaveRecords {
public:
    template <class T>
    static const std::string& Name() {
        static const std::string name = ShortDataName(Engine::TypeRegistry::NameOf(typeid(T)));
        return name;
    }

    template <class T>
    static std::string ToJson(const T& value) {
        return Engine::JsonSerializer::WriteValue(value).dump();
    }

    // Engine::InvalidOperationException when the text is not a JSON object of the record.
    template <class T>
    static T FromJson(const std::string& json) {
        const std::string& name = Name<T>();
        Engine::Json parsed = ParseObject(name, json);
        if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(typeid(T)))
            for (auto it = parsed.begin(); it != parsed.end();) {
                if (info->FindField(it.key()) == nullptr)
                    it = parsed.erase(it);
                else
                    ++it;
            }
        T value{};
        if (!Engine::JsonSerializer::ReadValue(value, parsed, name))
            throw Engine::InvalidOperationException("The save record " + name + " cannot be read.");
        return value;
    }

private:
    static Engine::Json ParseObject(const std::string& name, const std::string& json);
};

} // namespace Modules::SaveSystem
