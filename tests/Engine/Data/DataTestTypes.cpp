/*
 * Registers the sample types of the data tests under fixed names and lists the fields of Settings.
 * The registration objects at the bottom are namespace-scope constants, so no test has to call
 * them. The journal that the HookProbe hooks append to lives here too, shared by all probes.
 */
#include "DataTestTypes.h"

#include "Engine/Data/TypeRegistration.h"

namespace DataTest {

void Settings::Register(Engine::TypeBuilder<Settings> type) {
    // The order here is the key order of the written JSON, which GOLDEN_OBJECT spells out, so
    // moving a line breaks that comparison.
    type.Field("flag", &Settings::flag)
        .Field("count", &Settings::count)
        .Field("small", &Settings::small)
        .Field("big", &Settings::big)
        .Field("speed", &Settings::speed)
        .Field("precise", &Settings::precise)
        .Field("title", &Settings::title)
        .Field("mode", &Settings::mode)
        .Field("numbers", &Settings::numbers)
        .Field("maybeList", &Settings::maybeList)
        .Field("range", &Settings::range)
        .Field("ranges", &Settings::ranges)
        .Field("shape", &Settings::shape)
        .Field("shapes", &Settings::shapes)
        .Field("next", &Settings::next)
        .Field("watched", &Settings::watched)
        .Field("offset", &Settings::offset)
        .Field("rotation", &Settings::rotation)
        .Field("box", &Settings::box)
        .Field("tint", &Settings::tint)
        .Field("_secret", &Settings::_secret);
}

std::vector<std::string>& HookProbe::Journal() {
    // Built on first use and returned by reference, so tests can clear it.
    static std::vector<std::string> journal;
    return journal;
}

void HookProbe::OnAfterDeserialize() {
    // Records the moment itself: a check after the read could not tell when peer was set.
    peerSetAtAfterRead = peer != nullptr;
    Journal().push_back("read " + name);
}
void HookProbe::OnBeforeSerialize() { Journal().push_back("write " + name); }
void HookProbe::OnAfterLoad() { Journal().push_back("load " + name); }

namespace {
// These strings are the "$type" values in the test JSON. IShape is abstract, so asking for it by
// name is refused with 'cannot be created'.
const Engine::TypeRegistration<Range> s_range{"DataTest::Range"};
const Engine::TypeRegistration<IShape> s_shape{"DataTest::IShape"};
const Engine::TypeRegistration<Circle> s_circle{"DataTest::Circle"};
const Engine::TypeRegistration<Square> s_square{"DataTest::Square"};
const Engine::TypeRegistration<LabelledSquare> s_labelled{"DataTest::LabelledSquare"};
const Engine::TypeRegistration<Settings> s_settings{"DataTest::Settings"};
const Engine::TypeRegistration<HookProbe> s_probe{"DataTest::HookProbe"};
} // namespace

} // namespace DataTest
