/*
 * Turns a GameObject tree into JSON by running the same writing code twice. TreeIds first gives
 * the tree's objects and components candidate ids. While fields are written, the WriteContext asks
 * Find for the id of an object they refer to, and Find notes which ids were needed, so that the
 * second pass can put "$id" on just those. Ids must therefore be assigned before the first pass,
 * and the used set must survive between the passes.
 */
#include "Engine/Data/SceneObjectWriter.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/FieldCodec.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Data/WriteContext.h"
#include "Engine/Math/Layers.h"

namespace Engine {
namespace {

struct TreeIds {
    std::unordered_map<const Object*, std::string> ids;
    std::unordered_set<const Object*> used;
    std::unordered_map<const Object*, std::string> outsideIds;
    std::vector<ObjectPtr>* outside = nullptr;

    // Objects and components share one counter, so the numbers never repeat. A root with two
    // listed components gets o1, c2 and c3, and its first child gets o4.
    void Assign(const GameObject& object) {
        ids.emplace(&object, fmt::format("o{0}", ids.size() + 1));
        for (const auto& component : object.Components()) ids.emplace(component.get(), fmt::format("c{0}", ids.size() + 1));
        for (const auto& child : object.ChildObjects()) Assign(*child);
    }

    std::optional<std::string> Find(const Object& object) {
        if (auto it = ids.find(&object); it != ids.end()) {
            used.insert(&object);
            return it->second;
        }
        // Without an outside list, or for a target that is not an EngineObject, there is no id to
        // give and the caller gets nullopt.
        if (outside == nullptr) return std::nullopt;
        auto* engineObject = dynamic_cast<const EngineObject*>(&object);
        if (engineObject == nullptr) return std::nullopt;
        if (auto it = outsideIds.find(&object); it != outsideIds.end()) return it->second;
        // Taken before the push, so the number is the index the object lands at: with an empty
        // list the id is outside0 and the object becomes entry 0. Later references to it reuse the
        // id through outsideIds.
        const std::string id = SceneObjectWriter::OutsideId(outside->size());
        outside->push_back(std::const_pointer_cast<EngineObject>(engineObject->shared_from_this()));
        outsideIds.emplace(&object, id);
        return id;
    }

    // During the first pass an object may be written before a later field refers to it, so its id
    // can be missing from that result. The lookup with at cannot fail, because used holds only
    // keys found in ids.
    void PutId(Json& out, const Object& object) const {
        if (used.count(&object) != 0) out[std::string(ReadContext::ID_KEY)] = ids.at(&object);
    }
};

Json WriteTree(const GameObject& object, WriteContext& context, TreeIds& tree) {
    Json out = Json::object();
    tree.PutId(out, object);
    out["name"] = object.Name();
    out["active"] = object.ActiveSelf();
    // A layer without a name is left out, since the reader refuses names it cannot find.
    if (const std::string layer = Layers::LayerToName(object.Layer()); !layer.empty()) out["layer"] = layer;
    out["tag"] = object.Tag();
    if (object.IsHidden()) out["hidden"] = true;

    const Transform& transform = *object.Transform();
    Json t = Json::object();
    // Compares the exact type: a plain Transform needs no "$type" and no registration, but a
    // subclass needs both.
    if (typeid(transform) != typeid(Transform)) {
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(transform)));
        if (info == nullptr)
            throw InvalidOperationException(
                fmt::format("Type '{0}' is not registered for writing", TypeRegistry::NameOf(typeid(transform))));
        t[std::string(ReadContext::TYPE_KEY)] = info->name;
        Json fields = context.WriteFields(*info, info->fromObject(const_cast<Transform*>(&transform)));
        // Merged before the id and the three standard values, which therefore win if a field has
        // the same key.
        for (auto it = fields.begin(); it != fields.end(); ++it) t[it.key()] = std::move(it.value());
    }
    tree.PutId(t, transform);
    t["position"] = FieldCodec<Vector3>::Write(transform.LocalPosition(), context);
    t["rotation"] = FieldCodec<Vector3>::Write(transform.LocalEulerAngles(), context);
    t["scale"] = FieldCodec<Vector3>::Write(transform.LocalScale(), context);
    out["transform"] = std::move(t);

    Json components = Json::array();
    for (const auto& component : object.Components()) {
        // Already written under "transform", and the reader refuses transforms in this list.
        if (component.get() == &transform) continue;
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(*component)));
        if (info == nullptr)
            throw InvalidOperationException(
                fmt::format("Type '{0}' is not registered for writing", TypeRegistry::NameOf(typeid(*component))));
        Json c = Json::object();
        c[std::string(ReadContext::TYPE_KEY)] = info->name;
        tree.PutId(c, *component);
        // Written only when it differs from the reader's default of true.
        if (!component->Enabled()) c["enabled"] = false;
        Json fields = context.WriteFields(*info, info->fromObject(component.get()));
        for (auto it = fields.begin(); it != fields.end(); ++it) c[it.key()] = std::move(it.value());
        components.push_back(std::move(c));
    }
    if (!components.empty()) out["components"] = std::move(components);

    Json children = Json::array();
    for (const auto& child : object.ChildObjects()) children.push_back(WriteTree(*child, context, tree));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

} // namespace

std::string SceneObjectWriter::OutsideId(std::size_t index) { return fmt::format("outside{0}", index); }

Json SceneObjectWriter::Write(const GameObject& root, AssetDatabase* assets, std::vector<ObjectPtr>* outside) {
    TreeIds tree;
    tree.outside = outside;
    tree.Assign(root);
    WriteContext context(assets, [&tree](const Object& object) { return tree.Find(object); });
    return context.WriteTwice([&](WriteContext& c) {
        // The second pass starts again from nothing, with the used ids the first pass found.
        if (outside != nullptr) {
            // Both are cleared together: an id kept in outsideIds would point at an entry no
            // longer in the list. Whatever the caller had in the list is dropped too.
            outside->clear();
            tree.outsideIds.clear();
        }
        return WriteTree(root, c, tree);
    });
}

} // namespace Engine
