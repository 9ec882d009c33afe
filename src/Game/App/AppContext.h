#pragma once

#include "Plugins/Corvel/Context/SingletonSceneContext.h"

namespace App {

// The app-wide context of the boot scene; its Instance is where app services are found.
class AppContext : public Corvel::Contexts::SingletonSceneContext<AppContext> {};

} // namespace App
