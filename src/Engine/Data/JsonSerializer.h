#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/DataError.h"
#include "Engine/Data/FieldCodec.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/WriteContext.h"

namespace Engine {

class AssetDatabase;

// Reads and writes registered objects and values in the data format. A read either succeeds
// whole or logs one "Data error in <file> at <path>: ..." line and gives nothing; the hooks
// run only after the whole document has been read and every reference resolved.
class JsonSerializer {
public:
    // A shared object written with its "$type".
    static ObjectPtr Read(const Json& json, std::string_view fileName, AssetDatabase* assets = nullptr);
    template <class T>
    static std::shared_ptr<T> Read(const Json& json, std::string_view fileName, AssetDatabase* assets = nullptr);
    // Reads into `value` (fields absent from the JSON keep their current values); on bad data
    // `value` is left as it was and false is returned.
    template <class T>
    static bool ReadValue(T& value, const Json& json, std::string_view fileName, AssetDatabase* assets = nullptr);

    // Writes an object tree; objects loaded as assets (known to `assets`) below the root are
    // written as {"$asset": path}.
    static Json Write(const std::shared_ptr<const Object>& object, AssetDatabase* assets = nullptr);
    template <class T>
    static Json WriteValue(const T& value, AssetDatabase* assets = nullptr);
};

template <class T>
std::shared_ptr<T> JsonSerializer::Read(const Json& json, std::string_view fileName, AssetDatabase* assets) {
    try {
        ReadContext context{std::string(fileName), assets};
        ObjectPtr made = context.ReadNewObject(json, TypeRegistry::Instance().Find(std::type_index(typeid(T))));
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed)
            context.Fail(fmt::format("type '{0}' is not a '{1}'", TypeRegistry::NameOf(typeid(*made)),
                                     TypeRegistry::NameOf(typeid(T))));
        context.Finish();
        return typed;
    } catch (const DataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

template <class T>
bool JsonSerializer::ReadValue(T& value, const Json& json, std::string_view fileName, AssetDatabase* assets) {
    try {
        ReadContext context{std::string(fileName), assets};
        T copy = value;
        FieldCodec<T>::Read(copy, json, context);
        context.Finish();
        value = std::move(copy);
        return true;
    } catch (const DataError& e) {
        Log::Error(e.what());
        return false;
    }
}

template <class T>
Json JsonSerializer::WriteValue(const T& value, AssetDatabase* assets) {
    WriteContext context(assets);
    return context.WriteTwice([&value](WriteContext& c) { return FieldCodec<T>::Write(value, c); });
}

} // namespace Engine
