// Data names of the header-only elements and of the instantiations that configuration data
// holds. Other instantiations are registered by their users with the same one line, e.g.
//     static const Engine::TypeRegistration<Corvel::Elements::Event<Game::BodyType>> s_type{
//         "Corvel::Elements::Event<Game::BodyType>"};
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveQuaternion.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector2.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector3.h"

namespace Corvel::Elements {

namespace {

// Shortens the declarations below. Each object exists for what its constructor does during static
// initialization; nothing refers to it by name afterwards.
template <class T>
using Registration = Engine::TypeRegistration<T>;

// The name is a hand-written string that the compiler does not check against the type argument, so
// the two must be kept in step by hand.
const Registration<IAction<>> s_action{"Corvel::Elements::IAction<>"};

// These have names of their own, apart from the ReactiveVariable instantiations below:
// ReactiveFloat and ReactiveVariable<float> are two separate entries.
const Registration<ReactiveBool> s_reactiveBool{"Corvel::Elements::ReactiveBool"};
const Registration<ReactiveInt> s_reactiveInt{"Corvel::Elements::ReactiveInt"};
const Registration<ReactiveFloat> s_reactiveFloat{"Corvel::Elements::ReactiveFloat"};
const Registration<ReactiveQuaternion> s_reactiveQuaternion{"Corvel::Elements::ReactiveQuaternion"};
const Registration<ReactiveVector2> s_reactiveVector2{"Corvel::Elements::ReactiveVector2"};
const Registration<ReactiveVector3> s_reactiveVector3{"Corvel::Elements::ReactiveVector3"};

// Every instantiation of a template is a distinct type, so the entry for float does nothing for
// int and each one needs its own line.
const Registration<ReactiveVariable<float>> s_variableFloat{"Corvel::Elements::ReactiveVariable<float>"};
const Registration<ReactiveVariable<int>> s_variableInt{"Corvel::Elements::ReactiveVariable<int>"};
const Registration<ReactiveVariable<bool>> s_variableBool{"Corvel::Elements::ReactiveVariable<bool>"};
// The name uses the short spelling std::string, not the expanded template name that typeid may
// report for it.
const Registration<ReactiveVariable<std::string>> s_variableString{"Corvel::Elements::ReactiveVariable<std::string>"};
// Template arguments are written with their full namespace in the name, even where the code could
// shorten them.
const Registration<ReactiveVariable<Engine::Vector3>> s_variableVector3{
    "Corvel::Elements::ReactiveVariable<Engine::Vector3>"};
const Registration<ReactiveVariable<Engine::LayerMask>> s_variableLayerMask{
    "Corvel::Elements::ReactiveVariable<Engine::LayerMask>"};

// Const is registered for float, int and bool only; another value type needs its own registration.
const Registration<Const<float>> s_constFloat{"Corvel::Elements::Const<float>"};
const Registration<Const<int>> s_constInt{"Corvel::Elements::Const<int>"};
const Registration<Const<bool>> s_constBool{"Corvel::Elements::Const<bool>"};

// The empty argument list is part of the name, so Event<> and Event<int> stay distinct.
const Registration<Event<>> s_event{"Corvel::Elements::Event<>"};
const Registration<Event<int>> s_eventInt{"Corvel::Elements::Event<int>"};
const Registration<Event<float>> s_eventFloat{"Corvel::Elements::Event<float>"};

} // namespace
} // namespace Corvel::Elements
