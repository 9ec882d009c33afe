/*
 * Ties the generic sort toggle to ItemsSortType and adds a weakly held text: selection state and
 * the raised signal come from the base, while the label and the Start step belong here.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Storage/SortItemViewBase.h"
#include "Game/Meta/Inventory/UseCases/ItemsSortType.h"

namespace Game::Meta {

// A storage sort choice with its localised label.
class SortItemView : public SortItemViewBase<ItemsSortType> {
public:
    void SetLabel(const std::shared_ptr<Engine::UI::Text>& text) { _text = text; }

    static void Register(Engine::TypeBuilder<SortItemView> type);

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::UI::Text> _text;
};

} // namespace Game::Meta
