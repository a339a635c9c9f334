#pragma once

/// Whether the player has that many crystals. If not, a one-button box says so and leads on to the crystal shop.
/// (The box that can be declined is zhujiemian::showBuyCrystalTip.)
bool requireCrystals(int price);
/// The box alone.
void showCrystalShortage();
