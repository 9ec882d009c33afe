/*
 * Builds a tree of live GameObjects from parsed JSON, depth first: an object is created, its
 * transform, layer, tag and hidden flag are set, its components attached, its children read, and
 * its active flag applied at the end. ReadContext is the state the functions share: it holds the
 * path for error texts, the ids seen so far and the references and hooks still queued. Nothing
 * here resolves or runs those, so the caller must do it once the reading is over. Bad data leaves
 * through context.Fail, which throws.
 */
#include "Engine/Data/SceneObjectReader.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Data/FieldCodec.h"
#include "Engine/Data/ReadPathScope.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Math/Layers.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 9> OBJECT_KEYS{"$id",    "name",      "active",     "layer",   "tag",
                                                      "hidden", "transform", "components", "children"};
constexpr std::array<std::string_view, 4> TRANSFORM_KEYS{"$id", "position", "rotation", "scale"};

// Fails on the first key that is not in the list. Missing keys are accepted, so a misspelt one
// would otherwise pass unnoticed: "positon" in a plain transform stops the read with "unknown key
// 'positon' of a transform".
template <std::size_t N>
void CheckKeys(const Json& object, const std::array<std::string_view, N>& allowed, ReadContext& context,
               std::string_view what) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view key : allowed) known = known || key == it.key();
        if (!known) context.Fail(fmt::format("unknown key '{0}' of {1}", it.key(), what));
    }
}

// An absent key leaves value untouched, so callers put the default in it first. The scope takes
// the key off the error path again even when Read throws.
template <class T>
void ReadMember(const Json& object, std::string_view key, T& value, ReadContext& context) {
    auto it = object.find(key);
    if (it == object.end()) return;
    ReadPathScope scope(context, key);
    FieldCodec<T>::Read(value, *it, context);
}

void AddId(const Json& object, const ObjectPtr& target, ReadContext& context) {
    auto it = object.find(ReadContext::ID_KEY);
    if (it == object.end()) return;
    if (!it->is_string()) context.Fail("'$id' must be a text");
    context.AddId(it->get<std::string>(), target);
}

// The plain transform, or a transform subclass given by "$type" (a UI element's rectangle)
// that replaces it, with the subclass's registered fields.
void ReadTransform(const Json& data, GameObject& object, ReadContext& context) {
    if (!data.is_object()) context.Fail("expected an object");
    if (auto typeIt = data.find(ReadContext::TYPE_KEY); typeIt != data.end()) {
        if (!typeIt->is_string()) context.Fail("'$type' must be a text");
        const std::string name = typeIt->get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(name);
        if (info == nullptr) context.Fail(fmt::format("unknown type '{0}'", name));
        ObjectPtr made = info->factory ? info->factory() : nullptr;
        auto transform = std::dynamic_pointer_cast<Transform>(made);
        if (!transform) context.Fail(fmt::format("type '{0}' is not a transform", name));
        // CheckKeys is not used on this branch because the subclass brings keys of its own.
        // ReadFields checks them instead, with the three keys read further down passed as
        // reserved.
        context.ReadFields(*info, info->fromObject(made.get()), data, {"position", "rotation", "scale"});
        object.AddComponent(transform);
    } else {
        CheckKeys(data, TRANSFORM_KEYS, context, "a transform");
    }
    // Fetched after any replacement, so the id and the values below go to the transform the object
    // ends up with.
    Transform& transform = *object.Transform();
    AddId(data, object.Transform(), context);
    Vector3 position = transform.LocalPosition();
    Vector3 euler = transform.LocalEulerAngles();
    Vector3 scale = transform.LocalScale();
    ReadMember(data, "position", position, context);
    ReadMember(data, "rotation", euler, context);
    ReadMember(data, "scale", scale, context);
    // A setter runs only when its key is present, so an absent rotation is not passed through
    // Euler angles and back.
    if (data.contains("position")) transform.SetLocalPosition(position);
    if (data.contains("rotation")) transform.SetLocalEulerAngles(euler);
    if (data.contains("scale")) transform.SetLocalScale(scale);
}

// The component is filled in before its owner sees it: fields are read and the enabled state is
// set first, and attaching comes last. References in its fields may still be queued in the context
// at that point.
void ReadComponent(const Json& data, GameObject& owner, ReadContext& context) {
    if (!data.is_object()) context.Fail("expected a component");
    auto typeIt = data.find(ReadContext::TYPE_KEY);
    if (typeIt == data.end()) context.Fail("missing '$type'");
    if (!typeIt->is_string()) context.Fail("'$type' must be a text");
    const std::string name = typeIt->get<std::string>();
    const TypeInfo* info = TypeRegistry::Instance().Find(name);
    if (info == nullptr) context.Fail(fmt::format("unknown type '{0}'", name));
    if (!info->factory) context.Fail(fmt::format("type '{0}' cannot be created", name));
    ObjectPtr made = info->factory();
    auto component = std::dynamic_pointer_cast<Component>(made);
    if (!component) context.Fail(fmt::format("type '{0}' is not a component", name));
    // A transform is a component too and passes the check above, so it has to be refused
    // separately.
    if (std::dynamic_pointer_cast<Transform>(made))
        context.Fail(fmt::format("type '{0}' is a transform: it is given by the object's 'transform'", name));
    AddId(data, made, context);
    bool enabled = true;
    ReadMember(data, "enabled", enabled, context);
    // fromObject turns the Object pointer into the address of the registered type's own part,
    // which the field readers expect. With multiple inheritance the two addresses can differ.
    context.ReadFields(*info, info->fromObject(made.get()), data, {"enabled"});
    if (!enabled) component->SetEnabled(false);
    owner.AddComponent(component);
}

std::shared_ptr<GameObject> ReadObject(const Json& data, ReadContext& context,
                                       std::vector<std::shared_ptr<GameObject>>* made,
                                       const std::shared_ptr<Transform>& parent) {
    if (!data.is_object()) context.Fail("expected a scene object");
    CheckKeys(data, OBJECT_KEYS, context, "a scene object");
    std::string name = "GameObject";
    ReadMember(data, "name", name, context);
    std::shared_ptr<GameObject> object = GameObject::Create(std::move(name));
    if (made != nullptr) made->push_back(object);
    AddId(data, object, context);
    if (auto it = data.find("transform"); it != data.end()) {
        ReadPathScope scope(context, "transform");
        ReadTransform(*it, *object, context);
    }
    // Linked only after ReadTransform, which may have swapped the transform for a subclass.
    if (parent) object->Transform()->SetParent(parent, false);

    std::string layer;
    ReadMember(data, "layer", layer, context);
    // Tests the key, not the text: an explicit "" is looked up like any other name, while a
    // missing key leaves the object's layer alone.
    if (data.contains("layer")) {
        const int index = Layers::NameToLayer(layer);
        if (index < 0) {
            // ReadMember has already popped its scope, so the name is pushed again to make the
            // error path end in "layer".
            ReadPathScope scope(context, "layer");
            context.Fail(fmt::format("unknown layer '{0}'", layer));
        }
        object->SetLayer(index);
    }
    // Starts from the current tag, so a missing key sets the same tag again.
    std::string tag = object->Tag();
    ReadMember(data, "tag", tag, context);
    object->SetTag(std::move(tag));
    bool hidden = false;
    ReadMember(data, "hidden", hidden, context);
    object->SetHidden(hidden);

    if (auto it = data.find("components"); it != data.end()) {
        ReadPathScope scope(context, "components");
        if (!it->is_array()) context.Fail("expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            ReadPathScope item(context, i);
            ReadComponent((*it)[i], *object, context);
        }
    }
    if (auto it = data.find("children"); it != data.end()) {
        ReadPathScope scope(context, "children");
        if (!it->is_array()) context.Fail("expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            ReadPathScope item(context, i);
            // Children get no list, so made receives just the object Read was called for. Each
            // level adds two path segments, "children" and the index, so with MAX_DEPTH at 256 the
            // recursion can go at most 128 levels down.
            ReadObject((*it)[i], context, nullptr, object->Transform());
        }
    }
    // Last, so that an inactive object's components were all attached first.
    bool active = true;
    ReadMember(data, "active", active, context);
    if (!active) object->SetActive(false);
    return object;
}

} // namespace

std::shared_ptr<GameObject> SceneObjectReader::Read(const Json& data, ReadContext& context,
                                                    std::vector<std::shared_ptr<GameObject>>& made,
                                                    const std::shared_ptr<Transform>& parent) {
    return ReadObject(data, context, &made, parent);
}

void SceneObjectReader::ReadList(const Json& objects, ReadContext& context,
                                 std::vector<std::shared_ptr<GameObject>>& made) {
    if (!objects.is_array()) context.Fail("expected a list");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ReadPathScope item(context, i);
        // If a later entry fails, the roots read before it are already in made for the caller to
        // deal with.
        Read(objects[i], context, made);
    }
}

} // namespace Engine
