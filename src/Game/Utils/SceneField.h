#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"

// A scene chosen in the editor, stored as the scene's name; usable wherever a scene name is.
class SceneField {
public:
    const std::string& SceneName() const noexcept { return m_SceneName; }
    operator const std::string&() const noexcept { return m_SceneName; }

    static void Register(Engine::TypeBuilder<SceneField> type) { type.Field("m_SceneName", &SceneField::m_SceneName); }

private:
    std::string m_SceneName;
};
