/*
 * Implements cloning, field registration and description texts for the item components. Clone
 * builds a new component from the current values, and where a value sits in a reactive variable
 * the clone gets a new variable, so later changes to one do not reach the other.
 * ConversionComponent is the exception: its clones point to the same ingredient list. The
 * registrations at the end make the types known by name during static initialisation.
 */
#include <cmath>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Meta/Inventory/Items/ConversionComponent.h"
#include "Game/Meta/Inventory/Items/DamageComponent.h"
#include "Game/Meta/Inventory/Items/ExpComponent.h"
#include "Game/Meta/Inventory/Items/HardCurrencyComponent.h"
#include "Game/Meta/Inventory/Items/HealComponent.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"

namespace Game::Meta {

namespace {
// Shared by HealComponent, which fills in its value, and ItemKitComponent, which fills in a
// percent; both pass a whole number.
constexpr const char* HEAL_DESCRIPTION_KEY = "UI.HealHpItemDescription_Format";
} // namespace

// The current count is handed on along with the maximum, not reset here.
ItemComponentPtr StackableComponent::Clone() const { return std::make_shared<StackableComponent>(_maxCount, _count); }

void StackableComponent::Register(Engine::TypeBuilder<StackableComponent> type) {
    type.Base<IItemComponent>().Field("MaxCount", &StackableComponent::_maxCount).Field("Count", &StackableComponent::_count);
}

ConversionComponent::ConversionComponent() : _ingredients(std::make_shared<IngredientList>()) {}

ConversionComponent::ConversionComponent(IngredientList ingredients)
    : _ingredients(std::make_shared<IngredientList>(std::move(ingredients))) {}

// Swaps in a new list instead of editing the shared one, so clones made earlier keep the old
// ingredients. A change made through SharedIngredients() reaches every component that still shares
// the list.
void ConversionComponent::SetIngredients(IngredientList ingredients) { _ingredients = std::make_shared<IngredientList>(std::move(ingredients)); }

ItemComponentPtr ConversionComponent::Clone() const {
    auto clone = std::make_shared<ConversionComponent>();
    // Drops the empty list the constructor made and shares the source's list; only the pointer is
    // copied.
    clone->_ingredients = _ingredients;
    return clone;
}

void ConversionComponent::Register(Engine::TypeBuilder<ConversionComponent> type) {
    type.Base<IItemComponent>();
    // Read in place into the shared list, so references inside it resolve where they stay.
    auto self = type.SelfFunction();
    // The field is described by hand because the codec has to work on the vector behind the shared
    // pointer, not on the pointer itself.
    Engine::FieldInfo field;
    field.name = "Ingredients";
    field.read = [self](void* p, const Engine::Json& value, Engine::ReadContext& context) {
        std::shared_ptr<IngredientList>& list = self(p)->_ingredients;
        // The codec needs an existing vector to fill. A list that is already there is kept, so
        // components sharing it see the ingredients that are read.
        if (!list) list = std::make_shared<IngredientList>();
        Engine::FieldCodec<IngredientList>::Read(*list, value, context);
    };
    field.write = [self](const void* p, Engine::WriteContext& context) {
        // The cast is there because `self` is also used with the non-const pointer in the read
        // callback; nothing is modified through it here.
        const std::shared_ptr<IngredientList>& list = self(const_cast<void*>(p))->_ingredients;
        // A missing list is written as an empty array, the same shape as a list without
        // ingredients.
        if (!list) return Engine::Json::array();
        return Engine::FieldCodec<IngredientList>::Write(*list, context);
    };
    type.Info().fields.push_back(std::move(field));
}

DamageComponent::DamageComponent() : _value(std::make_shared<Corvel::Elements::ReactiveVariable<float>>()) {}

DamageComponent::DamageComponent(ReactiveStatActionType statActionType, float value)
    : _statActionType(statActionType), _value(std::make_shared<Corvel::Elements::ReactiveVariable<float>>(value)) {}

// Takes a snapshot: a variable now at 3.5 gives a clone whose own variable starts at 3.5. A
// missing variable counts as 0, so the clone always has one.
ItemComponentPtr DamageComponent::Clone() const {
    return std::make_shared<DamageComponent>(_statActionType, _value ? _value->Value() : 0.0f);
}

void DamageComponent::Register(Engine::TypeBuilder<DamageComponent> type) {
    type.Base<IItemComponent>().Field("StatActionType", &DamageComponent::_statActionType).Field("Value", &DamageComponent::_value);
}

HealComponent::HealComponent() : _value(std::make_shared<Corvel::Elements::ReactiveVariable<int>>()) {}

HealComponent::HealComponent(int value) : _value(std::make_shared<Corvel::Elements::ReactiveVariable<int>>(value)) {}

ItemComponentPtr HealComponent::Clone() const { return std::make_shared<HealComponent>(_value ? _value->Value() : 0); }

// Built anew on each call, so the text follows the variable's current value; a missing variable
// reads as 0.
std::string HealComponent::GetDescription() const {
    return Engine::Localization::Instance().Format(HEAL_DESCRIPTION_KEY, _value ? _value->Value() : 0);
}

void HealComponent::Register(Engine::TypeBuilder<HealComponent> type) {
    type.Base<IItemComponent>().Field("Value", &HealComponent::_value);
}

ItemComponentPtr ExpComponent::Clone() const { return std::make_shared<ExpComponent>(_exp); }

void ExpComponent::Register(Engine::TypeBuilder<ExpComponent> type) { type.Base<IItemComponent>().Field("Exp", &ExpComponent::_exp); }

ItemComponentPtr HardCurrencyComponent::Clone() const { return std::make_shared<HardCurrencyComponent>(); }

ItemComponentPtr ItemKitComponent::Clone() const { return std::make_shared<ItemKitComponent>(_healPercent); }

// Rounds to the nearest whole percent, with halves away from zero: 0.125 gives 12.5 and shows 13,
// where a plain cast would cut it to 12.
std::string ItemKitComponent::GetDescription() const {
    // The stored fraction shows as a percent: 0.2 reads 20.
    return Engine::Localization::Instance().Format(HEAL_DESCRIPTION_KEY, static_cast<int>(std::lround(_healPercent * 100.0f)));
}

void ItemKitComponent::Register(Engine::TypeBuilder<ItemKitComponent> type) {
    type.Base<IItemComponent>().Field("HealPercent", &ItemKitComponent::_healPercent);
}

static const Engine::TypeRegistration<StackableComponent> s_stackable{"Game::Meta::StackableComponent"};
static const Engine::TypeRegistration<ConversionComponent> s_conversion{"Game::Meta::ConversionComponent"};
static const Engine::TypeRegistration<DamageComponent> s_damage{"Game::Meta::DamageComponent"};
static const Engine::TypeRegistration<HealComponent> s_heal{"Game::Meta::HealComponent"};
static const Engine::TypeRegistration<ExpComponent> s_exp{"Game::Meta::ExpComponent"};
// This component has no fields, so the lambda only names its base. The `template` keyword is
// required because the type of `type` depends on the generic lambda's parameter.
static const Engine::TypeRegistration<HardCurrencyComponent> s_hardCurrency{"Game::Meta::HardCurrencyComponent", [](auto type) {
    type.template Base<IItemComponent>();
}};
static const Engine::TypeRegistration<ItemKitComponent> s_kit{"Game::Meta::ItemKitComponent"};

} // namespace Game::Meta
