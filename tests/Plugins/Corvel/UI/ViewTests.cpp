/*
 * Tests a view's life cycle, its behaviours, its keyed values, the updater that ticks behaviours,
 * and building a view from scene data. MakeView creates a view that is already initialized and
 * shown when it is returned, and Step advances the engine so that registered behaviours are
 * updated. Recorders and event listeners write to one journal per test, and Take reads and empties
 * it, so each comparison covers what happened since the previous Take. ViewUpdater and DebugUtils
 * hold state outside the view, which the tests inspect or restore.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/Button.h"
#include "Plugins/Corvel/UI/ButtonInstaller.h"
#include "Plugins/Corvel/UI/DebugUtils.h"
#include "Plugins/Corvel/UI/IDisposeViewBehaviour.h"
#include "Plugins/Corvel/UI/IHideViewBehaviour.h"
#include "Plugins/Corvel/UI/IInitViewBehaviour.h"
#include "Plugins/Corvel/UI/IShowViewBehaviour.h"
#include "Plugins/Corvel/UI/IUpdateViewBehaviour.h"
#include "Plugins/Corvel/UI/View.h"
#include "Plugins/Corvel/UI/ViewUpdater.h"
#include "Support/EngineTest.h"

using namespace Corvel::UI;
using Seq = std::vector<std::string>;

namespace ViewTest {

// Journals every role call as "<label>.<Role>".
class Recorder : public virtual IInitViewBehaviour,
                 public virtual IShowViewBehaviour,
                 public virtual IHideViewBehaviour,
                 public virtual IDisposeViewBehaviour,
                 public virtual IUpdateViewBehaviour {
public:
    // Used when a recorder is created by type, from data or through AddBehaviour<Recorder>(). Such
    // a recorder gets a journal of its own, so its calls do not show up in the fixture's.
    Recorder() = default;
    Recorder(std::shared_ptr<Seq> journal, std::string label) : journal(std::move(journal)), label(std::move(label)) {}

    void Init(IView&) override { Note("Init"); }
    void Show(IView&) override { Note("Show"); }
    void Hide(IView&) override { Note("Hide"); }
    void Dispose(IView&) override { Note("Dispose"); }
    void Update(IView&, float) override { Note("Update"); }

    std::shared_ptr<Seq> journal = std::make_shared<Seq>();
    std::string label = "r";

    // Just the label can come from data; a recorder built that way keeps its private journal.
    static void Register(Engine::TypeBuilder<Recorder> type) { type.Field("label", &Recorder::label); }

private:
    void Note(const char* role) { journal->push_back(label + "." + role); }
};

const Engine::TypeRegistration<Recorder> s_recorder{"ViewTest::Recorder"};

} // namespace ViewTest

using ViewTest::Recorder;

namespace {

class ViewBinder : public EngineTesting::EngineTest {
protected:
    // Shared with each recorder made by MakeRecorder, so it stays valid for as long as one of them
    // holds it.
    std::shared_ptr<Seq> journal = std::make_shared<Seq>();

    std::shared_ptr<Recorder> MakeRecorder(const std::string& label) { return std::make_shared<Recorder>(journal, label); }

    // A view whose configuration holds `behaviours`, loaded before it is created; its scene
    // events and view events are journalled too.
    std::shared_ptr<View> MakeView(std::vector<std::shared_ptr<IViewBehaviour>> behaviours) {
        // Must stay open until the listeners below are attached. Closing it on return is what lets
        // the view start, so the init and show entries are already in the journal when the caller
        // gets the view.
        Engine::ConstructionScope scope;
        auto object = Engine::GameObject::Create("Screen");
        auto view = object->AddComponent<View>();
        // Set before Load, because loading is the step that takes over the initial behaviours.
        view->SetInitialBehaviours(std::move(behaviours));
        view->Load();
        view->InitEvent().AddListener([this] { journal->push_back("initEvent"); });
        view->ShowEvent().AddListener([this] { journal->push_back("showEvent"); });
        view->HideEvent().AddListener([this] { journal->push_back("hideEvent"); });
        view->DisposeEvent().AddListener([this] { journal->push_back("disposeEvent"); });
        view->OnInitialized().Subscribe([this](IView& v) { journal->push_back("OnInitialized " + v.Name()); });
        view->OnShown().Subscribe([this](IView&) { journal->push_back("OnShown"); });
        view->OnHidden().Subscribe([this](IView&) { journal->push_back("OnHidden"); });
        view->OnDisposed().Subscribe([this](IView&) { journal->push_back("OnDisposed"); });
        return view;
    }

    // Swaps the contents and keeps the same Seq object, so recorders holding the pointer go on
    // writing to the journal read next time.
    Seq Take() { return std::exchange(*journal, {}); }
};

} // namespace

TEST_F(ViewBinder, LifecycleDrivesTheBehavioursAndTheUpdater) {
    auto view = MakeView({MakeRecorder("a"), nullptr});
    // Each phase runs in a fixed order: behaviours first, then the view's own event, then the
    // subscribers. The null behaviour leaves no trace.
    EXPECT_EQ(Take(), (Seq{"a.Init", "initEvent", "OnInitialized Screen", "a.Show", "showEvent", "OnShown"}));
    EXPECT_TRUE(view->Initialized());
    EXPECT_TRUE(view->IsVisible());
    Step();
    Step();
    EXPECT_EQ(Take(), (Seq{"a.Update", "a.Update"}));

    view->Hide(); // stops the updates before the behaviour's Hide
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(view->GameObject()->ActiveSelf());
    // Hiding must take the behaviour out of the updater's list; otherwise the Step below would add
    // an "a.Update" line.
    EXPECT_TRUE(ViewUpdater::Updates().empty());
    Step();
    EXPECT_EQ(Take(), (Seq{"a.Hide", "hideEvent", "OnHidden"}));

    view->Show();
    Step();
    // Showing again registers the behaviour for updates once more but does not repeat Init.
    EXPECT_EQ(Take(), (Seq{"a.Show", "showEvent", "OnShown", "a.Update"}));

    Engine::DestroyImmediate(view->GameObject());
    // Destroying a visible view hides it first, so behaviours see Hide before Dispose.
    EXPECT_EQ(Take(), (Seq{"a.Hide", "hideEvent", "OnHidden", "a.Dispose", "disposeEvent", "OnDisposed"}));
    EXPECT_FALSE(view->Initialized());
    EXPECT_TRUE(ViewUpdater::Updates().empty());
}

TEST_F(ViewBinder, AddingAndRemovingBehavioursOfALiveView) {
    auto view = MakeView({});
    // Discards the entries from the view's own start, which are not under test here.
    Take();
    auto b = MakeRecorder("b");
    // The view is initialized and visible, so a late behaviour catches up at once with Init and
    // then Show.
    EXPECT_TRUE(view->AddBehaviour(b));
    // A duplicate is refused and gets no second Init, as the journal check below confirms.
    EXPECT_FALSE(view->AddBehaviour(b));
    EXPECT_EQ(Take(), (Seq{"b.Init", "b.Show"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"b.Update"}));

    EXPECT_TRUE(view->DelBehaviour(b)); // unregistered, hidden, disposed
    EXPECT_FALSE(view->DelBehaviour(b));
    Step();
    EXPECT_EQ(Take(), (Seq{"b.Hide", "b.Dispose"}));

    view->Hide();
    Take();
    auto c = MakeRecorder("c");
    view->AddBehaviour(c); // hidden: initialised only
    Step();
    EXPECT_EQ(Take(), (Seq{"c.Init"}));
    view->Show();
    Step();
    // The missed Show is delivered when the view becomes visible, and updates begin with it.
    EXPECT_EQ(Take(), (Seq{"c.Show", "showEvent", "OnShown", "c.Update"}));

    // Typed queries walk the set in order.
    EXPECT_EQ(view->GetBehaviour<Recorder>(), c);
    EXPECT_TRUE(view->HasBehaviour<IUpdateViewBehaviour>());
    // Creates a second Recorder by type, which stands after c in the set.
    EXPECT_TRUE(view->AddBehaviour<Recorder>());
    EXPECT_EQ(view->Behaviours().Count(), 2u);
    // Removes the first match in order, which is c, so the recorder created by type is the one
    // left to be found below.
    EXPECT_TRUE(view->DelBehaviour<Recorder>());
    EXPECT_FALSE(view->HasBehaviour(c));
    std::shared_ptr<Recorder> found;
    EXPECT_TRUE(view->TryGetBehaviour(found));
    EXPECT_NE(found, c);
}

TEST_F(ViewBinder, ValuesFollowTheContextRules) {
    auto view = MakeView({});
    Seq events;
    view->OnValueAdded().Subscribe([&](int k, const Engine::ObjectPtr&) { events.push_back("added " + std::to_string(k)); });
    view->OnValueChanged().Subscribe([&](int k, const Engine::ObjectPtr&) { events.push_back("changed " + std::to_string(k)); });
    view->OnValueDeleted().Subscribe([&](int k, const Engine::ObjectPtr&) { events.push_back("deleted " + std::to_string(k)); });
    auto first = std::make_shared<Engine::Object>();
    auto button = std::make_shared<Engine::UI::Button>();
    EXPECT_TRUE(view->AddValue(1, first));
    EXPECT_FALSE(view->AddValue(1, button));
    view->SetValue(2, button); // a new key: changed, not added
    view->SetValue(2, button);
    Engine::ObjectPtr removed;
    EXPECT_TRUE(view->DelValue(1, removed));
    EXPECT_EQ(removed, first);
    EXPECT_FALSE(view->DelValue(1));
    // The refused AddValue and the failed DelValue leave no event. Setting key 2 twice to the same
    // button reports a change both times.
    EXPECT_EQ(events, (Seq{"added 1", "changed 2", "changed 2", "deleted 1"}));
    EXPECT_EQ(view->GetValue(1), nullptr);
    EXPECT_EQ(view->GetValue<Engine::UI::Button>(2), button);
    std::shared_ptr<Recorder> wrongType;
    // The result says whether the key exists, not whether the type fits: a button read as a
    // Recorder gives true with a null pointer. Callers have to check the pointer as well.
    EXPECT_TRUE(view->TryGetValue(2, wrongType));
    EXPECT_EQ(wrongType, nullptr);
    EXPECT_FALSE(view->TryGetValue(1, wrongType));

    EXPECT_EQ(DebugUtils::ConvertToName(12), "12");
    // Returning no name for an id makes ConvertToName fall back to the number, as the check for 13
    // shows.
    DebugUtils::ValueNameFormatter = [](int id) { return id == 12 ? std::optional<std::string>("Title") : std::nullopt; };
    EXPECT_EQ(DebugUtils::ConvertToName(12), "Title");
    EXPECT_EQ(DebugUtils::ConvertToName(13), "13");
    // The formatter is shared state and would otherwise change the names seen by later tests.
    DebugUtils::ValueNameFormatter = {};
}

TEST_F(ViewBinder, UpdaterTicksEachRegistrationAndOutlivesItsObject) {
    auto view = MakeView({});
    auto r = MakeRecorder("r");
    ViewUpdater::AddBehaviour(*view, r);
    // Registrations are not merged: the same pair added twice is updated twice per step. The null
    // behaviour below adds no third update.
    ViewUpdater::AddBehaviour(*view, r);
    ViewUpdater::AddBehaviour(*view, nullptr);
    auto updater = ViewUpdater::instance();
    EXPECT_EQ(updater->GameObject()->Name(), "Corvel.UI.ViewUpdater");
    EXPECT_TRUE(updater->GameObject()->IsHidden());
    EXPECT_EQ(ViewUpdater::instance(), updater);
    // Clears the start-up entries so that the next check sees the updates alone.
    Take();
    Step();
    EXPECT_EQ(Take(), (Seq{"r.Update", "r.Update"}));

    // Fixed: the registrations survive the updater's object, and a new updater ticks them.
    Engine::DestroyImmediate(updater->GameObject());
    Step();
    EXPECT_EQ(Take(), (Seq{"r.Update", "r.Update"}));
    auto second = ViewUpdater::instance();
    EXPECT_NE(second, updater);
    // Asking for the instance after the first object was destroyed must leave a single updater;
    // two would tick each registration twice as often.
    EXPECT_EQ(Engine::FindObjectsOfType<ViewUpdater>(true).size(), 1u);

    // Takes away one of the two equal registrations, so one update per step remains until the
    // second removal.
    ViewUpdater::RemoveBehaviour(*view, r);
    Step();
    EXPECT_EQ(Take(), (Seq{"r.Update"}));
    ViewUpdater::RemoveBehaviour(*view, r);
    Step();
    EXPECT_TRUE(Take().empty());

    EXPECT_EQ((ViewUpdater::UpdateData{r, view.get()}), (ViewUpdater::UpdateData{r, view.get()}));
    // The view is part of the identity: the same behaviour with another view is a different
    // registration.
    EXPECT_NE((ViewUpdater::UpdateData{r, view.get()}), (ViewUpdater::UpdateData{r, nullptr}));
    EXPECT_EQ((ViewUpdater::UpdateData{}).GetHashCode(), 0);
}

// The configuration-loaded step runs the installers, then the initial behaviours.
TEST_F(ViewBinder, InstallsFromSceneData) {
    auto prefab = std::make_shared<Engine::ObjectTemplate>();
    // The view refers to "group", a component declared after it, so references must resolve
    // regardless of order. The group runs first and stores the screen object under key 5, which
    // leaves the ButtonInstaller with a taken key. Null entries in both lists are skipped.
    prefab->SetRoot(Engine::Json::parse(R"({"$id": "screen", "name": "Shop", "components": [
        {"$type": "Engine::UI::Button", "$id": "buy"},
        {"$type": "Corvel::UI::View",
            "installers": [{"$ref": "group"}, null, {"$type": "Corvel::UI::ButtonInstaller", "key": 5, "value": {"$ref": "buy"}}],
            "initialBehaviours": [{"$type": "ViewTest::Recorder", "label": "first"}],
            "initEvent": {"calls": []}},
        {"$type": "Corvel::UI::SceneViewInstaller", "$id": "group",
            "installers": [{"$type": "Corvel::UI::SceneObjectInstaller", "key": 5, "value": {"$ref": "screen"}}],
            "behaviours": [{"$type": "ViewTest::Recorder", "label": "grouped"}, null]}]})"));
    auto object = prefab->Instantiate();
    ASSERT_NE(object, nullptr);
    auto view = object->GetComponent<View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetValue<Engine::GameObject>(5), object); // the first installer's value stays
    std::vector<std::string> labels;
    for (const auto& b : view->Behaviours()) labels.push_back(std::dynamic_pointer_cast<Recorder>(b)->label);
    // "grouped" was added by an installer and "first" is an initial behaviour, so this order shows
    // that installers run before the initial behaviours are added.
    EXPECT_EQ(labels, (Seq{"grouped", "first"}));
    EXPECT_TRUE(view->Initialized());
    Engine::DestroyImmediate(object);
}
