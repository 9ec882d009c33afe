#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

namespace Game::Meta {

// Layout tool: a row of points centred on the object, and as many placed children under a UI
// container.
class VectorArrayGenerator : public Engine::Component {
public:
    std::weak_ptr<Engine::RectTransform> ParentUI;
    int NumberOfPoints = 8;
    float DistanceBetweenPoints = 2.0f;
    std::shared_ptr<Engine::ObjectTemplate> PointTemplate;
    std::vector<Engine::Vector3> Points;

    void GeneratePoints();
    std::vector<Engine::Vector3> GeneratePoints(Engine::Vector3 center, int count) const;
    // Only with both ParentUI and PointTemplate: the children of ParentUI replaced by
    // NumberOfPoints copies of the template, placed along the row.
    void GenerateUIPoints();

    static void Register(Engine::TypeBuilder<VectorArrayGenerator> type);
};

} // namespace Game::Meta
