#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {

class AssetDatabase;

// The state of one file being read: where the reader is (for error texts), the objects that
// carry an "$id", references waiting for the end of the file, and the hooks to run once the
// whole file has been read and resolved. Any bad data throws DataError through Fail.
class ReadContext {
public:
    // A reference target resolved at the end of the file; returns false when the object found
    // is not of the field's type.
    using RefSetter = std::function<bool(const ObjectPtr&)>;

    ReadContext(std::string fileName, AssetDatabase* assets);

    const std::string& FileName() const { return _fileName; }
    // Scene and template reads refuse components written inline in a field: they exist only
    // on scene objects there.
    bool IsSceneData() const { return _sceneData; }
    void SetSceneData(bool sceneData) { _sceneData = sceneData; }
    AssetDatabase* Assets() const { return _assets; }

    // "objects[0].components[1].installers[2]", empty at the root.
    std::string PathText() const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailAt(const std::string& path, std::string_view message) const;

    void PushField(std::string_view name) {
        CheckDepth();
        _path.emplace_back(std::string(name));
    }
    void PushIndex(std::size_t index) {
        CheckDepth();
        _path.emplace_back(index);
    }
    void Pop() { _path.pop_back(); }

    // Reads a registered shared object (or value) from its JSON object into self: checks for
    // unknown keys, reads each registered field present, and queues the type's hooks.
    // `reserved` names keys the caller reads itself (a component's "enabled").
    void ReadFields(const TypeInfo& info, void* self, const Json& object,
                    std::initializer_list<std::string_view> reserved = {});
    // Makes the object described by `object` (its "$type", or `fallback` when it has none),
    // registers its "$id" and reads its fields. `expected` names the field's type for errors.
    ObjectPtr ReadNewObject(const Json& object, const TypeInfo* fallback);
    void AddId(const std::string& id, ObjectPtr object);
    void AddRef(const std::string& id, std::type_index expected, RefSetter setter);
    ObjectPtr LoadAsset(const std::string& path);
    // Keeps an object made during the read alive until the read ends.
    void Keep(ObjectPtr object) { _made.push_back(std::move(object)); }

    // Resolves the queued references (all checks end here), then runs every after-read hook
    // in reading order (inner objects first), then every after-load hook in the same order.
    void ResolveRefs();
    void RunHooks();
    void Finish();

    // Reserved keys of data objects.
    static constexpr std::string_view TYPE_KEY = "$type";
    static constexpr std::string_view ID_KEY = "$id";
    static constexpr std::string_view REF_KEY = "$ref";
    static constexpr std::string_view ASSET_KEY = "$asset";
    // Deeper data is refused, so a hostile file cannot exhaust the stack.
    static constexpr std::size_t MAX_DEPTH = 256;

private:
    void CheckDepth() const {
        if (_path.size() >= MAX_DEPTH) Fail("the data is nested too deeply");
    }

    struct PathSegment {
        PathSegment(std::string f) : field(std::move(f)) {}
        PathSegment(std::size_t i) : index(i), isIndex(true) {}
        std::string field;
        std::size_t index = 0;
        bool isIndex = false;
    };
    struct PendingRef {
        std::string id;
        std::string path;
        std::type_index expected;
        RefSetter setter;
    };
    struct Hook {
        const TypeInfo* info;
        void* self;
    };

    std::string _fileName;
    AssetDatabase* _assets;
    bool _sceneData = false;
    std::vector<PathSegment> _path;
    std::unordered_map<std::string, ObjectPtr> _ids;
    std::vector<PendingRef> _refs;
    std::vector<Hook> _hooks;
    std::vector<ObjectPtr> _made;
};

} // namespace Engine
