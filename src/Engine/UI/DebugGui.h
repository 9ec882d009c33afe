#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/UI/IDebugGui.h"

namespace Engine::UI {

class DebugGuiRecorder;

// The runtime service that runs one debug GUI pass per frame, after the frame's render hook:
// it raises OnGui with the current GUI. Components subscribe while enabled. Headless the GUI is
// a DebugGuiRecorder; a window build sets its own with SetGui.
class DebugGui {
public:
    DebugGui();

    static DebugGui& Current();

    IDebugGui& Gui() const noexcept { return *_gui; }
    void SetGui(std::shared_ptr<IDebugGui> gui);
    // The headless recorder, or null when another GUI was set.
    std::shared_ptr<DebugGuiRecorder> Recorder() const;

    // Runs a pass now (the frame calls it; tests may too).
    void RunPass();

    Engine::Signal<IDebugGui&> OnGui;

private:
    std::shared_ptr<IDebugGui> _gui;
};

} // namespace Engine::UI
