#pragma once

#include "Engine/Math/Vector2.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector.h"

namespace Corvel::Elements {

class ReactiveVector2 final : public ReactiveVector<Engine::Vector2> {
public:
    using ReactiveVector::ReactiveVector;
};

} // namespace Corvel::Elements
