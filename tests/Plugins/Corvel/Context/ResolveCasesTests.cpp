#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"

using namespace Corvel::Contexts;
using Engine::ObjectPtr;

namespace {

class Service : public Engine::Object {};
class Other : public Engine::Object {};

struct Chain {
    std::shared_ptr<Context> grand = std::make_shared<Context>("grand");
    std::shared_ptr<Context> parent = std::make_shared<Context>("parent", grand);
    std::shared_ptr<Context> child = std::make_shared<Context>("child", parent);
};

} // namespace

TEST(ResolveCases, SearchesTheParentChain) {
    auto capture = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(capture);
    Chain ch;
    auto inGrand = std::make_shared<Service>();
    auto inParent = std::make_shared<Service>();
    auto own = std::make_shared<Service>();

    ch.grand->AddValue(1, inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.child, 1), inGrand); // only the grandparent holds it

    // The parent's entry of another type (or null) is passed over.
    ch.parent->AddValue(1, std::make_shared<Other>());
    ch.parent->AddValue(2, nullptr);
    ch.grand->AddValue(2, inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.child, 1), inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue(*ch.child, 2), inGrand);
    EXPECT_TRUE(std::dynamic_pointer_cast<Other>(ResolveCases::ResolveValue(*ch.child, 1))); // object form: first non-null

    // The context's own entry of another type (or null) is passed over too by the typed forms;
    // the object form answers with the own entry whatever it holds.
    ch.child->AddValue(1, std::make_shared<Other>());
    ch.child->AddValue(2, nullptr);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.child, 1), inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.child, 2), inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue(*ch.child, 2), nullptr);
    std::shared_ptr<Service> value = own;
    EXPECT_TRUE(ResolveCases::TryResolveValue<Service>(*ch.child, 1, value));
    EXPECT_EQ(value, inGrand);
    ch.child->AddValue(4, std::make_shared<Other>()); // only an entry of another type: not found
    value = own;
    EXPECT_FALSE(ResolveCases::TryResolveValue<Service>(*ch.child, 4, value));
    EXPECT_EQ(value, nullptr);
    ch.child->SetValue(5, own);
    EXPECT_TRUE(ResolveCases::TryResolveValue<Service>(*ch.child, 5, value));
    EXPECT_EQ(value, own);

    ch.parent->SetValue(3, inParent);
    ch.grand->SetValue(3, inGrand);
    EXPECT_TRUE(ResolveCases::TryResolveValue<Service>(*ch.child, 3, value));
    EXPECT_EQ(value, inParent); // the nearest wins

    // Nobody holds it: null or false, and no log line.
    value = own;
    EXPECT_FALSE(ResolveCases::TryResolveValue<Service>(*ch.child, 9, value));
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(ResolveCases::ResolveValue(*ch.child, 9), nullptr);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(ch.child.get(), 9), nullptr);
    EXPECT_TRUE(capture->Entries().empty());
    Engine::Log::RemoveSink(capture);

    // A context without a parent answers from its own values.
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.grand, 3), inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.grand, 1), inGrand);
    EXPECT_EQ(ResolveCases::ResolveValue<Service>(*ch.parent, 1), inGrand); // its own entry of another type is passed over

    const IContext* absent = nullptr;
    EXPECT_THROW(ResolveCases::ResolveValue<Service>(absent, 1), Engine::NullReferenceException);
}
