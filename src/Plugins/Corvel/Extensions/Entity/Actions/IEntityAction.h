/*
 * Gives actions over one entity pointer a type name, adding no members.
 */
#pragma once

#include "Plugins/Corvel/Elements/Actions/IAction.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

class IEntityAction : public virtual Elements::IAction<Entities::EntityPtr> {};

} // namespace Corvel::Extensions
