// The string tables. The input names String_TQRX or String_Name on its first line and holds that table's
// text after it; every text is then asked for as the screens ask, in every language.

#include "Sandbox.hpp"
#include "foundation/ServerErrors.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"

namespace ozm::fuzz {
namespace {

constexpr std::string_view kServerMessages = "serverMsg";

void askEveryText(const GameTables& tables) {
    for (const Table<sDataString, std::string>* table :
         {&tables.strings.m_mapString, &tables.strings.m_mapString_Name}) {
        for (const sDataString& row : *table) {
            for (int language = 0; language < toInt(eDataString::Num); ++language) {
                OzmDataManager::SetCurrentLang(static_cast<eDataString>(language));
                OzmDataManager::GetString(row.szCategory, row.szKey);
                OzmDataManager::GetStringName(row.szCategory, row.szKey);
                OzmDataManager::GetMailString(row.szCategory, row.szKey);
            }
            if (row.szCategory == kServerMessages) {
                OzmDataManager::GetServerErrorMessage(eOzmServerErrorMessage::Login_WrongPassword);
            }
        }
    }
    OzmDataManager::GetServerErrorMessage(eOzmServerErrorMessage::Login_IsNotExistAccount);
    tables.GetNationID("");
}

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm::fuzz;
    static Sandbox sandbox;
    const std::optional<Named> input = Named::of(textOf(data, size));
    if (!input || (input->name != "String_TQRX" && input->name != "String_Name")) return -1;

    sandbox.clear();
    sandbox.write(input->name + ".txt", input->rest);
    ozm::GameTables tables;
    tables.readStrings(ozm::TableSource(sandbox.folder));
    sandbox.start(tables);
    askEveryText(tables);
    return 0;
}
