#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

class EyeObject;

// The overlay shown while the player looks through an eye object, with its close control; the
// player has no control meanwhile. One per scene.
class EyeObjectsController : public Modules::BaseUI::FadeScaleUIView {
public:
    static std::shared_ptr<EyeObjectsController> Instance() { return s_instance.lock(); }

    void SetEyeObject(const std::shared_ptr<EyeObject>& eyeObject);
    void DeactivateEyeObject();

    std::shared_ptr<EyeObject> CurrentEyeObject() const { return _currentEyeObject.lock(); }

    static void Register(Engine::TypeBuilder<EyeObjectsController> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::weak_ptr<EyeObjectsController> s_instance;

    std::weak_ptr<EyeObject> _currentEyeObject;
};
