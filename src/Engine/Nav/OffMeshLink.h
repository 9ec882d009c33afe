#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Nav {

// A link between two points of the navigation mesh that walking cannot join (a jump between
// ledges). Surfaces take the links of the loaded scenes when they build; moving the ends needs a
// rebuild. Data: "startTransform" and "endTransform" ($ref), "biDirectional", "area" (a name).
class OffMeshLink : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> StartTransform() const { return _startTransform.lock(); }
    void SetStartTransform(const std::shared_ptr<Engine::Transform>& t) { _startTransform = t; }
    std::shared_ptr<Engine::Transform> EndTransform() const { return _endTransform.lock(); }
    void SetEndTransform(const std::shared_ptr<Engine::Transform>& t) { _endTransform = t; }
    bool BiDirectional() const { return _biDirectional; }
    void SetBiDirectional(bool value) { _biDirectional = value; }
    const std::string& Area() const { return _area; }
    void SetArea(std::string area) { _area = std::move(area); }

    static void Register(Engine::TypeBuilder<OffMeshLink> type);

private:
    std::weak_ptr<Engine::Transform> _startTransform;
    std::weak_ptr<Engine::Transform> _endTransform;
    bool _biDirectional = true;
    std::string _area = "Jump";
};

} // namespace Engine::Nav
