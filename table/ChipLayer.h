#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "table/ChipEvents.h"

namespace Engine {
class Node;
}

class ChipBaseHolder;
class ChipUI;
struct ChipSettingData;

// The touch surface over the chip tray and the bet areas. It finds the holder under the
// finger by rectangle (the chips below it never take the touch themselves) and turns taps
// and drags into chip moves and the three chip events. It never reads the balance nor the
// table's limit: the table tells it both, and it greys out the tray chips that either rules
// out. A chip that the balance covers but the main bet's limit does not may still be dragged
// to the side bet; offered to the main area, it is refused with OnRefuseChip.
class ChipLayer : public Engine::Component,
                  public Engine::IPointerClickHandler,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IDragHandler {
public:
    void BindReferences(Engine::SceneReferences& references) override;

    void CreateChip(const std::vector<ChipSettingData>& listSetting);
    // `coin`: the balance; `betRoom`: how many more chips the main bet may take.
    void UpdateChipGenerate(std::int64_t coin, std::int64_t betRoom);
    Engine::Node* GetHolderGenerateWithChip(const ChipUI& chip) const;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    const std::vector<ChipUI*>& TrayChips() const { return _generateChips; }
    ChipUI* DraggedChip() const { return _chipDrag; }

    bool AllowTouch = true;
    ClickChip OnGetBackChip;
    GenerateNewChip OnGenerateNewChip;
    SwitchBet OnSwitchBet;
    RefuseChip OnRefuseChip;

private:
    struct Hit {
        ChipBaseHolder* holder = nullptr;
        ChipUI* trayChip = nullptr;  // the tray chip of the holder's index, for tray spots
    };
    Hit FindHolder(Engine::Vector2 screenPosition) const;
    bool IsTraySpot(const ChipBaseHolder* holder) const;
    void SendHome(ChipUI* chip, ChipBaseHolder* home);
    bool Affordable(const ChipUI& chip) const;
    bool FitsMainBet(const ChipUI& chip) const;
    void PlayClick() const;

    std::vector<ChipBaseHolder*> _listHolder;
    std::vector<Engine::Node*> _listGenerateChip;
    ChipUI* _chipTemplate = nullptr;
    ChipBaseHolder* _normalBet = nullptr;
    std::vector<ChipUI*> _generateChips;
    ChipUI* _chipDrag = nullptr;
    ChipBaseHolder* _holderChipDrag = nullptr;
    std::int64_t _coin = 0;
    std::int64_t _betRoom = 0;
    bool _firstDrag = true;
    bool _useDrag = false;
};
