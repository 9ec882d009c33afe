/*
 * Drives one owned context from two sides: explicit calls such as Enable and Dispose, and the
 * engine's callbacks. Install must come first, because it creates the context the rest works on.
 * Ticks reach that context either from the engine or from a parent it subscribed to, and
 * _listenedParent decides which.
 */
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
    // The context must exist before the loop, since installers receive this object and its
    // operations forward to the context.
    _context = std::make_shared<Context>(object ? object->Name() : std::string(), std::move(parent));
    const std::size_t n = _installers.size();
    // An installer may change the list while it runs. With three entries at the start, two
    // appended ones are not run, and a cut to one entry ends the loop after the first. The copied
    // pointer keeps the current installer alive.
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

void SceneContext::StartListening() {
    // A second Enable finds _listenedParent set and subscribes nothing, so one parent tick stays
    // one tick here.
    if (!_listenParentUpdates || _listenedParent || !_context->Enabled()) return;
    ContextPtr parent = _context->Parent();
    if (!parent) return;
    Context* child = _context.get();
    parent->OnUpdated().Subscribe(Engine::Action<float>::Bind<&Context::OnUpdate>(child));
    parent->OnFixedUpdated().Subscribe(Engine::Action<float>::Bind<&Context::OnFixedUpdate>(child));
    parent->OnLateUpdated().Subscribe(Engine::Action<float>::Bind<&Context::OnLateUpdate>(child));
    // Holding the parent keeps it alive until StopListening has removed the three handlers, which
    // carry a raw pointer to the child.
    _listenedParent = std::move(parent);
}

// Leaves the parent it subscribed to, even if the parent was changed since.
void SceneContext::StopListening() {
    if (!_listenedParent) return;
    // The move clears the field first, so a nested or repeated call returns at once. The bindings
    // must match those in StartListening to be found.
    const ContextPtr parent = std::move(_listenedParent);
    Context* child = _context.get();
    parent->OnUpdated().Unsubscribe(Engine::Action<float>::Bind<&Context::OnUpdate>(child));
    parent->OnFixedUpdated().Unsubscribe(Engine::Action<float>::Bind<&Context::OnFixedUpdate>(child));
    parent->OnLateUpdated().Unsubscribe(Engine::Action<float>::Bind<&Context::OnLateUpdate>(child));
}

void SceneContext::Enable() {
    Ctx().Enable();
    StartListening();
}

void SceneContext::Disable() {
    Ctx().Disable();
    StopListening();
}

void SceneContext::Dispose() {
    if (Ctx().Enabled()) Disable();
    // Does nothing after Disable, but ends a subscription left when the context was disabled by
    // another route.
    StopListening();
    _context->Dispose();
}

// Engine callbacks act on the owned context directly, so they never start the parent listening;
// disabling or destroying ends it, so the parent never ticks a disabled or destroyed context. While
// it listens, the parent's ticks drive it and the engine's do not.

void SceneContext::Awake() {
    // Without controlState nothing is installed here, and other code has to call Install.
    if (_controlState)
        Install(_initialParent);
    else
        SetEnabled(false);
}

void SceneContext::Start() {
    if (!_controlState || !_context) return;
    // Injection precedes Init, so systems are constructed before they are initialised.
    if (_dependencyInjection) InjectCases::Construct(*_context);
    _context->Init();
    _context->Enable();
}

void SceneContext::OnEnable() {
    if (!_controlState || !_context) return;
    // Before Start has run Init this does nothing, which leaves the first enabling to Start.
    if (_context->Initialized() && !_context->Enabled()) _context->Enable();
}

void SceneContext::OnDisable() {
    if (_context) StopListening();
    if (!_controlState || !_context) return;
    if (_context->Initialized() && _context->Enabled()) _context->Disable();
}

void SceneContext::OnDestroy() {
    if (_context) StopListening();
    if (!_controlState || !_context) return;
    if (_context->Initialized()) _context->Dispose();
}

void SceneContext::Update() {
    // Ticking here while listening would update the context twice per frame.
    if (_controlState && !_listenedParent && _context && _context->Enabled()) _context->OnUpdate(Engine::Time::DeltaTime());
}

void SceneContext::FixedUpdate() {
    if (_controlState && !_listenedParent && _context && _context->Enabled()) _context->OnFixedUpdate(Engine::Time::DeltaTime());
}

void SceneContext::LateUpdate() {
    if (_controlState && !_listenedParent && _context && _context->Enabled()) _context->OnLateUpdate(Engine::Time::DeltaTime());
}

} // namespace Corvel::Contexts
