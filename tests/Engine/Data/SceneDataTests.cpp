/*
 * Tests how scene objects are made from JSON and written back: templates, cloning, scenes from the
 * build list, and the errors for bad data. The fixture keeps its files in memory, makes an asset
 * database over them the main one and installs a build list read from it. Tests then instantiate
 * templates or load scenes and check references, log messages and a journal in which the Spawner
 * component notes its hooks and lifecycle calls. Refused data must leave no trace: no new object,
 * no scene change, no journal entry.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "Support/EngineTest.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/SceneObjectWriter.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Layers.h"
#include "Engine/Scene/SceneManager.h"

using namespace DataTest;
using Engine::GameObject;

namespace {

// Filled by the Spawner calls below and emptied in SetUp, since it outlasts a single test.
std::vector<std::string> s_journal;

// Has one field and no hooks; it serves as the target of component references.
class Mover : public Engine::Component {
public:
    float speed = 1.0f;
    static void Register(Engine::TypeBuilder<Mover> type) { type.Field("speed", &Mover::speed); }
};

// Holds every kind of scene reference and records what it saw at each step.
class Spawner : public Engine::Component {
public:
    std::string label;
    // Spelled with Engine:: because inside a component the plain name GameObject means the
    // accessor that Awake calls.
    std::shared_ptr<Engine::GameObject> target;
    std::shared_ptr<Mover> mover;
    // The template gives this one the id of a game object, not of a component; the Mover on that
    // object is what must end up here.
    std::weak_ptr<Mover> moverByObject;
    std::shared_ptr<Engine::Transform> anchor;
    std::shared_ptr<Settings> config;
    std::vector<std::shared_ptr<IShape>> shapes;

    // Whether mover is set at this point shows if references were filled in before the hook.
    void OnAfterDeserialize() { s_journal.push_back(label + ".read mover=" + (mover ? "set" : "null")); }
    void OnAfterLoad() { s_journal.push_back(label + ".load"); }

    static void Register(Engine::TypeBuilder<Spawner> type) {
        type.Field("label", &Spawner::label)
            .Field("target", &Spawner::target)
            .Field("mover", &Spawner::mover)
            .Field("moverByObject", &Spawner::moverByObject)
            .Field("anchor", &Spawner::anchor)
            .Field("config", &Spawner::config)
            .Field("shapes", &Spawner::shapes);
    }

protected:
    void Awake() override {
        // Notes target and active state at this very moment, because tests check that both are in
        // place by the time Awake runs.
        s_journal.push_back(label + ".Awake target=" + (target ? target->Name() : "null") +
                            " active=" + (GameObject()->ActiveSelf() ? "yes" : "no"));
    }
    // Journalled so that tests expecting an empty journal also notice this call.
    void OnDestroy() override { s_journal.push_back(label + ".OnDestroy"); }
};

// The two types exist in this source alone, so they are registered here and not with the shared
// ones.
const Engine::TypeRegistration<Mover> s_mover{"DataTest::Mover"};
const Engine::TypeRegistration<Spawner> s_spawner{"DataTest::Spawner"};

// The root's component comes before the children in the text, so gun, muzzle and mover are forward
// references. They name three kinds of things: an object, its transform and its component. The
// rotation is given as angles in degrees (y is 90), not as a quaternion, and own is an id used
// within one component's data.
const char* ENEMY_TEMPLATE = R"({"$type": "Engine::ObjectTemplate", "root": {
    "name": "Enemy", "tag": "Enemy", "layer": "Water",
    "transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
    "components": [{"$type": "DataTest::Spawner", "label": "spawner",
        "target": {"$ref": "gun"}, "mover": {"$ref": "mover"}, "moverByObject": {"$ref": "gun"},
        "anchor": {"$ref": "muzzle"}, "config": {"$asset": "Configs/A.json"},
        "shapes": [{"$type": "DataTest::Circle", "$id": "own", "radius": 4}, {"$ref": "own"}]}],
    "children": [{"$id": "gun", "name": "Gun", "active": false,
        "transform": {"$id": "muzzle", "position": {"z": 0.5}},
        "components": [{"$type": "DataTest::Mover", "$id": "mover", "speed": 3, "enabled": false}]}]
}})";

class SceneDataTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_journal.clear();
        _files = std::make_shared<Engine::MemoryAssetSource>();
        _files->Set("Configs/A.json", R"({"$type": "DataTest::Settings", "count": 11})");
        _files->Set("Templates/Enemy.json", ENEMY_TEMPLATE);
        // The null entry still counts: a test below expects 4 scenes, with Bootstrap at 0 and
        // MainMenu at 1. MainMenu has no file on purpose, and the text of Bad.json is put in by
        // the test that loads it.
        _files->Set("BuildList.json", R"({"scenes": [
            {"name": "Bootstrap", "file": "Scenes/Bootstrap.json"}, {"name": "MainMenu"}, null,
            {"name": "Bad", "file": "Scenes/Bad.json"}]})");
        // Boot refers to Other, a root object declared after it, so ids have to work across the
        // roots of a scene.
        _files->Set("Scenes/Bootstrap.json", R"({"objects": [
            {"name": "Boot", "hidden": true, "components": [{"$type": "DataTest::Spawner", "label": "boot",
                "target": {"$ref": "other"}}]},
            {"$id": "other", "name": "Other"}]})");
        _assets = std::make_shared<Engine::AssetDatabase>(_files);
        Engine::AssetDatabase::SetMain(_assets);
        auto list = Engine::BuildList::Load(*_assets);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing list.
        ASSERT_TRUE(list);
        list->Install(_assets);
    }
    void TearDown() override {
        // Undone in reverse order: the database stops being the main one before the base class
        // cleans up.
        Engine::AssetDatabase::SetMain(nullptr);
        EngineTest::TearDown();
    }

    // Names of the root objects of the loaded scenes, scene by scene. Comparing the complete list
    // shows up strays left by a refused load.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
            for (const auto& o : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) names.push_back(o->Name());
        return names;
    }

    std::shared_ptr<Engine::MemoryAssetSource> _files;
    std::shared_ptr<Engine::AssetDatabase> _assets;
};

TEST_F(SceneDataTest, TemplateCopiesPointIntoThemselvesAndShareAssets) {
    auto enemy = _assets->Load<Engine::ObjectTemplate>("Templates/Enemy.json");
    ASSERT_TRUE(enemy);
    auto a = enemy->Instantiate();
    // The second copy becomes a child of the first. It is added after the first copy's own Gun, so
    // child 0 is the gun in both and the loop can treat them alike.
    auto b = enemy->Instantiate(a->Transform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Transform()->Parent(), a->Transform());

    for (const auto& copy : {a, b}) {
        SCOPED_TRACE(copy == a ? "first copy" : "second copy");
        auto spawner = copy->GetComponent<Spawner>();
        ASSERT_TRUE(spawner);
        const auto& gun = copy->ChildObjects().at(0);
        // Identity is compared, since a reference into the other copy would pass a mere null
        // check.
        EXPECT_EQ(spawner->target, gun);
        EXPECT_EQ(spawner->mover, gun->GetComponent<Mover>());
        // Given as the gun object, it resolves to the Mover on it.
        EXPECT_EQ(spawner->moverByObject.lock(), spawner->mover);
        EXPECT_EQ(spawner->anchor, gun->Transform());
        EXPECT_EQ(spawner->mover->speed, 3.0f);
        EXPECT_FALSE(spawner->mover->Enabled());
        EXPECT_FALSE(gun->ActiveSelf());
        // The id own and its reference give one circle, held twice.
        EXPECT_EQ(spawner->shapes.at(0), spawner->shapes.at(1));
        EXPECT_EQ(copy->Tag(), "Enemy");
        EXPECT_EQ(copy->Layer(), Engine::Layers::NameToLayer("Water"));
        EXPECT_EQ(copy->Transform()->LocalScale().x, 2.0f);
        EXPECT_NEAR(copy->Transform()->LocalEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(gun->Transform()->LocalPosition().z, 0.5f);
    }
    auto sa = a->GetComponent<Spawner>();
    auto sb = b->GetComponent<Spawner>();
    EXPECT_NE(sa->mover, sb->mover);
    EXPECT_NE(sa->shapes[0], sb->shapes[0]); // objects written in the template are per copy
    EXPECT_EQ(sa->config, sb->config);       // assets are shared
    // Loading the path again gives the same object, so the copies hold the database's own config.
    EXPECT_EQ(sa->config, _assets->Load("Configs/A.json"));
    EXPECT_EQ(sa->config->count, 11);
    // Hooks with every reference set, then Awake of each copy before Instantiate returned.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"spawner.read mover=set", "spawner.load",
                                                   "spawner.Awake target=Gun active=yes", "spawner.read mover=set",
                                                   "spawner.load", "spawner.Awake target=Gun active=yes"}));
    EXPECT_TRUE(log->Entries().empty());
}

// Writes a changed live object, reads it back, and clones it. The two ways differ in one point:
// target points outside the tree, which becomes null in the JSON but is kept by Clone.
TEST_F(SceneDataTest, ALiveObjectIsWrittenAndClonedThroughTheSameFormat) {
    auto enemy = _assets->Load<Engine::ObjectTemplate>("Templates/Enemy.json");
    auto a = enemy->Instantiate();
    auto outsider = GameObject::Create("Outsider");
    auto sa = a->GetComponent<Spawner>();
    sa->target = outsider;
    // Differs from the template's 3, so a 9 in the clone must come from the live object.
    sa->mover->speed = 9.0f;

    // Written alone, a reference out of the tree has no form; the tree's own get ids.
    const Engine::Json written = Engine::SceneObjectWriter::Write(*a, _assets.get());
    const auto& component = written["components"][0];
    EXPECT_EQ(component["target"], nullptr);
    // The database is passed to Write, and the config comes out as its path instead of its
    // contents.
    EXPECT_EQ(component["config"].dump(), R"({"$asset":"Configs/A.json"})");
    // Compared with the id found in the written tree and not with a fixed text, so this test does
    // not depend on how ids are numbered.
    EXPECT_EQ(component["mover"]["$ref"], written["children"][0]["components"][0]["$id"]);
    EXPECT_EQ(component["anchor"]["$ref"], written["children"][0]["transform"]["$id"]);
    EXPECT_EQ(written["children"][0]["components"][0]["enabled"], false);
    // The written form reads back to an object that writes the same.
    Engine::ObjectTemplate again;
    again.SetRoot(written, "assets/Written.json");
    auto reread = again.Instantiate();
    ASSERT_TRUE(reread);
    // Both sides have a null target here, since the written form had already dropped Outsider.
    EXPECT_EQ(Engine::SceneObjectWriter::Write(*reread, _assets.get()), written);

    auto copy = Engine::ObjectTemplate::Clone(*a);
    ASSERT_TRUE(copy);
    auto sc = copy->GetComponent<Spawner>();
    const auto& gun = copy->ChildObjects().at(0);
    EXPECT_EQ(sc->mover, gun->GetComponent<Mover>());
    EXPECT_EQ(sc->mover->speed, 9.0f);
    EXPECT_EQ(sc->anchor, gun->Transform());
    EXPECT_EQ(sc->target, outsider); // kept: it is not part of the copy
    EXPECT_EQ(sc->config, sa->config);
    EXPECT_NE(sc->shapes[0], sa->shapes[0]);
    EXPECT_EQ(sc->shapes[0], sc->shapes[1]);
    // The reread object woke with target=null, so this last entry is the clone's, and it shows
    // that the outside reference was set before Awake.
    EXPECT_EQ(s_journal.back(), "spawner.Awake target=Outsider active=yes");
    EXPECT_TRUE(log->Entries().empty());
}

// With a scope open around it, Instantiate returns an object that has had its data hooks but not
// yet its Awake.
TEST_F(SceneDataTest, InsideAnOuterScopeAwakeWaitsForTheScopeToClose) {
    auto enemy = _assets->Load<Engine::ObjectTemplate>("Templates/Enemy.json");
    {
        Engine::ConstructionScope scope;
        // The returned pointer is dropped at once, so the object has to be held elsewhere for
        // Awake to reach it later.
        ASSERT_TRUE(enemy->Instantiate());
        // The two entries are spawner.read and spawner.load.
        EXPECT_EQ(s_journal.size(), 2u);
    }
    EXPECT_EQ(s_journal.back(), "spawner.Awake target=Gun active=yes");
}

TEST_F(SceneDataTest, ScenesLoadFromTheBuildListAndAFilelessSceneIsRefused) {
    EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 4);
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("MainMenu"), 1);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Bootstrap"));
    auto scene = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(scene->BuildIndex(), 0);
    // Boot is hidden but still counts as a root.
    ASSERT_EQ(scene->RootCount(), 2);
    const auto& boot = scene->GetRootGameObjects()[0];
    EXPECT_TRUE(boot->IsHidden());
    EXPECT_EQ(boot->GetComponent<Spawner>()->target, scene->GetRootGameObjects()[1]);

    log->Clear();
    // A failed load must leave the active scene and its objects in place, which the checks after
    // the message confirm.
    EXPECT_FALSE(Engine::SceneManager::LoadScene("MainMenu"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Scene 'MainMenu' (build index 1) has no file in the build list"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Boot", "Other"}));
}

// objects is the value of the "objects" key alone; the loop wraps the rest of the file around it.
struct BadScene {
    const char* objects;
    const char* message;
};

TEST_F(SceneDataTest, BadSceneDataIsRefusedWholeBeforeAnyLifecycle) {
    // A good scene is running first, so the checks can tell that a refused load neither replaces
    // it nor adds to it.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Bootstrap"));
    // Paths start at objects and go down through children and components, so the second case ends
    // in objects[0].children[0].components[0].target. Registered types are refused as well where
    // they do not fit: Settings and ObjectTemplate are no components, and a Mover may not be
    // written inside a field. Text that is not valid JSON has no such path; the parser's message
    // follows in brackets.
    const BadScene cases[] = {
        {R"([{"name": "A", "components": [{"$type": "DataTest::Mover"}, {"$type": "Foo"}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[1]: unknown type 'Foo'"},
        {R"([{"name": "A", "children": [{"name": "B", "components": [{"$type": "DataTest::Spawner", "label": "x", "target": {"$ref": "nope"}}]}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].children[0].components[0].target: unresolved reference 'nope'"},
        {R"([{"name": "A", "components": [{"$type": "DataTest::Spawner", "label": 5}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[0].label: expected a text"},
        {R"([{"name": "A", "components": [{"$type": "DataTest::Spawner", "label": "x", "mover": {"$ref": "b"}}]}, {"$id": "b", "name": "B"}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[0].mover: reference 'b' is a 'Engine::GameObject', not a 'DataTest::Mover'"},
        {R"([{"name": "A", "layer": "Lava"}])", "Data error in assets/Scenes/Bad.json at objects[0].layer: unknown layer 'Lava'"},
        {R"([{"name": "A", "colour": "red"}])", "Data error in assets/Scenes/Bad.json at objects[0]: unknown key 'colour' of a scene object"},
        {R"([{"name": "A", "components": [{"$type": "DataTest::Settings"}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[0]: type 'DataTest::Settings' is not a component"},
        {R"([{"name": "A", "components": [{"$type": "DataTest::Spawner", "label": "x", "mover": {"$type": "DataTest::Mover"}}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[0].mover: type 'DataTest::Mover' is a scene object or "
         "component: it is made only in a scene object's 'components' list"},
        {R"([{"name": "A", "components": [{"$type": "Engine::ObjectTemplate"}]}])",
         "Data error in assets/Scenes/Bad.json at objects[0].components[0]: type 'Engine::ObjectTemplate' is not a component"},
        {R"([{"name": "A", "transform": {"position": {"x": "far"}}}])",
         "Data error in assets/Scenes/Bad.json at objects[0].transform.position.x: expected a number"},
        {R"({"name": "A"})", "Data error in assets/Scenes/Bad.json at objects: expected a list"},
        {R"([{"name": "A", "transform": {"position": {"x": 1e400}}}])",
         "Data error in assets/Scenes/Bad.json: malformed JSON (number overflow parsing '1e400')"},
        {R"([{"name": "A"}, )", "Data error in assets/Scenes/Bad.json: malformed JSON (parse error at line 1, column 29: "
                                "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
    };
    for (const BadScene& c : cases) {
        SCOPED_TRACE(c.objects);
        // The closing brace added here matters for the last case: the prefix has 12 characters and
        // the case 16, so the brace is the unexpected character at column 29 that the message
        // names.
        _files->Set("Scenes/Bad.json", std::string(R"({"objects": )") + c.objects + "}");
        log->Clear();
        // Loading Bootstrap has journalled its own Spawner, so this must go before the first case.
        s_journal.clear();
        EXPECT_FALSE(Engine::SceneManager::LoadScene("Bad"));
        // Two errors in this order: the reason with its place, then the scene that failed.
        EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
                  (std::vector<std::string>{c.message, "Scene 'Bad' could not be loaded."}));
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"Boot", "Other"}));
        EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Bootstrap");
        // front() is undefined on an empty vector, but what follows << is evaluated just when the
        // check fails, and then there is an entry.
        EXPECT_TRUE(s_journal.empty()) << s_journal.front();
    }
}

// The root and its component are valid and just the child holds a broken reference, so this shows
// that the good parts are not kept either.
TEST_F(SceneDataTest, BadTemplateIsRefusedWithNothingLeft) {
    auto bad = std::make_shared<Engine::ObjectTemplate>();
    bad->SetRoot(Engine::Json::parse(R"({"name": "Root", "components": [{"$type": "DataTest::Spawner", "label": "r"}],
        "children": [{"name": "Kid", "components": [{"$type": "DataTest::Spawner", "label": "k", "target": {"$ref": "gone"}}]}]})"),
                 "assets/Templates/Bad.json");
    auto parent = GameObject::Create("Parent");
    EXPECT_EQ(bad->Instantiate(), nullptr);
    // Tried again under a parent, which must not gain a child.
    EXPECT_EQ(bad->Instantiate(parent->Transform()), nullptr);
    // The round brackets build a vector with two copies of the message, one per attempt.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              std::vector<std::string>(2, "Data error in assets/Templates/Bad.json at root.children[0].components[0].target: "
                                          "unresolved reference 'gone'"));
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Parent"});
    EXPECT_EQ(parent->Transform()->ChildCount(), 0);
    // Not even the root's valid Spawner may have run its read hook.
    EXPECT_TRUE(s_journal.empty());
}

TEST_F(SceneDataTest, BuildListErrorsAreClear) {
    // Pairs of a complete file text and the one message expected. A bad entry is named by index
    // and key, so a repeated name points at the second entry, scenes[1]. An unknown key at the top
    // has no path.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scenes": [{"name": "A"}, {"name": "A"}]})", "Data error in assets/BuildList.json at scenes[1].name: scene 'A' is listed twice"},
        {R"({"scenes": [{"file": "Scenes/A.json"}]})", "Data error in assets/BuildList.json at scenes[0].name: expected a scene name"},
        {R"({"scenes": [{"name": "A", "file": "../A.json"}]})",
         "Data error in assets/BuildList.json at scenes[0].file: expected a path inside the assets folder"},
        {R"({"levels": []})", "Data error in assets/BuildList.json: unknown key 'levels'"},
        {R"({"scenes": [{"name": "A", "file": "Scenes/A.json", "x": 1e400}]})",
         "Data error in assets/BuildList.json: malformed JSON (number overflow parsing '1e400')"},
    };
    for (const auto& [text, message] : cases) {
        // SetUp has already loaded this path from the same database, so Load must read the new
        // text and not hand back the earlier list.
        _files->Set("BuildList.json", text);
        log->Clear();
        EXPECT_FALSE(Engine::BuildList::Load(*_assets));
        EXPECT_EQ(log->Messages(), std::vector<std::string>{message});
    }
}

} // namespace

namespace {

// Covers the transform kinds: a "$type" inside transform selects a RectTransform in place of the
// plain one, for the root and for a child. Its "$id" works as a reference target, so the Spawner's
// anchor, a pointer to the base Transform, can receive it.
TEST_F(SceneDataTest, AUiElementGivesItsRectTransformInTheTransform) {
    Engine::ObjectTemplate panel;
    panel.SetRoot(Engine::Json::parse(R"({"name": "Panel", "transform": {"$type": "Engine::RectTransform", "$id": "rect",
        "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": -20, "y": -10}},
        "components": [{"$type": "DataTest::Spawner", "label": "p", "anchor": {"$ref": "rect"}}],
        "children": [{"name": "Button", "transform": {"$type": "Engine::RectTransform", "pivot": {"x": 0, "y": 1},
            "anchoredPosition": {"x": 5, "y": 6}}}]})"),
                  "assets/Templates/Panel.json");
    auto made = panel.Instantiate();
    ASSERT_TRUE(made) << log->Messages().front();
    // Transform() gives the base type, so the cast tells whether the right kind was made.
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(made->Transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(made->GetComponent<Spawner>()->anchor, made->Transform());
    EXPECT_EQ(rect->AnchorMax().x, 1.0f);
    EXPECT_EQ(rect->SizeDelta().x, -20.0f);
    auto button = std::dynamic_pointer_cast<Engine::RectTransform>(made->ChildObjects().at(0)->Transform());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Parent(), made->Transform());
    EXPECT_EQ(button->Pivot().y, 1.0f);
    EXPECT_EQ(button->AnchoredPosition().x, 5.0f);

    // No database is passed, as nothing in this panel refers to an asset.
    const Engine::Json written = Engine::SceneObjectWriter::Write(*made);
    // The kind has to be written, or the text could not be read back to a RectTransform.
    EXPECT_EQ(written["transform"]["$type"], "Engine::RectTransform");
    Engine::ObjectTemplate again;
    again.SetRoot(written, "assets/Written.json");
    auto copy = again.Instantiate();
    ASSERT_TRUE(copy);
    // Equal JSON stands for equal objects here, so values not checked one by one, such as
    // anchorMin, are covered as well.
    EXPECT_EQ(Engine::SceneObjectWriter::Write(*copy), written);

    Engine::ObjectTemplate wrong;
    // Mover is registered, so its name is known, but it is a component and does not fit here. The
    // path begins with root because the data belongs to a template and not to a scene's objects
    // list.
    wrong.SetRoot(Engine::Json::parse(R"({"transform": {"$type": "DataTest::Mover"}})"), "assets/Templates/Wrong.json");
    EXPECT_EQ(wrong.Instantiate(), nullptr);
    EXPECT_TRUE(log->Contains("Data error in assets/Templates/Wrong.json at root.transform: type 'DataTest::Mover' is not a transform"));
}

} // namespace
