#pragma once

#include "base/Json.h"
#include "shop/ShopRow.h"
#include "widgets/ListScreen.h"

class Reply;

/// Whether the player's level admits the event chapters that tickets open.
bool mayUseTickets();

/// The ticket shop. A purchase leads straight on to the event map.
class shopTicketsLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shangdian_03.ccbi", "shangdian_03"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void buy_sure(int number);
    static void send_ticketsInfo();
    void rec_ticketsInfo(const Reply& reply);
    void send_guomai();
    void rec_guomai(const Reply& reply);

    int rowCount() override;
    void fillRow(Row& row, int index) override;

    GoodsRow goods_;
    /// Ticket number n is element n - 1.
    JsonView tickets_;
    int selected_ = 0;
    bool bought_ = false;
};
using shopTicketsLoader = eng::LoaderOf<shopTicketsLayer>;
using shopTickets = ScreenHost<shopTicketsLayer>;
