#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

class Scene;

// Where scene content comes from (the data loader reads files; tests build it in code).
class ISceneSource : public virtual Object {
public:
    // Creates the objects of `scene` (its name and build index say which): GameObject::Create puts
    // them into it. Runs inside a construction scope, so no lifecycle call happens until it
    // returns. false means the content could not be made (the source logs why): the load is
    // abandoned, what was made is destroyed and the loaded scenes stay as they were.
    virtual bool Populate(Scene& scene) = 0;
};

} // namespace Engine
