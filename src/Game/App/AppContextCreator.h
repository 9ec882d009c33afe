#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"

namespace App {

// Holds the object template of the app context and makes it when there is none yet.
class AppContextCreator : public Engine::Component {
public:
    // Instantiates the template when AppContext::Instance is empty; the new context installs
    // itself within the call. A missing template throws NullReferenceException.
    void TrySpawn();

    const std::shared_ptr<Engine::ObjectTemplate>& Template() const noexcept { return _appContext; }
    void SetTemplate(std::shared_ptr<Engine::ObjectTemplate> appContext) { _appContext = std::move(appContext); }

    static void Register(Engine::TypeBuilder<AppContextCreator> type) {
        type.Field("appContext", &AppContextCreator::_appContext);
    }

private:
    std::shared_ptr<Engine::ObjectTemplate> _appContext;
};

} // namespace App
