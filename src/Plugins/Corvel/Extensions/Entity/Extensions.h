#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/IExpression.h"
#include "Plugins/Corvel/Elements/Reactive/IReactive.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Functions/IEntityFunctionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate_Entity.h"

// Free operations that attach the callbacks of entity records and predicates to elements. A
// record list may be a range of shared pointers, a pointer to one or an std::optional of one; a
// null pointer or an empty optional is a missing list. Missing entries are skipped. A record is
// asked for its callback once, when it is attached; a predicate is called each time its member
// runs.
namespace Corvel::Extensions {

namespace Detail {

template <class List>
struct ListOf {
    using Type = List;
    static const List* Items(const List& list) { return &list; }
};
template <class List>
struct ListOf<std::optional<List>> {
    using Type = List;
    static const List* Items(const std::optional<List>& list) { return list ? &*list : nullptr; }
};
template <class List>
struct ListOf<List*> {
    using Type = std::remove_const_t<List>;
    static const Type* Items(List* list) { return list; }
};

template <class List>
const auto* Items(const List& list) {
    return ListOf<List>::Items(list);
}

// A list whose entries convert to std::shared_ptr<I>.
template <class List, class I>
concept ListOfShared =
    std::ranges::range<typename ListOf<List>::Type> &&
    std::is_convertible_v<std::ranges::range_value_t<typename ListOf<List>::Type>, std::shared_ptr<I>>;

} // namespace Detail

// A pointer to the entity that does not own it, for callbacks stored inside the entity (owning
// it would make a cycle) and for a call's duration. Allocates nothing.
inline Entities::EntityPtr UnownedEntity(Entities::IEntity& entity) noexcept {
    return Entities::EntityPtr(Entities::EntityPtr(), &entity);
}

// Condition records (no arguments): each record's callback is a member.
template <class List>
    requires Detail::ListOfShared<List, IEntityFunctionAsset<bool>>
void AppendBy(Elements::IExpression<bool>& expression, const List& conditions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(conditions);
    if (!items) return;
    for (const auto& condition : *items)
        if (condition) expression.Append(condition->Create(entity));
}

// Function records of the expression's argument and result: each record's callback is a member.
template <class T, class R, class List>
    requires Detail::ListOfShared<List, IEntityFunctionAsset<T, R>>
void AppendBy(Elements::IExpression<T, R>& expression, const List& functions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(functions);
    if (!items) return;
    for (const auto& function : *items)
        if (function) expression.Append(function->Create(entity));
}

// Condition records without arguments in an expression of one argument: the argument is ignored.
template <class T, class List>
    requires Detail::ListOfShared<List, IEntityFunctionAsset<bool>>
void AppendBy(Elements::IExpression<T, bool>& expression, const List& conditions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(conditions);
    if (!items) return;
    for (const auto& condition : *items) {
        if (!condition) continue;
        auto callback = condition->Create(entity);
        expression.Append([callback](T) { return callback(); });
    }
}

// Pair predicates: the member (other) -> predicate(entity, other).
template <class List>
    requires Detail::ListOfShared<List, IEntityPredicate_Entity>
void AppendBy(Elements::IExpression<Entities::EntityPtr, bool>& expression, const List& predicates,
              Entities::IEntity& entity) {
    const auto* items = Detail::Items(predicates);
    if (!items) return;
    const Entities::EntityPtr self = UnownedEntity(entity);
    for (const auto& item : *items) {
        if (!item) continue;
        std::shared_ptr<IEntityPredicate_Entity> predicate = item;
        expression.Append([predicate, self](Entities::EntityPtr other) { return predicate->Invoke(self, std::move(other)); });
    }
}

// Predicates of the entity in an expression of one entity: the member ignores its argument.
template <class List>
    requires Detail::ListOfShared<List, IEntityPredicate>
void AppendBy(Elements::IExpression<Entities::EntityPtr, bool>& expression, const List& predicates,
              Entities::IEntity& entity) {
    const auto* items = Detail::Items(predicates);
    if (!items) return;
    const Entities::EntityPtr self = UnownedEntity(entity);
    for (const auto& item : *items) {
        if (!item) continue;
        std::shared_ptr<IEntityPredicate> predicate = item;
        expression.Append([predicate, self](Entities::EntityPtr) { return predicate->Invoke(self); });
    }
}

// Predicates of the entity in an expression without arguments.
template <class List>
    requires Detail::ListOfShared<List, IEntityPredicate>
void AppendBy(Elements::IExpression<bool>& expression, const List& predicates, Entities::IEntity& entity) {
    const auto* items = Detail::Items(predicates);
    if (!items) return;
    const Entities::EntityPtr self = UnownedEntity(entity);
    for (const auto& item : *items) {
        if (!item) continue;
        std::shared_ptr<IEntityPredicate> predicate = item;
        expression.Append([predicate, self] { return predicate->Invoke(self); });
    }
}

// True when every present predicate holds for the target, stopping at the first that fails; a
// missing list gives false, an empty one true.
template <class List>
    requires Detail::ListOfShared<List, IEntityPredicate>
bool All(const List& predicates, const Entities::EntityPtr& target) {
    const auto* items = Detail::Items(predicates);
    if (!items) return false;
    for (const auto& predicate : *items)
        if (predicate && !predicate->Invoke(target)) return false;
    return true;
}

// Action records subscribed to a reactive of the same arguments.
template <class... Args, class List>
    requires Detail::ListOfShared<List, IEntityActionAsset<Args...>>
void SubscribeAllBy(Elements::IReactive<Args...>& reactive, const List& actions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(actions);
    if (!items) return;
    for (const auto& action : *items)
        if (action) reactive.Subscribe(action->Create(entity));
}

// Action records without arguments subscribed to a reactive of one argument: the argument is
// ignored.
template <class T, class List>
    requires Detail::ListOfShared<List, IEntityActionAsset<>>
void SubscribeAllBy(Elements::IReactive<T>& reactive, const List& actions, Entities::IEntity& entity) {
    const auto* items = Detail::Items(actions);
    if (!items) return;
    for (const auto& action : *items) {
        if (!action) continue;
        auto callback = action->Create(entity);
        reactive.Subscribe([callback](T) { callback(); });
    }
}

} // namespace Corvel::Extensions
