/*
 * Turns a version number into a resource path and loads the patch asset found there. The caller
 * hands the patch back to UnloadPatch once it has been applied.
 */
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"

#include <fmt/format.h>

#include "Engine/Resources/Resources.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

namespace Modules::SaveSystem {

using Extensions::Result;

ResourcesPatchCatalog::ResourcesPatchCatalog(std::string directory, std::string prefix)
    : _directory(std::move(directory)), _prefix(std::move(prefix)) {
    Game::P::Log("<color=#fff50a>Create new ResourcesPatchCatalog: _directory = </color>" + _directory +
                 "<color=#fff50a> _prefix = </color>" + _prefix);
}

std::string ResourcesPatchCatalog::PatchPath(int version) const {
    // Directory "Patches", prefix "Patch_" and version 3 give "Patches/Patch_3"; the number is not
    // padded.
    return fmt::format("{0}/{1}{2}", _directory, _prefix, version);
}

Engine::Task<Result<std::shared_ptr<IPatch>>> ResourcesPatchCatalog::LoadPatch(int version) {
    Game::P::Log(fmt::format("<color=#fff50a>ResourcesPatchCatalog LoadPatch: _directory = </color>{0}"
                             "<color=#fff50a> _prefix = </color>{1}<color=#fff50a> _version = </color>{2}",
                             _directory, _prefix, version));
    std::shared_ptr<ScriptablePatch> patch =
        co_await Engine::Resources::LoadAsync<ScriptablePatch>(PatchPath(version));
    // Failed carries no error text, so the caller words its own message.
    if (!patch) co_return Result<std::shared_ptr<IPatch>>::Failed();
    co_return Result<std::shared_ptr<IPatch>>::FromSuccess(patch);
}

void ResourcesPatchCatalog::UnloadPatch(const std::shared_ptr<IPatch>& patch) {
    // Unloading needs the concrete asset type; a null patch or one of another kind fails the cast
    // and is ignored.
    if (auto asset = std::dynamic_pointer_cast<ScriptablePatch>(patch)) Engine::Resources::Unload(*asset);
}

} // namespace Modules::SaveSystem
