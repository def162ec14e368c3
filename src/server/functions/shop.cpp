// What gold, crystals and ads buy: the gold shop, the special shop's offers and the other ad rewards.

#include <algorithm>

#include <fmt/format.h>

#include "data/gold_shop.hpp"
#include "data/offers.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view ShopContext = "val-purS";

Answer PurchaseShop(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 2);
    const int count = fields[1].Integer();
    const std::optional<ShopWare> ware = FindShopWare(fields[0].Text(), call.tables);
    if (!ware) {
        // Answered before the count is judged, since which counts are allowed depends on the ware.
        return Refuse({ShopContext, "whatisthis?"});
    }
    // Equipment is sold singly, and other wares only in the amounts that ShopCounts lists.
    Validate(ware->isEquipment ? count == 1 : std::ranges::count(ShopCounts, count) > 0, "that many are not sold");

    // Payment comes before the question of room, so a player who lacks both is told about the
    // money.
    call.player.Spend(Resource::Gold, ware->PriceOf(count), {ShopContext, "notEnoughMoney"});
    if (ware->isEquipment) {
        Require(call.player.EquipmentRoom() > 0, Reason::CantUseMore);
        call.player.AddEquipment(ware->code);
    } else {
        call.player.GrantWhole(ware->code, count);
    }
    return Done().Line(ShopContext).Line("purchaseSuccess").Reload();
}
SERVER_FUNCTION(PurchaseShop);

/// An ad offer's parameter says whether gold is paid in place of the ad.
Answer Sell(Call& call, const Offer& offer) {
    // The parameter is read only for an ad offer; for the others the first test already settles
    // it.
    const bool isPaid = offer.payment != Offer::Payment::Ad || call.parameter.Boolean();
    Require(!offer.IsSoldOut(call.player.Data(), call.tables));
    if (isPaid) {
        // Gold covers two cases: offers priced in gold, and ad offers whose ad is bought off. An
        // ad offer with a false parameter skips this block and costs nothing.
        call.player.Spend(offer.payment == Offer::Payment::Crystal ? Resource::Crystal : Resource::Gold,
                          offer.Price(call.tables));
    }
    const Offer::Goods goods = offer.GetGoods(call.tables);
    call.player.GrantWhole(goods.code, goods.count);
    // Noted whether or not anything was paid.
    NotePurchase(call.player.Data(), offer.limit, offer.PurchaseCode(call.tables));
    return Done();
}

Answer ClimbLadder(Call& call, const BonusLadder& ladder) {
    // Each ladder names its own counter in the record, and the reference lets the increment below
    // reach it.
    int& step = call.player.Data().*ladder.step;
    Require(step >= 0 && step < BonusLadder::FirstStoreStep);
    // The row's key is the function name followed by the step, so step 2 reads the row that ends
    // in 2. The step may rise only after this line and the test for the announcement have used it.
    const Gains gains =
        call.player.Give(call.content.Row("Bonus", fmt::format("{}{}", ladder.function, step)).Text("reward"));
    // The client announces the very first gold bonus by itself.
    const bool isAnnounced = step == 0 && &ladder == &GoldLadder;
    ++step;
    return isAnnounced ? Done() : Done().Announce(gains);
}

// The offers are captured by reference and must outlive the handlers. The ladder pointer is
// captured by value, as the loop variable is gone by the time a handler runs.
const Registration Offers{[](Registry& registry) {
    for (const Offer& offer : AllOffers()) {
        registry.Add(std::string(offer.function), [&offer](Call& call) { return Sell(call, offer); });
    }
    for (const BonusLadder* ladder : {&GoldLadder, &CrystalLadder}) {
        registry.Add(std::string(ladder->function), [ladder](Call& call) { return ClimbLadder(call, *ladder); });
    }
}};

Answer Money50Battle(Call& call) {
    call.player.Spend(Resource::Gold, call.content.Int("AdGold"));
    return Done();
}
SERVER_FUNCTION(Money50Battle);

Answer GetSomeMoney(Call& call) {
    int& uses = call.player.Data().getSomeMoneyCount;
    Require(uses < SomeMoneyUses, Reason::CantUseMore);
    ++uses;
    return Done().Announce(call.player.Give(call.content.Row("Bonus", "GetSomeMoney").Text("reward"))).Reload();
}
SERVER_FUNCTION(GetSomeMoney);

Answer AdGetGoldTicket(Call& call) {
    Require(!AdGoldTicketRefusal(call.player.Data(), call.tables), "fail");
    call.player.Grant("goldDTicket", 1);
    ++call.player.Data().adGoldTicket;
    return Done().Reload();
}
SERVER_FUNCTION(AdGetGoldTicket);

Answer MoneyGetGoldTicket(Call& call) {
    // Only the payment differs from the ad's way. The call below applies the same refusal and
    // raises the same counter, so bought tickets and ad tickets share one allowance.
    call.player.Spend(Resource::Gold, call.content.Int("AdGold"), {"notenough"});
    return AdGetGoldTicket(call);
}
SERVER_FUNCTION(MoneyGetGoldTicket);

}  // namespace
}  // namespace quorvane::server
