/*
 * Turns pointer events into chip moves between the tray and the bet areas, and raises an event so
 * that listeners can follow with the money. A tap completes its move at once. A drag takes a chip
 * on its first event, keeps it with its source in _chipDrag and _holderChipDrag, and is settled on
 * release: the chip is placed, returned to the tray or sent home. The balance and the main bet's
 * room are the values last passed to UpdateChipGenerate.
 */
#include "table/ChipLayer.h"

#include "engine/input/RectTransformUtility.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "profile/ChipSettingData.h"
#include "screenkit/Sound.h"
#include "services/TarnSound2DPlayer.h"
#include "table/BetArea.h"
#include "table/ChipGenerateHolder.h"
#include "table/ChipUI.h"

void ChipLayer::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_listHolder", _listHolder);
    references.Bind("_listGenerateChip", _listGenerateChip);
    references.Bind("_chipTemplate", _chipTemplate);
    references.Bind("_normalBet", _normalBet);
}

void ChipLayer::CreateChip(const std::vector<ChipSettingData>& listSetting) {
    // The scene has one chip node per tray spot; a table naming more chips than that shows
    // the first ones only rather than writing past the spots.
    const std::size_t count = std::min(listSetting.size(), _listGenerateChip.size());
    for (std::size_t i = 0; i < count; ++i) {
        ChipUI* chip = _chipTemplate->GetNode()->Clone(_listGenerateChip[i])->GetComponent<ChipUI>();
        chip->GetNode()->SetActive(true);
        chip->GetNode()->localPosition = {0, 0, 0};
        chip->UpdateData(listSetting[i].Coin, listSetting[i].Icon);
        // Index i here must belong to the same spot as index i of _listHolder, since FindHolder
        // pairs the two by index.
        _generateChips.push_back(chip);
    }
}

// Both bounds must hold for a chip to stay lit. With coin 500 and betRoom 100, a chip of 200 is
// greyed out although the balance covers it.
void ChipLayer::UpdateChipGenerate(std::int64_t coin, std::int64_t betRoom) {
    _coin = coin;
    _betRoom = betRoom;
    for (ChipUI* chip : _generateChips)
        chip->SetState(Affordable(*chip) && FitsMainBet(*chip) ? ChipUI::State::Enable
                                                               : ChipUI::State::Disable);
}

// Matches by value, not by identity, because the chip asked about is usually a pooled copy. The
// result is null when no tray chip has that value.
Engine::Node* ChipLayer::GetHolderGenerateWithChip(const ChipUI& chip) const {
    for (ChipUI* trayChip : _generateChips)
        if (trayChip->Coin() == chip.Coin()) return trayChip->GetNode();
    return nullptr;
}

ChipLayer::Hit ChipLayer::FindHolder(Engine::Vector2 screenPosition) const {
    Hit hit;
    for (std::size_t i = 0; i < _listHolder.size(); ++i) {
        // Holders past the last tray chip keep the one seen last: with five tray chips, a hit on
        // holder 6 still reports tray chip 4. Read trayChip only when the holder is a tray spot.
        if (i < _generateChips.size()) hit.trayChip = _generateChips[i];
        if (_listHolder[i]->IsPointerInRect(screenPosition)) {
            hit.holder = _listHolder[i];
            return hit;
        }
    }
    // A fresh Hit is returned because the local one already carries a tray chip by now.
    return {};
}

bool ChipLayer::Affordable(const ChipUI& chip) const {
    return chip.Coin() <= _coin;
}

bool ChipLayer::FitsMainBet(const ChipUI& chip) const {
    return chip.Coin() <= _betRoom;
}

bool ChipLayer::IsTraySpot(const ChipBaseHolder* holder) const {
    return !holder->AllowReceiveChip();
}

void ChipLayer::PlayClick() const {
    TarnFramework::Sound::TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
}

void ChipLayer::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!AllowTouch) return;
    if (_useDrag) {
        _useDrag = false;
        return;
    }
    const Hit hit = FindHolder(eventData.position);
    if (!hit.holder) return;
    if (auto* area = dynamic_cast<BetArea*>(hit.holder)) {
        // Without a listener nobody would refund the chip, so it stays on the area.
        if (!OnGetBackChip.HasSubscriber()) return;
        ChipUI* chip = area->PopChip(nullptr);
        if (!chip) return;
        PlayClick();
        area->BackChipToGenerate(chip, GetHolderGenerateWithChip(*chip));
        OnGetBackChip.Raise(chip, area->IsNormalBet());
        return;
    }
    if (!OnGenerateNewChip.HasSubscriber() || !hit.trayChip) return;
    if (!hit.trayChip->AllowTouch()) {
        // A chip greyed out by the balance says nothing: the out-of-chips offer speaks for it.
        if (!Affordable(*hit.trayChip)) return;
        PlayClick();
        // The chip is disabled yet affordable, which leaves the main bet's limit as the reason.
        OnRefuseChip.Raise(hit.trayChip);
        return;
    }
    PlayClick();
    ChipUI* chip = hit.holder->PopChip(hit.trayChip);
    _normalBet->AddChip(chip, _normalBet->GetNode());
    // A tap on the tray always stakes on the main bet. Listeners get the tray chip here, not the
    // copy that was placed; both have the same value.
    OnGenerateNewChip.Raise(hit.trayChip, true);
}

// Our input never follows a drag with a click, so a new press is where the previous
// gesture's drag flag is forgotten; otherwise the first tap after a drag would be lost.
void ChipLayer::OnPointerDown(Engine::PointerEventData&) {
    _useDrag = false;
}

void ChipLayer::OnDrag(Engine::PointerEventData& eventData) {
    if (!AllowTouch) return;
    _useDrag = true;
    // Only the first drag event may pick up a chip. A drag that begins off the holders stays
    // empty-handed even if it later crosses one, since the flag is set again only in OnPointerUp.
    if (_firstDrag) {
        _firstDrag = false;
        const Hit hit = FindHolder(eventData.position);
        if (hit.holder) {
            // Tests the balance rather than AllowTouch, so that a chip greyed out by the main
            // bet's limit can still be dragged to the side bet.
            const bool disabledTrayChip =
                IsTraySpot(hit.holder) && (!hit.trayChip || !Affordable(*hit.trayChip));
            ChipUI* chip = disabledTrayChip ? nullptr : hit.holder->PopChip(hit.trayChip);
            if (chip) {
                _chipDrag = chip;
                _holderChipDrag = hit.holder;
            }
        }
    }
    if (_chipDrag) {
        Engine::Vector3 world;
        if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*GetNode(), eventData.position,
                                                                             world))
            _chipDrag->GetNode()->SetPosition(world);
    }
}

void ChipLayer::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!AllowTouch) return;
    _firstDrag = true;
    if (!_chipDrag) return;
    ChipUI* chip = _chipDrag;
    ChipBaseHolder* source = _holderChipDrag;
    // The drag is over before any listener runs, so a handler asking for DraggedChip gets null.
    _chipDrag = nullptr;
    _holderChipDrag = nullptr;

    ChipBaseHolder* target = FindHolder(eventData.position).holder;
    // A release over no holder, over the source itself or from one tray spot to another changes no
    // stake, so the chip goes home.
    const bool moves = target && target != source && !(IsTraySpot(target) && IsTraySpot(source));
    if (!moves) {
        SendHome(chip, source);
        return;
    }
    auto* area = dynamic_cast<BetArea*>(target);
    // With 50 left under the limit, a chip of 100 is turned back here, whether it came from the
    // tray or from the side bet.
    if (area && area->IsNormalBet() && !FitsMainBet(*chip)) {
        SendHome(chip, source);
        OnRefuseChip.Raise(chip);
        return;
    }
    PlayClick();
    if (area) {
        area->AddChip(chip, area->GetNode());
        // A chip from the tray is a new stake, while one from the other area only changes sides.
        // In both events the flag describes the area that received the chip.
        if (IsTraySpot(source))
            OnGenerateNewChip.Raise(chip, area->IsNormalBet());
        else
            OnSwitchBet.Raise(chip, area->IsNormalBet());
        return;
    }
    target->BackChipToGenerate(chip, GetHolderGenerateWithChip(*chip));
    auto* from = dynamic_cast<BetArea*>(source);
    // Here the flag describes the area the chip left, as the tray is not a bet.
    OnGetBackChip.Raise(chip, from && from->IsNormalBet());
}

void ChipLayer::SendHome(ChipUI* chip, ChipBaseHolder* home) {
    PlayClick();
    // A tray spot ignores AddChip, so its chip has to fly back and be collected. A bet area takes
    // its chip back as the newest one, with a new random offset.
    if (IsTraySpot(home))
        home->BackChipToGenerate(chip, GetHolderGenerateWithChip(*chip));
    else
        home->AddChip(chip, home->GetNode());
}

BJ_REGISTER_COMPONENT(ChipLayer);
