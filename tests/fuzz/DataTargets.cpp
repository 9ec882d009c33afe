// Data files: a configuration asset, a scene through the build list, an input asset.
#include <memory>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Scene/SceneManager.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace FuzzTargets {

int DataLoader(const std::uint8_t* data, std::size_t size) {
    // Needed on each call, not just the first, since it also sets the data path and the save key
    // again.
    InitOnce();
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    files->Set("Configs/Input.json", std::string(Text(data, size)));
    // A second asset the input may reference through "$asset".
    files->Set("Configs/Other.json", R"({"$type": "Engine::Input::InputActionAsset", "actions": []})");
    {
        // The inner block destroys the database before ResetEngine runs.
        Engine::AssetDatabase assets(files);
        assets.Load("Configs/Input.json");
        // Takes the same bytes down a second path, as a document, whatever the load above made of
        // them.
        assets.ReadDocument("Configs/Input.json");
    }
    ResetEngine();
    return 0;
}

int SceneLoad(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    // The list is fixed and only the scene file comes from the input: index 0 is the fuzzed scene,
    // index 1 an empty one.
    files->Set("BuildList.json", R"({"scenes": [{"name": "Fuzz", "file": "Scenes/Fuzz.json"}, {"name": "Empty", "file": "Scenes/Empty.json"}]})");
    files->Set("Scenes/Fuzz.json", std::string(Text(data, size)));
    files->Set("Scenes/Empty.json", R"({"objects": []})");
    auto assets = std::make_shared<Engine::AssetDatabase>(files);
    // This function still holds the database when ResetEngine runs, unlike in the other two
    // entries.
    if (const auto list = Engine::BuildList::Load(*assets)) {
        list->Install(assets);
        if (Engine::SceneManager::LoadScene(0)) {
            // A few frames of whatever the scene holds, then its teardown by another load.
            for (int frame = 0; frame < 3; ++frame) Engine::Runtime::Step(0.02f);
            // Reached only when the fuzzed scene loaded, after three steps of 0.02 s, or 0.06 s of
            // game time.
            Engine::SceneManager::LoadScene(1);
        }
    }
    ResetEngine();
    // Zero is the result the corpus replay test expects for each input, whether or not it loaded.
    return 0;
}

int InputAsset(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    files->Set("Input/Actions.json", std::string(Text(data, size)));
    {
        Engine::AssetDatabase assets(files);
        // An input that gives no asset skips the calls below and goes straight to the reset.
        if (const auto asset = assets.Load<Engine::Input::InputActionAsset>("Input/Actions.json")) {
            asset->Enable();
            // A fixed name, looked up whether or not the input defines it; the loop below then
            // looks up the names it does define.
            asset->FindAction("Move");
            for (const auto& action : asset->Actions())
                if (action) asset->FindAction(action->Name());
            asset->Disable();
        }
    }
    ResetEngine();
    return 0;
}

} // namespace FuzzTargets
