/*
 * Redeems coupon codes from a server table for an item sent by mail. Each coupon has a kind, and a
 * club can use one code of each kind; the table coupon_use remembers which. The checks run from
 * unknown code to used code to used kind, and the use is recorded before the mail goes out.
 */
#include <algorithm>
#include <cctype>

#include "foundation/rules/EventRules.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"
#include "localserver/model/Mail.hpp"

namespace ozm::local {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE coupon_use (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Kind TEXT NOT NULL,
        Code TEXT NOT NULL,
        PRIMARY KEY (ClubID, Kind));
)";

struct Coupon {
    std::string code;
    std::string kind;
    int itemId = 0;
    int count = 0;
};

void redeem(Call& call) {
    static const auto coupons = readServerTable<Coupon>("Coupon", [](const OzmCSV& row) {
        return Coupon{row.GetField(0), row.GetField(1), row.GetFieldToInt(2), row.GetFieldToInt(3)};
    });
    std::string code = call.data.text("CouponNumber", kMaxCouponLength);
    // Lets players type in small letters; codes in the table must therefore be in capitals. The
    // unsigned char matters, since std::toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });

    const auto coupon = std::ranges::find(coupons, code, &Coupon::code);
    require(coupon != coupons.end(), Error::ReceiveCoupon_IsNotAvailableCouponNumber);
    const auto used = call.db.value<std::string>("SELECT Code FROM coupon_use WHERE ClubID = ? AND Kind = ?",
                                                 call.club.id(), coupon->kind);
    // Must come before the next check, which would otherwise answer for a repeated code as well.
    require(used != code, Error::ReceiveCoupon_AlreadyUseCouponNumber);
    require(used.empty(), Error::ReceiveCoupon_SameTypeReceiveOnce);

    call.db.run("INSERT INTO coupon_use VALUES (?, ?, ?)", call.club.id(), coupon->kind, code);
    sendMail(call.club, {.title = MailTitle::Coupon, .itemId = coupon->itemId, .count = coupon->count});
}

}  // namespace

void installCoupons(Features& features) {
    features.schema("coupons", {kTables});
    // A player may well try the same code again, and must then be told that it is used.
    features.repeatableAction(eOzmMessage::ReceiveCoupon, redeem);
}

}  // namespace ozm::local
