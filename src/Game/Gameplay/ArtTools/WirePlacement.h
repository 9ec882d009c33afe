/*
 * Keeps the settings for laying a wire towards an end point and gives them to data under their
 * names without the underscore.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

// Stretches a wire from its object to a finish point (an editor button).
class WirePlacement : public Engine::Component {
public:
    void PlaceWire();

    static void Register(Engine::TypeBuilder<WirePlacement> type) {
        type.Field("wire", &WirePlacement::_wire)
            .Field("finishPosition", &WirePlacement::_finishPosition)
            .Field("offsetX", &WirePlacement::_offsetX)
            .Field("sizeZ", &WirePlacement::_sizeZ);
    }

private:
    // Held weakly, as is the finish point: this component keeps neither alive, so lock each before
    // use.
    std::weak_ptr<Engine::Transform> _wire;
    std::weak_ptr<Engine::Transform> _finishPosition;
    float _offsetX = 1.0f;
    bool _sizeZ = false;
};
