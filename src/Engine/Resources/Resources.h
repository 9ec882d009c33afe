#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {

// The game's built-in resource assets, loaded by path: "SettingPatches/SettingSavePatchV2" is the
// file "Resources/SettingPatches/SettingSavePatchV2.json" of the assets folder, read through the
// game's asset database (AssetDatabase::Main(), which names the folder; tests set their own). A
// loaded asset is cached until it is unloaded. A missing or unreadable asset, or one of another
// type, gives null and logs the error; nothing throws.
class Resources {
public:
    static constexpr std::string_view FOLDER = "Resources";

    static ObjectPtr Load(std::string_view path) { return Load<Object>(path); }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    // The same load on the main loop: the request completes at the next pump of the main-loop
    // queue (a frame's task phase), never inside the call. Await it, or test IsDone() each frame.
    template <class T = Object>
    static AsyncResultPtr<std::shared_ptr<T>> LoadAsync(std::string path);

    // Drops the asset from the cache, so the next load reads its file again; the object lives on
    // while it is held. False for an object that is not a loaded asset.
    static bool Unload(const Object& asset);

    // The asset path of a resource path: "Resources/<path>.json".
    static std::string AssetPath(std::string_view path);

private:
    // The game's database; logs an error when none is set.
    static AssetDatabase* Database();
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    AssetDatabase* database = Database();
    if (database == nullptr) return nullptr;
    return database->Load<T>(AssetPath(path));
}

template <class T>
AsyncResultPtr<std::shared_ptr<T>> Resources::LoadAsync(std::string path) {
    auto request = std::make_shared<AsyncResult<std::shared_ptr<T>>>();
    MainLoopQueue::Main().Post([request, path = std::move(path)] {
        std::shared_ptr<T> asset;
        try {
            asset = Load<T>(path);
        } catch (const std::exception& e) {
            // Loads log their own failures; anything else still completes the request.
            Log::Error(e.what());
        }
        request->Complete(std::move(asset));
    });
    return request;
}

} // namespace Engine
