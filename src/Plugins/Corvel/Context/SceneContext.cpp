#include "Plugins/Corvel/Context/SceneContext.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Plugins/Corvel/Context/Extensions/InjectCases.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Corvel::Contexts {

Context& SceneContext::Ctx() const {
    if (!_context) throw Engine::NullReferenceException();
    return *_context;
}

void SceneContext::Install() { Install(_initialParent); }

void SceneContext::Install(ContextPtr parent) {
    if (_isInstalled) return;
    const auto object = GameObject();
    _context = std::make_shared<Context>(object ? object->Name() : std::string(), std::move(parent));
    const std::size_t n = _installers.size();
    for (std::size_t i = 0; i < n && i < _installers.size(); ++i) {
        const auto installer = _installers[i];
        if (Engine::IsAlive(installer)) installer->Install(*this);
    }
    _isInstalled = true;
}

void SceneContext::SetParent(ContextPtr parent) {
    if (!_context) throw Engine::InvalidOperationException("You can set parent only after install");
    _context->SetParent(std::move(parent));
}

void SceneContext::ListenToParent(bool listen) {
    if (!_listenParentUpdates) return;
    const ContextPtr parent = _context->Parent();
    if (!parent) return;
    Context* child = _context.get();
    const auto update = Engine::Action<float>::Bind<&Context::OnUpdate>(child);
    const auto fixedUpdate = Engine::Action<float>::Bind<&Context::OnFixedUpdate>(child);
    const auto lateUpdate = Engine::Action<float>::Bind<&Context::OnLateUpdate>(child);
    if (listen) {
        parent->OnUpdated().Subscribe(update);
        parent->OnFixedUpdated().Subscribe(fixedUpdate);
        parent->OnLateUpdated().Subscribe(lateUpdate);
    } else {
        parent->OnUpdated().Unsubscribe(update);
        parent->OnFixedUpdated().Unsubscribe(fixedUpdate);
        parent->OnLateUpdated().Unsubscribe(lateUpdate);
    }
}

void SceneContext::Enable() {
    Ctx().Enable();
    ListenToParent(true);
}

void SceneContext::Disable() {
    Ctx().Disable();
    ListenToParent(false);
}

void SceneContext::Dispose() {
    if (Ctx().Enabled()) Disable();
    _context->Dispose();
}

// Engine callbacks act on the owned context directly, so they never start the parent listening.

void SceneContext::Awake() {
    if (_controlState)
        Install(_initialParent);
    else
        SetEnabled(false);
}

void SceneContext::Start() {
    if (!_controlState || !_context) return;
    if (_dependencyInjection) InjectCases::Construct(*_context);
    _context->Init();
    _context->Enable();
}

void SceneContext::OnEnable() {
    if (!_controlState || !_context) return;
    if (_context->Initialized() && !_context->Enabled()) _context->Enable();
}

void SceneContext::OnDisable() {
    if (!_controlState || !_context) return;
    if (_context->Initialized() && _context->Enabled()) _context->Disable();
}

void SceneContext::OnDestroy() {
    if (!_controlState || !_context) return;
    if (_context->Initialized()) _context->Dispose();
}

void SceneContext::Update() {
    if (_controlState && _context && _context->Enabled()) _context->OnUpdate(Engine::Time::DeltaTime());
}

void SceneContext::FixedUpdate() {
    if (_controlState && _context && _context->Enabled()) _context->OnFixedUpdate(Engine::Time::DeltaTime());
}

void SceneContext::LateUpdate() {
    if (_controlState && _context && _context->Enabled()) _context->OnLateUpdate(Engine::Time::DeltaTime());
}

} // namespace Corvel::Contexts
