/*
 * Holds the shot's scene nodes through weak references, and remembers which mines have gone off.
 */
#include "player/ShotState.h"

#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"

void ShotState::setHitsLab(eng::DigitLabel* label) {
    hitsLabel_ = label;
}

void ShotState::setBattleUiNode(eng::Node* node) {
    display_ = node;
}

void ShotState::setCollideMonster(eng::Node* monster) {
    hitMonster_ = monster;
}

void ShotState::setRelicSpVec(eng::Sprite* orb) {
    orbs_.emplace_back(orb);
}

std::vector<eng::Sprite*> ShotState::getRelicSpVec() const {
    std::vector<eng::Sprite*> living(orbs_.begin(), orbs_.end());
    // Sprites that have gone are dropped from the copy only; orbs_ keeps their empty entries until
    // it is cleared.
    std::erase(living, nullptr);
    return living;
}

bool ShotState::isMinesweeper(eng::Node* mine) {
    if (std::find(firedMines_.begin(), firedMines_.end(), mine) != firedMines_.end())
        return false;
    firedMines_.emplace_back(mine);
    return true;
}

void ShotState::removeMinesweeper(const eng::Node* mine) {
    std::erase(firedMines_, mine);
}

// Leaves the flags, the trait's values and the best combo alone; those change only through their
// setters.
void ShotState::clearShot() {
    weakAngle_ = 0;
    weakSector_ = 0;
    combo_ = 0;
    hitsLabel_ = nullptr;
    display_ = nullptr;
    orbs_.clear();
    firedMines_.clear();
}
