#pragma once

#include "net/Message.h"
#include "rules/SummonPrice.h"

/// One offer of the miracle exchange.
struct qiji_data {
    double beginTime = 0;
    double endTime = 0;
    int index = 0;          ///< of its activity
    int result = 0;         ///< the template that it yields
    std::vector<int> value; ///< the templates that it asks for
};

/// The summon service: prices a draw, has it confirmed and sends it, and serves the miracle exchange. The pets
/// themselves reach the hub by its own push. It lives as long as the hub.
class zhaohuanManager : public eng::Object {
public:
    static zhaohuanManager* getZhaohuanData();

    /// What every draw button calls, with a DrawType and 1 or 10.
    void onPetDraw(int type, int count);
    /// Common draws without a question; nothing happens when the points do not suffice.
    static void onOneZhaohuanClick();
    static void onTenZhaohuanClick();
    /// Until a single super draw is free; 0 or less when it is.
    static int secondsToFreeDraw();
    /// As the summon screen has fetched them; none before that.
    static SummonTerms saleTerms();

    /// The reply opens the summon animation.
    static void send_401(int type, int count);
    /// The reply opens the exchange again, under the new pet's details.
    static void send_402(int convertId);
    static void send_407();
    static void send_412();

    /// The chaids of the last draw.
    [[nodiscard]] std::vector<int> drawnPetIds() const { return drawReply["data"].asInts(); }

    /// The last successful draw, whole.
    JsonView drawReply;
    std::vector<qiji_data> convertRows;
    /// The templates that count as collected for the exchange.
    std::vector<int> collectedIds;

private:
    bool init() override;

    void CommonPetDraw();
    void SuperPetDraw();
    void PetDraw() const;
    static void buyGold();

    void rec_401(const Reply& reply);
    void rec_402(const Reply& reply);
    void rec_407(const Reply& reply);
    void rec_412(const Reply& reply);

    int drawCount_ = 1;
};
