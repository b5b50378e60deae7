/*
 * Checks how the text of a reply becomes typed records. Reply::parse() finds the JSON object and
 * its message id, or returns nothing. On a parsed reply, read<>() turns one member into a record,
 * a list or an optional of either, and throws BadReply when the shape does not fit.
 */
#include "server/Reply.hpp"

#include <gtest/gtest.h>

#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"

namespace ozm {
namespace {

// Wraps records in an envelope whose id and Param are written as strings. The records must be
// valid JSON, since value() throws if the whole does not parse.
Reply replyWith(const std::string& records) {
    return Reply::parse(R"({"Message":"5000000","ResultNumber":0,"Param":"7",)" + records + "}").value();
}

TEST(Reply, ReadsEveryValueThroughItsText) {
    // The text before the first brace is skipped, and "2" counts as the number 2.
    const Reply reply =
        Reply::parse(
            R"(Warning: x {"Message":2000000,"ResultNumber":"2","Param":-3,"Login":["Émile",12,"more"]})")
            .value();
    EXPECT_EQ(reply.message(), eOzmMessage::Login);
    EXPECT_EQ(reply.error(), eOzmServerErrorMessage::Login_IsNotExistAccount);
    EXPECT_EQ(reply.param(), -3);

    CLogin login = reply.read<CLogin>();
    EXPECT_EQ(login.text(eOzmMSGLogin::Account), "Émile");
    // Text that is not a number reads as 0 instead of failing.
    EXPECT_EQ(login.integer(eOzmMSGLogin::Account), 0);
    EXPECT_EQ(login.integer(eOzmMSGLogin::ClubID), 12);
    EXPECT_TRUE(login.GetDirty());
    // The first call cleared the mark.
    EXPECT_FALSE(login.GetDirty());
}

TEST(Reply, ReadsListsFirstRowsAndWhatMayBeMissing) {
    const Reply reply =
        replyWith(R"("BingoLineList":[["1","0"],[2,99999999999]],"PlayerList":[],"Other":{"a":[[{}]]})");
    const auto lines = reply.read<CBingoLineList>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].integer(eOzmMSGBingoLine::Line), 2);
    // 99999999999 does not fit a 32-bit integer and reads as 0.
    EXPECT_EQ(lines[1].integer(eOzmMSGBingoLine::Complete), 0);
    // A single record read from a list is its first row.
    EXPECT_EQ(reply.read<CBingoLine>().integer(eOzmMSGBingoLine::Line), 1);

    // An empty list is still a list, but has no first row to give: a plain record throws and an
    // optional one is empty. The cabinet list is missing altogether, which an optional list also
    // allows.
    EXPECT_TRUE(reply.read<CPlayerList>().GetDirty());
    EXPECT_THROW(reply.read<CPlayer>(), BadReply);
    EXPECT_FALSE(reply.read<std::optional<CPlayer>>());
    EXPECT_TRUE(reply.read<std::optional<CPlayerList>>());
    EXPECT_FALSE(reply.read<std::optional<CCabinetList>>());
}

TEST(Reply, IsUnreadableWithoutAMessageId) {
    // A hundred thousand open brackets would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = R"({"a":)" + std::string(100'000, '[');
    for (std::string_view body :
         {"", "<html>", "{", "{}", R"({"Message":""})", R"({"Message":"five"})", R"({"Message":[5000000]})",
          R"({"Message":5000000,"Login":["a)", deep.c_str()}) {
        EXPECT_FALSE(Reply::parse(body)) << body.substr(0, 50);
    }
}

TEST(Reply, RefusesRecordsOfTheWrongShape) {
    for (const char* login :
         {"1", "null", "[]", R"(["a"])", R"([["a",1]])", R"({"0":"a","1":1})", R"(["a",[1],2])"}) {
        EXPECT_THROW(replyWith(std::string(R"("Login":)") + login).read<CLogin>(), BadReply) << login;
    }
    // One bad row, even after a good one, refuses the whole list.
    for (const char* lines : {"1", "[1,2]", "[[1,2],[3]]", "[[1,2],3]", "[[1,2],[[3],4,5]]", "[[]]"}) {
        EXPECT_THROW(replyWith(std::string(R"("BingoLineList":)") + lines).read<CBingoLineList>(), BadReply)
            << lines;
    }
}

}  // namespace
}  // namespace ozm
