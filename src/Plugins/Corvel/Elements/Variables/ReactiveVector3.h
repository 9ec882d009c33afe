#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector.h"

namespace Corvel::Elements {

class ReactiveVector3 final : public ReactiveVector<Engine::Vector3> {
public:
    using ReactiveVector::ReactiveVector;
};

} // namespace Corvel::Elements
