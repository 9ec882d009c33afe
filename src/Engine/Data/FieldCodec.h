#pragma once

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/ReadPathScope.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Data/WriteContext.h"

namespace Engine {

// How one C++ field type is read from and written to JSON. The primary template covers
// registered value structs (a JSON object of their fields); the specialisations below cover
// the other supported kinds. Reading is in place, so absent members of a struct keep their
// current (code default) values.
template <class T>
struct FieldCodec {
    static_assert(std::is_class_v<T>, "unsupported field type");

    static const TypeInfo& Info(ReadContext* context) {
        // Registered types are never removed, so a type once found stays found.
        static std::atomic<const TypeInfo*> cached{nullptr};
        const TypeInfo* info = cached.load(std::memory_order_acquire);
        if (info != nullptr) return *info;
        info = TypeRegistry::Instance().Find(std::type_index(typeid(T)));
        if (info == nullptr) {
            const std::string text = fmt::format("type '{0}' is not registered", TypeRegistry::NameOf(typeid(T)));
            if (context != nullptr) context->Fail(text);
            throw InvalidOperationException(text);
        }
        cached.store(info, std::memory_order_release);
        return *info;
    }
    static void Read(T& value, const Json& json, ReadContext& context) {
        const TypeInfo& info = Info(&context);
        if (!json.is_object()) context.Fail(fmt::format("expected an object of type '{0}'", info.name));
        context.ReadFields(info, &value, json);
    }
    static Json Write(const T& value, WriteContext& context) {
        return context.WriteFields(Info(nullptr), &value);
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(bool& value, const Json& json, ReadContext& context) {
        if (!json.is_boolean()) context.Fail("expected true or false");
        value = json.get<bool>();
    }
    static Json Write(bool value, WriteContext&) { return value; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, ReadContext& context) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (!std::in_range<T>(v)) context.Fail(fmt::format("{0} is out of range", v));
            value = static_cast<T>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if (!std::in_range<T>(v)) context.Fail(fmt::format("{0} is out of range", v));
            value = static_cast<T>(v);
        } else {
            context.Fail("expected an integer");
        }
    }
    static Json Write(T value, WriteContext&) { return value; }
};

// Floats are written as the shortest text that reads back the same value; the non-finite
// values, which JSON lacks, as the texts "NaN", "Infinity" and "-Infinity".
template <class T>
    requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, ReadContext& context) {
        if (json.is_number()) {
            value = static_cast<T>(json.get<double>());
        } else if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN") value = std::numeric_limits<T>::quiet_NaN();
            else if (text == "Infinity") value = std::numeric_limits<T>::infinity();
            else if (text == "-Infinity") value = -std::numeric_limits<T>::infinity();
            else context.Fail("expected a number");
        } else {
            context.Fail("expected a number");
        }
    }
    static Json Write(T value, WriteContext& context) {
        if (context.Counting()) return nullptr;
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if constexpr (std::is_same_v<T, float>) {
            // The double nearest the float's shortest text, so the file shows that text.
            const std::string text = fmt::format("{}", value);
            double shortest = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), shortest);
            return shortest;
        } else {
            return value;
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const Json& json, ReadContext& context) {
        if (!json.is_string()) context.Fail("expected a text");
        value = json.get<std::string>();
    }
    static Json Write(const std::string& value, WriteContext& context) {
        if (context.Counting()) return nullptr;
        return value;
    }
};

// Enumerations are stored as their integer values.
template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Read(T& value, const Json& json, ReadContext& context) {
        Underlying raw{};
        FieldCodec<Underlying>::Read(raw, json, context);
        value = static_cast<T>(raw);
    }
    static Json Write(T value, WriteContext& context) {
        return FieldCodec<Underlying>::Write(static_cast<Underlying>(value), context);
    }
};

// A list: [] reads as empty. A list cannot be null; use std::optional<std::vector<T>> for a
// list that may be missing.
template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static void Read(std::vector<T, A>& value, const Json& json, ReadContext& context) {
        if (!json.is_array()) context.Fail("expected a list");
        value.clear();
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadPathScope scope(context, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool item = false;
                FieldCodec<bool>::Read(item, json[i], context);
                value[i] = item;
            } else {
                FieldCodec<T>::Read(value[i], json[i], context);
            }
        }
    }
    static Json Write(const std::vector<T, A>& value, WriteContext& context) {
        if (context.Counting()) {
            // Items that reach no object or hook need no first pass.
            if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string>)
                for (const T& item : value) FieldCodec<T>::Write(item, context);
            return nullptr;
        }
        Json out = Json::array();
        out.get_ref<Json::array_t&>().reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) out.push_back(static_cast<bool>(value[i]));
            else out.push_back(FieldCodec<T>::Write(value[i], context));
        }
        return out;
    }
};

// null reads as empty; anything else as a T.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        FieldCodec<T>::Read(*value, json, context);
    }
    static Json Write(const std::optional<T>& value, WriteContext& context) {
        if (!value) return nullptr;
        return FieldCodec<T>::Write(*value, context);
    }
};

// A shared object: null, {"$ref": id} of an object of this file (scene objects and
// components included; a component field may name a scene object), {"$asset": path} of a
// configuration asset (shared through the asset cache), or an object written in place with its "$type" (optional when the field's
// own type is registered and can be made) and optional "$id".
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<Object, T>, "shared fields hold Engine::Object types");

    template <class Assign>
    static void ReadWith(const Json& json, ReadContext& context, Assign assign) {
        if (json.is_null()) {
            assign(nullptr);
            return;
        }
        if (!json.is_object()) context.Fail("expected an object, a reference or null");
        if (auto ref = json.find(ReadContext::REF_KEY); ref != json.end()) {
            if (!ref->is_string() || json.size() != 1) context.Fail("a reference is {\"$ref\": \"<id>\"}");
            context.AddRef(ref->template get<std::string>(), typeid(T), [assign](const ObjectPtr& found) {
                auto typed = std::dynamic_pointer_cast<T>(found);
                // A component field may name the scene object: its first component of that type.
                if constexpr (std::is_base_of_v<Component, T>) {
                    if (!typed)
                        if (auto object = std::dynamic_pointer_cast<GameObject>(found)) typed = object->template GetComponent<T>();
                }
                if (!typed) return false;
                assign(std::move(typed));
                return true;
            });
            return;
        }
        if (auto asset = json.find(ReadContext::ASSET_KEY); asset != json.end()) {
            if (!asset->is_string() || json.size() != 1) context.Fail("an asset reference is {\"$asset\": \"<path>\"}");
            const std::string path = asset->template get<std::string>();
            ObjectPtr loaded = context.LoadAsset(path);
            auto typed = std::dynamic_pointer_cast<T>(loaded);
            if (!typed)
                context.Fail(fmt::format("asset '{0}' is a '{1}', not a '{2}'", path, TypeRegistry::NameOf(typeid(*loaded)),
                                         TypeRegistry::NameOf(typeid(T))));
            assign(std::move(typed));
            return;
        }
        ObjectPtr made = context.ReadNewObject(json, TypeRegistry::Instance().Find(std::type_index(typeid(T))));
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed)
            context.Fail(fmt::format("type '{0}' is not a '{1}'", TypeRegistry::NameOf(typeid(*made)),
                                     TypeRegistry::NameOf(typeid(T))));
        assign(std::move(typed));
    }

    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        std::shared_ptr<T>* target = &value;
        ReadWith(json, context, [target](std::shared_ptr<T> v) { *target = std::move(v); });
    }
    static Json Write(const std::shared_ptr<T>& value, WriteContext& context) {
        return context.WriteObject(std::static_pointer_cast<const Object>(value));
    }
};

// A reference that does not keep its target alive (scene objects and components).
template <class T>
struct FieldCodec<std::weak_ptr<T>> {
    static void Read(std::weak_ptr<T>& value, const Json& json, ReadContext& context) {
        std::weak_ptr<T>* target = &value;
        FieldCodec<std::shared_ptr<T>>::ReadWith(json, context, [target](std::shared_ptr<T> v) { *target = v; });
    }
    static Json Write(const std::weak_ptr<T>& value, WriteContext& context) {
        return FieldCodec<std::shared_ptr<T>>::Write(value.lock(), context);
    }
};

// Kept as parsed (object templates keep their scene object this way).
template <>
struct FieldCodec<Json> {
    static void Read(Json& value, const Json& json, ReadContext&) { value = json; }
    static Json Write(const Json& value, WriteContext& context) {
        if (context.Counting()) return nullptr;
        return value;
    }
};

} // namespace Engine
