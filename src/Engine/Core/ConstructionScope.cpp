#include "Engine/Core/ConstructionScope.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeData.h"

namespace Engine {

ConstructionScope::ConstructionScope() {
    RuntimeData& d = Runtime::Data();
    if (d.constructionDepth++ == 0) d.batchStart = d.batch.size();
}

ConstructionScope::~ConstructionScope() {
    RuntimeData& d = Runtime::Data();
    // A runtime reset inside the scope already dropped the batch.
    if (d.constructionDepth <= 0) return;
    if (--d.constructionDepth == 0) Runtime::EndConstruction();
}

bool ConstructionScope::IsOpen() noexcept { return Runtime::Data().constructionDepth > 0; }

} // namespace Engine
