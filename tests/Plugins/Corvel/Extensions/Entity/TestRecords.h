/*
 * Test doubles that replace real actions, conditions and predicates and write a line to one shared
 * journal whenever they are called. Records hand out callbacks from Create, and the line is
 * written when the callback runs; predicates write theirs directly in Invoke. Comparing the
 * journal with an expected list therefore checks order, short circuits and the entities passed in
 * one step.
 */
#pragma once

// Configurable records and predicates that journal their calls, for the extension tests.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset_Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate_Entity.h"

namespace ExtensionTest {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;

// What the records and predicates below did, in order; tests clear it.
inline std::vector<std::string> s_journal;

// Accepts null, so a predicate or target action can be called without a target and still leave a
// readable line.
inline std::string NameOf(const EntityPtr& entity) { return entity ? entity->Name() : "null"; }

// Journals "<label>:<entity>" when its callback runs; counts its Creates.
class JournalAction : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    std::string label = "act";
    // Mutable because Create is const. Tests use the count to prove that a record was asked
    // exactly once.
    mutable int creates = 0;
    Callback Create(IEntity& entity) const override {
        ++creates;
        // The label is copied, so changing it later does not affect callbacks already made, and
        // the record itself may go away first. The entity is held as a raw pointer and must
        // outlive the callback.
        return [label = label, entity = &entity] { s_journal.push_back(label + ":" + entity->Name()); };
    }
    static void Register(Engine::TypeBuilder<JournalAction> type) { type.Field("label", &JournalAction::label); }
};

// Journals "<label>:<entity>><target>".
class JournalTargetAction : public virtual Corvel::Entities::IEntityActionAsset_Entity {
public:
    std::string label = "hit";
    Callback Create(IEntity& entity) const override {
        // The owner is fixed at Create, while the target arrives with each call.
        return [label = label, entity = &entity](EntityPtr target) {
            s_journal.push_back(label + ":" + entity->Name() + ">" + NameOf(target));
        };
    }
};

// Journals "<label>:<entity>" and answers `answer`; counts its Creates.
class JournalCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    std::string label = "cond";
    bool answer = true;
    mutable int creates = 0;
    Callback Create(IEntity& entity) const override {
        ++creates;
        // The answer is copied too: set it before Create, as a later change does not reach this
        // callback.
        return [label = label, answer = answer, entity = &entity] {
            s_journal.push_back(label + ":" + entity->Name());
            return answer;
        };
    }
    static void Register(Engine::TypeBuilder<JournalCondition> type) {
        // The call count is left out because it is a result and not configuration.
        type.Field("label", &JournalCondition::label).Field("answer", &JournalCondition::answer);
    }
};

// Journals "<label>(<entity>)" and answers `answer`.
class JournalPredicate : public virtual Corvel::Extensions::IEntityPredicate {
public:
    std::string label = "p";
    bool answer = true;
    JournalPredicate() = default;
    JournalPredicate(std::string l, bool a) : label(std::move(l)), answer(a) {}
    bool Invoke(EntityPtr entity) const override {
        s_journal.push_back(label + "(" + NameOf(entity) + ")");
        return answer;
    }
};

// Journals "<label>(<first>,<second>)" and answers `answer`.
class JournalPairPredicate : public virtual Corvel::Extensions::IEntityPredicate_Entity {
public:
    std::string label = "q";
    bool answer = true;
    JournalPairPredicate() = default;
    JournalPairPredicate(std::string l, bool a) : label(std::move(l)), answer(a) {}
    bool Invoke(EntityPtr first, EntityPtr second) const override {
        // Written before answering, so a false answer is journalled as well.
        s_journal.push_back(label + "(" + NameOf(first) + "," + NameOf(second) + ")");
        return answer;
    }
};

} // namespace ExtensionTest
