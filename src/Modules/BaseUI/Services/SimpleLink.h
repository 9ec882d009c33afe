#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Opens a configured link (a web link opens in the browser).
class SimpleLink : public Engine::Component {
public:
    void ActivateLink();
    void ActivateLink(const std::string& link);

    void SetLink(std::string link) { _link = std::move(link); }

    static void Register(Engine::TypeBuilder<SimpleLink> type);

private:
    std::string _link;
};
