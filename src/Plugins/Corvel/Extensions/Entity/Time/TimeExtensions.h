#pragma once

#include "Plugins/Corvel/Elements/Time/ICompletable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Corvel::Extensions {

// Subscribes each present action record's callback to the completable's OnCompleted, in order;
// a missing list does nothing.
template <class List>
    requires Detail::ListOfShared<List, IEntityActionAsset<>>
void SubscribeOnCompleteBy(Elements::ICompletable& completable, const List& actions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(actions);
    if (!items) return;
    for (const auto& action : *items)
        if (action) completable.OnCompleted.Subscribe(action->Create(entity));
}

} // namespace Corvel::Extensions
