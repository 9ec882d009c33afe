/*
 * Gathers the entry points into one table for callers to loop over.
 */
#include "FuzzTargets.h"

namespace FuzzTargets {

std::span<const Target> All() {
    // Static because the returned span only points at this array, which must outlive the call.
    static const Target targets[] = {
        {"DataLoader", &DataLoader},   {"SceneLoad", &SceneLoad},       {"SaveBody", &SaveBody},
        {"SaveFile", &SaveFile},       {"SaveRecords", &SaveRecords},   {"DialogText", &DialogText},
        {"ConsoleLine", &ConsoleLine}, {"Preferences", &Preferences},   {"Localization", &Localization},
        {"InputAsset", &InputAsset},
    };
    return targets;
}

} // namespace FuzzTargets
