#pragma once

#include <algorithm>
#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Tweens/ITween.h"

// The tween of one property of one owner component, read and written through its accessors: the
// stored lerp and base states, the target of the current run (direction) and the value the run
// started from (current). A missing owner reads the default value and ignores writes.
template <class Value, class Owner, auto Getter, auto Setter>
class PropertyTween : public ITween {
public:
    void SetTarget(const std::shared_ptr<Owner>& owner) { _owner = owner; }
    void SetStates(Value lerp, Value base) noexcept {
        _lerp = lerp;
        _base = base;
    }
    Value LerpState() const noexcept { return _lerp; }
    Value BaseState() const noexcept { return _base; }

protected:
    void Set_ToLerpData() override { _direction = _lerp; }
    void Set_ToBaseData() override { _direction = _base; }
    void Set_CurrentData() override { _current = Get(); }
    void TweenFunction(float progress) override {
        progress = std::clamp(progress, 0.0f, 1.0f);
        Set(_current + (_direction - _current) * progress);
    }
    void ReturnToBaseData() override { Set(_base); }

    // Registers the ITween fields, then the owner and the two states under the kind's names.
    template <class Kind>
    static void RegisterFields(Engine::TypeBuilder<Kind> type, const char* owner, const char* lerp, const char* base) {
        type.template Base<ITween>();
        Engine::TypeBuilder<PropertyTween> self(type);
        self.Field(owner, &PropertyTween::_owner).Field(lerp, &PropertyTween::_lerp).Field(base, &PropertyTween::_base);
    }

    std::shared_ptr<Owner> Target() const { return _owner.lock(); }

    Value _lerp{};
    Value _base{};

private:
    Value Get() const {
        auto owner = _owner.lock();
        return owner ? (owner.get()->*Getter)() : Value{};
    }
    void Set(Value value) {
        if (auto owner = _owner.lock()) (owner.get()->*Setter)(value);
    }

    std::weak_ptr<Owner> _owner;
    Value _direction{};
    Value _current{};
};
