#pragma once

/// The products of the host's store. The crystal packages are 1 to n, in the order of the server's list.
inline constexpr int kMonthCardProduct = 7;
/// The monthly card, when it is bought in the crystal shop.
inline constexpr int kMonthCardShopProduct = 10;
inline constexpr int kSuperBuyProduct = 11;

/// The kinds of ticket are numbered from 1.
inline constexpr int kTicketKinds = 11;
/// The ticket shop sells no more of a kind to a player who holds this many.
inline constexpr int kMostTickets = 99;

/// The item shops, by the "type" of their items. The server's list of a shop has the number before it.
struct ItemType {
    enum Id : int { Coins = 1, ExperiencePet = 2, Material = 3, LimitedPet = 4 };

    static constexpr int listOf(int type) { return type - 1; }
};
