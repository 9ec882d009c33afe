/*
 * Passes a link, either the stored one or one handed in, to the application's URL opener.
 */
#include "Modules/BaseUI/Services/SimpleLink.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"

void SimpleLink::ActivateLink() { Engine::Application::OpenURL(_link); }

void SimpleLink::ActivateLink(const std::string& link) { Engine::Application::OpenURL(link); }

void SimpleLink::Register(Engine::TypeBuilder<SimpleLink> type) { type.Field("link", &SimpleLink::_link); }

static const Engine::TypeRegistration<SimpleLink> s_type{"SimpleLink"};

// A button configured in scene data opens the link by this name.
static const bool s_calls = [] {
    // The cast picks the overload without arguments; the bare name would be ambiguous between the
    // two.
    Engine::UI::UICalls::Add<static_cast<void (SimpleLink::*)()>(&SimpleLink::ActivateLink)>("ActivateLink");
    return true;
}();
