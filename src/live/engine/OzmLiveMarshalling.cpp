/*
 * Passes each Interface_ call on to the function of the same name in the match engine, a shared
 * library in the program's folder. The library is loaded when the first entry point is needed, and
 * each entry point is looked up on its own first call, after which the stored address is used. A
 * missing library or function therefore shows up as an EngineMissing exception from the call that
 * needs it. setEngineText() stands apart and fills fixed-size text fields with UTF-16.
 */
#include "live/engine/OzmLiveMarshalling.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "platform/base/Resources.hpp"
#include "platform/base/Utf8.hpp"

namespace ozm {
namespace {

void* loadLibrary() {
    const auto file = Resources::programFolder() / "libStarvane.so";
    // RTLD_NOW resolves the library's undefined functions here, so one that is missing fails the
    // load and not a later call. RTLD_LOCAL keeps its symbols out of the lookup for other
    // libraries, so they are reached through this handle. The handle is not closed, which keeps
    // the stored addresses valid.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw EngineMissing(std::string("The match engine cannot be loaded: ") + dlerror());
    return library;
}

void* findEntryPoint(const char* name) {
    // Initialised once, even if several threads arrive together. If loading throws, the variable
    // stays uninitialised and the next call tries again.
    static void* const library = loadLibrary();
    void* address = dlsym(library, name);
    if (!address) throw EngineMissing(std::string("The match engine has no entry point ") + name);
    return address;
}

std::u16string toUtf16(std::string_view text) {
    constexpr char32_t kFirstPaired = 0x10000, kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;
    constexpr char32_t kPerSurrogate = 0x400;

    std::u16string units;
    for (const char32_t character : utf8::decode(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // For U+1F600 the rest is 0xF600: divided by 0x400 it gives 0x3D and so 0xD83D, and
            // the remainder 0x200 gives 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate + (character - kFirstPaired) / kPerSurrogate);
            units += static_cast<char16_t>(kLowSurrogate + (character - kFirstPaired) % kPerSurrogate);
        }
    }
    return units;
}

}  // namespace

// Gives the entry point its declared type, and a slot of its own that is filled on the first call.
#define ENTRY_POINT(name)                                                                        \
    [] {                                                                                         \
        static const auto bound = reinterpret_cast<decltype(&ozm::name)>(findEntryPoint(#name)); \
        return bound;                                                                            \
    }()

int OzmLiveMarshalling::Interface_CreateFootballGame() {
    // The macro names the function as ozm::, since the bare name would mean this member. The
    // lookup goes by name alone and cannot check the signature, so the declaration has to match
    // the library.
    return ENTRY_POINT(Interface_CreateFootballGame)();
}

void OzmLiveMarshalling::Interface_DestroyFootballGame() {
    ENTRY_POINT(Interface_DestroyFootballGame)();
}

void OzmLiveMarshalling::Interface_UpdateFootballGame(float fAccumTime) {
    ENTRY_POINT(Interface_UpdateFootballGame)(fAccumTime);
}

void OzmLiveMarshalling::Interface_SetClubData(int iTeam, const OZM_CLUB& kData) {
    ENTRY_POINT(Interface_SetClubData)(iTeam, kData);
}

void OzmLiveMarshalling::Interface_SetArticlesData(int iTeam, const OZM_TACTICS& kData) {
    ENTRY_POINT(Interface_SetArticlesData)(iTeam, kData);
}

void OzmLiveMarshalling::Interface_SetPRData(int iTeam, const OZM_PLAYER& kData) {
    ENTRY_POINT(Interface_SetPRData)(iTeam, kData);
}

void OzmLiveMarshalling::Interface_ArticlesDataChange(int team, const OZM_TACTICS& kData) {
    ENTRY_POINT(Interface_ArticlesDataChange)(team, kData);
}

void OzmLiveMarshalling::Interface_SetPlayerSwap(int inPlayer, int outPlayer) {
    ENTRY_POINT(Interface_SetPlayerSwap)(inPlayer, outPlayer);
}

void OzmLiveMarshalling::Interface_SetStatDataByType(int iTeam, int iType) {
    ENTRY_POINT(Interface_SetStatDataByType)(iTeam, iType);
}

void OzmLiveMarshalling::Interface_GetPRData(int nIndex, sPlayerData& kRet) {
    // The engine takes a pointer where this class takes a reference, so the result goes straight
    // into the caller's structure.
    ENTRY_POINT(Interface_GetPRData)(nIndex, &kRet);
}

void OzmLiveMarshalling::Interface_GetPRDataFinal(int nIndex, sPlayerData& kRet) {
    ENTRY_POINT(Interface_GetPRDataFinal)(nIndex, &kRet);
}

void OzmLiveMarshalling::Interface_GetBallData(sBallData& kRet) {
    ENTRY_POINT(Interface_GetBallData)(&kRet);
}

void OzmLiveMarshalling::Interface_GetGameStateData(sGameState& pData) {
    ENTRY_POINT(Interface_GetGameStateData)(&pData);
}

void OzmLiveMarshalling::Interface_GetDebugData(sDebugData& pData) {
    ENTRY_POINT(Interface_GetDebugData)(&pData);
}

void setEngineText(std::span<char16_t> field, std::string_view text) {
    // Clearing the whole field first removes what is left of a longer earlier text and supplies
    // the closing zero.
    std::ranges::fill(field, u'\0');
    // One unit is kept back for that zero: a field of 4 takes "Rov" from "Rovers". An empty field
    // must be skipped, because size() - 1 would wrap round to a huge count.
    if (!field.empty()) toUtf16(text).copy(field.data(), field.size() - 1);
}

}  // namespace ozm
