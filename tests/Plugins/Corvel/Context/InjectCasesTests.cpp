/*
 * Covers injection of context values into objects and creation of objects through registered
 * constructors. Types first describe their members and integer keys to a static registry;
 * injection then looks each key up in the context and its parents and fills fields, setters and
 * Construct methods. Unresolved keys are logged, while a missing key declaration or an unsuitable
 * set of constructors throws. The registry is shared by the whole process, so the fixture resets
 * it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Context/Attributes/InjectionRegistry.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Debug/DebugUtils.h"
#include "Plugins/Corvel/Context/Extensions/InjectCases.h"
#include "Plugins/Corvel/Context/Extensions/InstatiateCases.h"
#include "Plugins/Corvel/Context/Systems/ISystem.h"

using namespace Corvel::Contexts;
using Engine::LogLevel;

namespace {

class Loader : public Engine::Object {};
class Screen : public Engine::Object {};

// Holds its injected field privately, so a filled value proves that injection reaches private
// members of a base. Registering inside the class is what gives access to the member pointer.
class BaseSystem : public virtual ISystem {
public:
    std::shared_ptr<Loader> BaseLoader() const { return _loader; }
    static void Register() { InjectionRegistry::Register<BaseSystem>("BaseSystem").Field(1, &BaseSystem::_loader); }

private:
    std::shared_ptr<Loader> _loader;
};

// Takes the same key through a field and a setter, and has a Construct method with one key that is
// absent at first. The calls list records the order of setter and method calls.
class System : public BaseSystem {
public:
    std::shared_ptr<Screen> screen;
    std::shared_ptr<Screen> fromProperty;
    std::vector<std::string> calls;
    void SetScreen(std::shared_ptr<Screen> s) {
        calls.push_back("property");
        fromProperty = std::move(s);
    }
    // Writes out which arguments arrived, so a call with a null argument would be visible in the
    // log.
    void Construct(std::shared_ptr<Loader> loader, const std::shared_ptr<Screen>& s) {
        calls.push_back(std::string("construct ") + (loader ? "loader" : "null") + (s ? " screen" : " null"));
    }
    static void Register() {
        // The base has its own registration; the Base call below links to it so that its fields
        // are filled as well.
        BaseSystem::Register();
        InjectionRegistry::Register<System>("System")
            .Base<BaseSystem>()
            .Field(2, &System::screen)
            .Property(2, &System::SetScreen)
            .Construct(&System::Construct, {{"loader", 1}, {"screen", 18}});
    }
};

// Its second parameter is declared by name only, without a key, which is the mistake under test.
class BadMethod : public Engine::Object {
public:
    int calls = 0;
    void Construct(std::shared_ptr<Loader>, std::shared_ptr<Screen>) { ++calls; }
    static void Register() {
        InjectionRegistry::Register<BadMethod>("BadMethod").Construct(&BadMethod::Construct, {{"loader", 1}, "screen"});
    }
};

// The C++ constructors do not matter by themselves; each test registers the ones that the registry
// should know.
class Service : public Engine::Object {
public:
    Service() = default;
    Service(std::shared_ptr<Loader> l) : loader(std::move(l)) {}
    Service(std::shared_ptr<Loader> l, std::shared_ptr<Screen>) : loader(std::move(l)) {}
    std::shared_ptr<Loader> loader;
};

class Plain : public Engine::Object {};

struct InjectTest : ::testing::Test {
    void SetUp() override {
        // Registry and formatter are static state, so they are cleared both before and after a
        // test to keep registrations from carrying over.
        InjectionRegistry::Reset();
        DebugUtils::ValueNameFormatter = nullptr;
        Engine::Log::AddSink(capture);
        // The loader sits only in the parent and the screen only in the child, so resolving key 1
        // from the child has to climb one level.
        parent->AddValue(1, loader);
        context->AddValue(2, screen);
    }
    void TearDown() override {
        Engine::Log::RemoveSink(capture);
        InjectionRegistry::Reset();
        DebugUtils::ValueNameFormatter = nullptr;
    }
    std::shared_ptr<Engine::LogCapture> capture = std::make_shared<Engine::LogCapture>();
    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    // Must stay declared before the child context, whose initializer uses it; members are
    // initialized in declaration order.
    std::shared_ptr<Context> parent = std::make_shared<Context>("parent");
    std::shared_ptr<Context> context = std::make_shared<Context>("child", parent);
};

} // namespace

TEST_F(InjectTest, FillsOwnMembersFirstThenTheBasesAndLogsUnresolvedKeys) {
    System::Register();
    auto system = std::make_shared<System>();
    auto kept = std::make_shared<Screen>();
    context->AddSystem(system);
    // Works on the systems already in the context, so the system has to be added first.
    InjectCases::Construct(*context);

    EXPECT_EQ(system->screen, screen);
    EXPECT_EQ(system->fromProperty, screen);
    EXPECT_EQ(system->BaseLoader(), loader); // a private field of the base, resolved in the parent
    // A Construct method with a key that resolves nowhere is logged and not called.
    EXPECT_EQ(system->calls, (std::vector<std::string>{"property"}));
    EXPECT_EQ(capture->Messages(LogLevel::Error), (std::vector<std::string>{"Can't resolve parameter with key 18"}));
    // With key 18 present the second pass also calls Construct. The list keeps the entry of the
    // first pass, hence "property" twice.
    context->AddValue(18, screen);
    InjectCases::Inject(*context, *system);
    EXPECT_EQ(system->calls, (std::vector<std::string>{"property", "property", "construct loader screen"}));

    // An unresolved field keeps its value; the formatter names keys.
    capture->Clear();
    // An empty name makes the message fall back to the number, so key 2 is shown as UIService and
    // key 1 as 1.
    DebugUtils::ValueNameFormatter = [](int key) { return key == 2 ? std::string("UIService") : std::string(); };
    // Has neither values nor a parent, so every key fails and the messages reveal the full order
    // of work.
    auto lonely = std::make_shared<Context>("lonely");
    system->screen = kept;
    InjectCases::Inject(*lonely, *system);
    EXPECT_EQ(system->screen, kept);
    // Order: own field, own property, the Construct parameters, then the base's field. Both
    // parameters are reported, so a failed first one does not stop the second lookup.
    EXPECT_EQ(capture->Messages(LogLevel::Error),
              (std::vector<std::string>{"Can't resolve field with key UIService", "Can't resolve property with key UIService",
                                        "Can't resolve parameter with key 1", "Can't resolve parameter with key 18",
                                        "Can't resolve field with key 1"}));
}

// Parameters are handled from left to right: key 1 is logged as unresolved, then the parameter
// without a key throws, and the method is never called.
TEST_F(InjectTest, AParameterWithoutAKeyThrowsAfterResolvingTheOnesBefore) {
    BadMethod::Register();
    auto target = std::make_shared<BadMethod>();
    auto empty = std::make_shared<Context>("empty");
    try {
        InjectCases::Inject(*empty, *target);
        FAIL() << "expected an exception";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Exprected parameter screen with [Inject] attribute!");
    }
    EXPECT_EQ(target->calls, 0);
    EXPECT_EQ(capture->Messages(LogLevel::Error), (std::vector<std::string>{"Can't resolve parameter with key 1"}));
}

TEST_F(InjectTest, UnregisteredTypesAreLeftAlone) {
    auto plain = std::make_shared<Plain>();
    // The list also holds a null entry, which must be passed over without a message.
    InjectCases::InjectAll(*context, {plain, nullptr});
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(InjectTest, InstantiateNeedsExactlyOnePublicConstructor) {
    InjectionRegistry::Register<Service>("Service").Constructor<Loader>({{"loader", 1}});
    auto made = InstatiateCases::Instantiate<Service>(*context);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->loader, loader);

    // A second Register call for the same type adds to the first, so Service now has two
    // constructors and the choice is ambiguous.
    InjectionRegistry::Register<Service>("Service").Constructor<Loader, Screen>({{"loader", 1}, {"screen", 2}});
    try {
        InstatiateCases::Instantiate<Service>(*context);
        FAIL() << "expected an exception";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "There are multiple constructors for type Service! Can't instatiate");
    }

    // An abstract class cannot be built, so registering it without a constructor leaves nothing to
    // call.
    class Abstract : public Engine::Object {
    public:
        virtual void F() = 0;
    };
    InjectionRegistry::Register<Abstract>("Abstract");
    try {
        InstatiateCases::Instantiate(*context, typeid(Abstract));
        FAIL() << "expected an exception";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Constructor is not found!");
    }

    // The implicit parameterless constructor needs no lookup.
    InjectionRegistry::Register<Plain>("Plain");
    // No values are needed here, so an empty context is enough and nothing is logged.
    auto empty = std::make_shared<Context>("empty");
    EXPECT_TRUE(InstatiateCases::Instantiate<Plain>(*empty));
    EXPECT_TRUE(capture->Entries().empty());
}
