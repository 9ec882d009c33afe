/*
 * Turns registered objects into Json by walking the fields of their TypeInfo, with the same code
 * serving both passes. WriteRoot sends the root to WriteInline, while WriteObject first tries the
 * shorter forms for an object: an external reference, an asset path or null. Field writers receive
 * this context, so nested objects can come back through it. The first pass fills _counts, which
 * the second reads to decide who gets an id, so both must run in that order on one context.
 */
#include "Engine/Data/WriteContext.h"

#include <fmt/format.h>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/TypeRegistry.h"

namespace Engine {

WriteContext::WriteContext(AssetDatabase* assets, ExternalIds externals)
    : _assets(assets), _externals(std::move(externals)) {}

Json WriteContext::WriteRoot(const std::shared_ptr<const Object>& root) {
    if (!root) return nullptr;
    return WriteTwice([&root](WriteContext& context) { return context.WriteInline(*root); });
}

Json WriteContext::WriteObject(const std::shared_ptr<const Object>& object) {
    if (!object) return nullptr;
    // The external id is tried first, so an object with both an id and an asset path is written by
    // its id.
    if (_externals) {
        if (auto id = _externals(*object)) return Json{{ReadContext::REF_KEY, *id}};
    }
    if (_assets != nullptr) {
        if (const std::string* path = _assets->PathOf(*object)) return Json{{ReadContext::ASSET_KEY, *path}};
    }
    // A scene object or component outside what is written has no form here.
    if (dynamic_cast<const EngineObject*>(object.get()) != nullptr) return nullptr;
    return WriteInline(*object);
}

Json WriteContext::WriteInline(const Object& object) {
    const Object* key = &object;
    if (_counting) {
        if (++_counts[key] > 1) return nullptr; // its fields were walked the first time
    } else if (auto it = _ids.find(key); it != _ids.end()) {
        return Json{{ReadContext::REF_KEY, it->second}};
    }
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(object)));
    if (info == nullptr || !info->isObject)
        throw InvalidOperationException(
            fmt::format("Type '{0}' is not registered for writing", TypeRegistry::NameOf(typeid(object))));
    const void* self = info->fromObject(const_cast<Object*>(&object));
    if (_counting) return WriteFields(*info, self);
    Json out = Json::object();
    // The two extra places are for the type and id entries.
    out.get_ref<Json::object_t&>().reserve(info->fields.size() + 2);
    out[std::string(ReadContext::TYPE_KEY)] = info->name;
    if (auto count = _counts.find(key); count != _counts.end() && count->second > 1) {
        const std::string id = std::to_string(_nextId++);
        // The id is stored before the fields are written, so a cycle leading back here ends in a
        // reference. With a count of 2, the first visit writes id "1" and the second returns only
        // a reference to "1".
        _ids.emplace(key, id);
        out[std::string(ReadContext::ID_KEY)] = id;
    }
    WriteFieldsInto(out, *info, self);
    return out;
}

Json WriteContext::WriteFields(const TypeInfo& info, const void* self) {
    if (_counting) {
        // Only the hooks and the objects reached count here; the values are not kept.
        if (info.beforeWrite) info.beforeWrite(const_cast<void*>(self));
        // Fields are read after the hook has run, so objects the hook puts in place are counted
        // too.
        for (const FieldInfo& field : info.fields) field.write(self, *this);
        return nullptr;
    }
    Json out = Json::object();
    WriteFieldsInto(out, info, self);
    return out;
}

void WriteContext::WriteFieldsInto(Json& out, const TypeInfo& info, const void* self) {
    auto& fields = out.get_ref<Json::object_t&>();
    fields.reserve(fields.size() + info.fields.size());
    for (const FieldInfo& field : info.fields) out[field.name] = field.write(self, *this);
}

} // namespace Engine
