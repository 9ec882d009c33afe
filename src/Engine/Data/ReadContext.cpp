/*
 * Carries the state of one document read: the current path for error texts, the ids met, the
 * references to set and the hooks to run. ReadNewObject picks a type and makes the object, and
 * ReadFields hands the fields present to their registered readers. ResolveRefs has to wait for the
 * whole read, since a reference may name an object further down, and RunHooks comes after it so
 * that hooks see the references set.
 */
#include "Engine/Data/ReadContext.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/DataError.h"
#include "Engine/Data/JsonDocumentParser.h"
#include "Engine/Data/ReadPathScope.h"
#include "Engine/Data/TypeRegistry.h"

namespace Engine {

ReadContext::ReadContext(std::string fileName, AssetDatabase* assets)
    : _fileName(std::move(fileName)), _assets(assets) {}

// Joins the segments with a dot before a field unless it comes first: field "objects", index 2,
// field "name" gives "objects[2].name".
std::string ReadContext::PathText() const {
    std::string text;
    for (const PathSegment& segment : _path) {
        if (segment.isIndex) {
            text += fmt::format("[{0}]", segment.index);
        } else {
            if (!text.empty()) text += '.';
            text += segment.field;
        }
    }
    return text;
}

void ReadContext::Fail(std::string_view message) const { FailAt(PathText(), message); }

void ReadContext::FailAt(const std::string& path, std::string_view message) const {
    if (path.empty()) throw DataError(fmt::format("Data error in {0}: {1}", _fileName, message));
    throw DataError(fmt::format("Data error in {0} at {1}: {2}", _fileName, path, message));
}

void ReadContext::ReadFields(const TypeInfo& info, void* self, const Json& object,
                             std::initializer_list<std::string_view> reserved) {
    if (!object.is_object()) Fail(fmt::format("expected an object of type '{0}'", info.name));
    // Keys are checked before the first field is read, so an unknown one fails while `self` is
    // still untouched by this call.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') {
            if (key == TYPE_KEY || key == ID_KEY) continue;
            Fail(fmt::format("unexpected key '{0}'", key));
        }
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        if (info.FindField(key) == nullptr) Fail(fmt::format("unknown field '{0}' of type '{1}'", key, info.name));
    }
    // Reads in registration order, whatever order the file has.
    for (const FieldInfo& field : info.fields) {
        auto it = object.find(field.name);
        if (it == object.end()) continue; // absent: the code default stays
        ReadPathScope scope(*this, field.name);
        try {
            field.read(self, *it, *this);
        } catch (const Json::exception& e) {
            // Caught inside the path scope, so the error names the field whose reader threw.
            Fail(JsonDocumentParser::LibraryMessage(e));
        }
    }
    // Queued after the fields, so an object nested in them and read through this context has its
    // hooks run before its owner's. The entry holds a raw pointer: `self` must stay alive and in
    // place until RunHooks.
    if (info.afterRead || info.afterReadIn || info.afterLoad) _hooks.push_back({&info, self});
}

ObjectPtr ReadContext::ReadNewObject(const Json& object, const TypeInfo* fallback) {
    if (!object.is_object()) Fail("expected an object, a reference or null");
    const TypeInfo* info = fallback;
    auto typeIt = object.find(TYPE_KEY);
    // A "$type" in the data wins over the fallback, which serves only when the key is absent and
    // the type can be created.
    if (typeIt != object.end()) {
        if (!typeIt->is_string()) Fail("'$type' must be a text");
        const std::string name = typeIt->get<std::string>();
        info = TypeRegistry::Instance().Find(name);
        if (info == nullptr) Fail(fmt::format("unknown type '{0}'", name));
    } else if (info == nullptr || !info->factory) {
        Fail("missing '$type'");
    }
    if (!info->isObject) Fail(fmt::format("type '{0}' is not a shared object type", info->name));
    if (!info->factory) Fail(fmt::format("type '{0}' cannot be created", info->name));
    if (info->isEngineObject && _sceneData)
        Fail(fmt::format("type '{0}' is a scene object or component: it is made only in a scene object's "
                         "'components' list",
                         info->name));
    ObjectPtr made = info->factory();
    Keep(made);
    auto idIt = object.find(ID_KEY);
    if (idIt != object.end()) {
        if (!idIt->is_string()) Fail("'$id' must be a text");
        AddId(idIt->get<std::string>(), made);
    }
    // Field readers expect the address of the registered type itself, which can differ from that
    // of its Object base.
    ReadFields(*info, info->fromObject(made.get()), object);
    return made;
}

void ReadContext::AddId(const std::string& id, ObjectPtr object) {
    if (!_ids.emplace(id, std::move(object)).second) Fail(fmt::format("duplicate $id '{0}'", id));
}

void ReadContext::AddRef(const std::string& id, std::type_index expected, RefSetter setter) {
    // The path is stored as text now, because by the time references are resolved the read has
    // moved on from this place.
    _refs.push_back({id, PathText(), expected, std::move(setter)});
}

ObjectPtr ReadContext::LoadAsset(const std::string& path) {
    if (_assets == nullptr) Fail(fmt::format("asset '{0}' cannot be loaded here: no asset database", path));
    return _assets->LoadReferenced(path, *this);
}

void ReadContext::ResolveRefs() {
    for (PendingRef& ref : _refs) {
        auto it = _ids.find(ref.id);
        if (it == _ids.end()) FailAt(ref.path, fmt::format("unresolved reference '{0}'", ref.id));
        // The setter returns false when the object found is not of the type it needs.
        if (!ref.setter(it->second))
            FailAt(ref.path, fmt::format("reference '{0}' is a '{1}', not a '{2}'", ref.id,
                                         TypeRegistry::NameOf(typeid(*it->second)), TypeRegistry::NameOf(ref.expected)));
    }
    _refs.clear();
}

void ReadContext::RunHooks() {
    // Taken into a local first, so the loops walk a list that a hook cannot change, and a second
    // call does not run the same hooks again.
    const auto hooks = std::move(_hooks);
    _hooks.clear();
    // A hook that reads a raw JSON field the wrong way, or refuses what was read with an
    // ArgumentException, makes a data error, not a crash.
    const Hook* running = nullptr;
    try {
        for (const Hook& hook : hooks) {
            // Noted before the calls so that the handlers below can name the type whose hook
            // threw.
            running = &hook;
            if (hook.info->afterReadIn) hook.info->afterReadIn(hook.self, *this);
            if (hook.info->afterRead) hook.info->afterRead(hook.self);
        }
        // A second pass, so that afterLoad starts only once the after-read hooks of the whole
        // document are done.
        for (const Hook& hook : hooks) {
            running = &hook;
            if (hook.info->afterLoad) hook.info->afterLoad(hook.self);
        }
    } catch (const Json::exception& e) {
        // The empty path leaves out the "at ..." part; the type name tells where to look instead.
        FailAt({}, fmt::format("an object of type '{0}' holds bad data: {1}", running->info->name, JsonDocumentParser::LibraryMessage(e)));
    } catch (const ArgumentException& e) {
        // A type that checks itself after reading (as its constructor does) refuses the file.
        FailAt({}, fmt::format("an object of type '{0}' holds bad data: {1}", running->info->name, e.what()));
    }
}

void ReadContext::Finish() {
    ResolveRefs();
    RunHooks();
}

} // namespace Engine
