/*
 * Gives the game its requests to the server and routes the answers back through a table of rows. A
 * request of a logged-in club goes through MakeMessage, which enciphers the parameters and passes
 * the result to sendPlain; a request from before the log-in uses sendPlain directly. Body text
 * enters at receive, and dispatch works on the Reply. Address, account, login key and match result
 * ID are state that requests share, so server and log-in come before the club's requests, and the
 * answer to MatchStart before the requests that name the match.
 */
#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "foundation/rules/Enums.hpp"
#include "platform/scene/Singleton.hpp"
#include "protocol/columns/ClubColumns.hpp"
#include "server/requests/Fields.hpp"
#include "server/requests/RequestQueue.hpp"

namespace ozm {

// Both names are used here only through references and a unique_ptr, so forward declarations are
// enough and the users of this header need not include the reply code.
class Reply;
class ReplyRows;

/// What a log-in tells the server of the device. The services fill it in as they learn it.
struct DeviceInfo {
    std::string deviceID;
    std::string phoneNumber;
    std::string networkCountry;
    /// The player's name on the sign-in platform.
    std::string userName;
    std::string pushToken;
};

/// What one player did in a match.
struct ScorerRecord {
    // An aggregate, so order counts in a braced list: {7, 2, 1} is player 7 with two goals and one
    // assist, while {7} leaves both counts at zero.
    int playerID = 0;
    int goals = 0;
    int assists = 0;
};

/// The client of the game server. A request returns at once; its reply runs the message's row of replies()
/// in a later frame.
class OzmWebServer : public Singleton<OzmWebServer> {
public:
    enum class eServer { Develop, Global, Kakao };

    OzmWebServer();
    // Has to be defined where ReplyRows is complete: m_replies is a unique_ptr to a type that is
    // only declared here, and deleting it inline would not compile. The constructor has the same
    // need, since it must be able to destroy the members if it throws.
    ~OzmWebServer() override;

    void SelectServer(eServer server);
    /// Plays on the server at this address in place of the global one: the embedded server's base URL, or
    /// an address as the player typed it (see serverBaseUrl).
    void useServer(std::string_view address);
    /// The base URL in use, ending in "/".
    const std::string& loginUrl() const { return m_szLoginUrl; }

    /// The version without its points: 1.2.10 is 1210.
    static int GetVersionCode();
    static std::string GetBundleVersion();
    static int GetOS() { return 1; }

    void SetAccount(std::string account) { m_szAccount = std::move(account); }
    // Refers to the member itself: a caller that keeps the reference sees the next SetAccount, so
    // take a copy where the old account is still needed.
    const std::string& GetAccount() const { return m_szAccount; }
    void setLoginKey(std::string key) { m_szLoginKey = std::move(key); }
    const std::string& GetLoginKey() const { return m_szLoginKey; }
    /// Another club is logging in: drops the login key, the requests that carry it and the missions sent.
    void forgetClub();

    // Dereferences m_replies without a check, so the table must exist before this is called. Since
    // an answer arrives in a later frame, a row filled in just after its request, in the same
    // frame, is still in time.
    ReplyRows& replies() { return *m_replies; }
    /// True when no request is pending or waiting.
    bool IsValidRequest() const { return m_queue.empty(); }

    DeviceInfo m_device;
    /// Names the current match in its result and reward requests; the reply to MatchStart brings it.
    int m_nMatchResultID = -1;

    // Log-in and club state
    void RequestNewAccount(std::string_view account, std::string_view password);
    // This and the other log-in requests come before there is a login key, which is the case
    // sendPlain is for.
    void RequestLogin(std::string_view account, std::string_view password);
    void RequestGuestLogin(std::string_view account);
    void RequestGoogleLogin(std::string_view account);
    void RequestAppleLogin(std::string_view account);
    void RequestKakaoLogin(std::string_view account);
    // The platform account comes first and the guest account second, here and in the two requests
    // below. Both are string views, so swapped arguments compile and would name the accounts the
    // wrong way round.
    void RequestGuestChangeGoogleLogin(std::string_view googleAccount, std::string_view guestAccount);
    void RequestGuestChangeAppleLogin(std::string_view appleAccount, std::string_view guestAccount);
    void RequestGuestChangeKakaoLogin(std::string_view kakaoAccount, std::string_view guestAccount);
    void RequestCreateClub(std::string_view clubName, int deckSet);
    void RequestDuplicateClubName(std::string_view clubName);
    void RequestMyClubTotalData(int clubID);
    void RequestFCMRegister(int pushFlag);
    void RequestMyClubData();
    void RequestMyClubInfo();
    void RequestMyClubState();
    void RequestMyPlayerList();
    void RequestPriceInfo();
    void RequestMyClubAlarm();
    void RequestUpdateMyClubAlarm(eOzmMSGMyClubAlarm alarm);
    void RequestHomeInfo();
    void RequestNewSeasonAlarm();
    void RequestNewTQSeasonAlarm();
    void RequestNewInfinitySeasonAlarm();
    void RequestReviewAlarm();
    void RequestLastSeasonRankInfo(int clubID);
    void RequestDeleteAccount();

    // Squad and cards
    void RequestSaveSquad(std::span<const int, 18> playerIDs, std::span<const int, 18> formations,
                          int attackInstruction, int defenseInstruction, std::span<const int, 9> roleHolders);
    void RequestRegisterCaptain(int playerID);
    // Target first, then the materials as a span of any length. A span does not own its IDs, so
    // the caller's array must live at least until the call returns.
    void RequestAddup(int targetPlayerID, std::span<const int> materialIDs);
    void RequestCombine(int playerID1, int playerID2);
    // Target and material are both plain ints, so the compiler accepts them swapped; the target
    // comes first, as in RequestAddup and RequestExpTransfer.
    void RequestEnhance(int targetPlayerID, int materialID);
    void RequestExpTransfer(int targetPlayerID, std::span<const int> sourceIDs);
    void RequestHeroUpgrade(int playerID);
    void RequestDecomposition(int playerID);
    void RequestEvolution(int playerID);
    void RequestChangePlayerName(int playerID, std::string_view name);
    void RequestLockPlayerCard(int playerID, bool lock);
    void RequestChangePrivateTactics(int playerID, std::string_view tactics);
    void RequestSellPlayerCard(int playerID);
    void RequestSellPlayerCardGrade(int gradeType);
    void RequestTrainingCamp(int playerID, int camp, int slot);
    void RequestTrainingCampComplete(int playerID);
    void RequestTrainingCampEarlyComplete(int playerID);
    void RequestTrainingCampCancel(int playerID);
    void RequestTrainingCampList();
    void RequestChangePlayerSkill(int playerID, int slot);
    // The three socket requests name a socket by card, type and index together, so an index must
    // be kept with the type it goes with.
    void RequestSocketExpansion(int playerID, eOzmSocketType type, int index);
    void RequestSocketEnhance(int playerID, eOzmSocketType type, int index);
    void RequestSocketRemove(int playerID, eOzmSocketType type, int index);

    // Equipment
    void RequestCabinetList();
    void RequestWearEquipment(int playerID, int equipmentID, int slot);
    void RequestDetachEquipment(int playerID, int slot);
    void RequestUpgradeEquipment(int equipmentID, bool useAid);
    // Names the piece by player and slot, whereas RequestUpgradeEquipment names it by its own ID.
    void RequestPlayerUpgradeEquipment(int playerID, int slot, bool useAid);
    void RequestCombineEquipment(int equipmentID1, int equipmentID2);
    void RequestSellEquipment(int equipmentID);
    void RequestSellEquipmentGrade(int gradeType);

    // The exchange board and the collection book
    void RequestExchangeInfo();
    void RequestExchange(int playerID);
    void RequestExchangeConfirmation();
    void RequestExchangePlayerShuffle(int baseLicense);
    void RequestExchangeShuffleLock(int index, bool lock);
    void RequestCollectionInfo(int position);
    void RequestCollectionPlayerList(int baseID);
    void RequestCollectionPlayerRegister(int playerID, int baseID);

    // A match and its result
    /// Does nothing within three seconds of the last one.
    void RequestMatchStart(eOzmMatchType type, int clubID);
    void RequestMatchGiveup(eOzmMatchType type, int clubID);
    void RequestMatchResult(eOzmMatchType type, int clubID, int homeScore, int awayScore);
    // Chosen over the overload above by the fifth argument alone, so an empty span of records
    // still picks this one.
    void RequestMatchResult(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                            std::span<const ScorerRecord> records);
    // This request and the two after it take the same values in the same order, so one set serves
    // all three. The home score precedes the away score and both are ints: a 2:1 passed the wrong
    // way round compiles and reports 1:2.
    void RequestMatchResultClubExp(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                   int resultTime);
    void RequestMatchResultPlayerExp(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                     int resultTime);
    void RequestMatchResultRewardList(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                      int resultTime);
    // Takes no score: the match is named by m_nMatchResultID, so the reply to MatchStart must be
    // in before this goes out.
    void RequestMatchReward(eOzmMatchType type, int clubID, int pick);
    void RequestUsingAutoMatch();
    void RequestUsingMatchPoints();
    void RequestUsingConditions();

    // The arcade ladder, national teams and friendlies
    void RequestArcadeInfo();
    void RequestArcadeMissionList(int stageID);
    // The span has a fixed length, so a std::array of five ints converts by itself, while a vector
    // must be turned into a span explicitly and must then hold exactly five; another length is
    // undefined behaviour.
    void RequestArcadeMissionClear(int stageID, std::span<const int, 5> cleared);
    void RequestArcadeMissionComplete(int stageID, int missionIndex);
    void RequestArcadeMatchTeamInfo(int stageID);
    void RequestArcadeHistory();
    void RequestArcadeMatchResultList();
    void RequestATeamInfo();
    void RequestATeamMatchTeamInfo(int teamID);
    void RequestFriendlyMatchTeamInfo(int clubID);
    void RequestFriendlyHistory();
    void RequestFriendlyMatchResultList();

    // The league
    void RequestTQLeagueInfo();
    void RequestTQLeagueClubList(int league, int group, int day);
    void RequestTQLeagueOtherLeagueInfo(int league, int group);
    void RequestTQLeagueMatchTeamInfo(int clubID);
    void RequestLumenLeaguePlayerRecordList(int recordType);
    void RequestTQLeagueSeasonHistory();

    // The world ranking
    void RequestLeagueInfo();
    void RequestLeagueHistory();
    void RequestLeagueJoin();
    void RequestLeagueMatchResultList();
    void RequestWorldRankingRankerList(int rankerType);
    void RequestWorldRankingMatchTeamSearch();
    void RequestWorldRankingPlayerRecordList(int recordType);
    void RequestWorldRankingSeasonHistory();

    // Tournaments and the challenge map
    void RequestTournamentInfo();
    void RequestTournamentJoin(eOzmTournamentType type);
    void RequestTournamentMatchResultList(eOzmTournamentType type);
    void RequestTournamentHistory();
    void RequestInfinityInfo();
    void RequestInfinityAreaJoin(int areaID);
    void RequestChallengeRankerList(int rangeID, int rankType);
    void RequestChallengeMatchTeamInfo(int areaID);

    // Missions
    /// Each mission is sent once, however often the player reaches it.
    void RequestMissionTutorialClear(int missionID);
    void RequestMyMissionList();
    void RequestMissionTutorialList();
    void RequestMissionDailyList();
    void RequestMissionList();
    void RequestMissionTutorialComplete(int missionID);
    void RequestMissionDailyComplete(int missionID);
    void RequestMissionComplete(int missionID);

    // The shop and events
    void RequestShopList();
    void RequestBuyPlayer(int itemID, int count);
    void RequestBuyEquipment(int itemID, int count);
    void RequestBuySP(int itemID);
    void RequestBuyETC(int itemID, int count);
    void RequestAdvertisementList();
    void RequestAdvertisementReward(int type);
    void RequestInventoryItemList(eOzmInventory item);
    void RequestBuffEventList();
    void RequestEventMatchCool();
    void RequestEventCollectInfo();
    void RequestEventItemExchange(int eventID, int exchangeType);
    void RequestEventItemRankList(int eventID);
    void RequestEventItemRankReward(int eventID);
    void RequestEventBingoInfo();
    void RequestBingoLineComplete();
    void RequestReceiveCoupon(std::string_view code);

    // The club's profile and facilities
    void RequestClubIntroduce(std::string_view text);
    void RequestChangeClubName(std::string_view name);
    void RequestChangeEmblem(int emblem);
    void RequestChangeUniform(int uniform);
    void RequestUpgradeSocial(eOzmClubSocial facility);
    void RequestUpgradeSocialComplete(eOzmClubSocial facility);

    // Chat
    void RequestSendChat(int channel, eOzmChatType type, std::string_view senderName,
                         std::string_view senderNation, int badges, std::string_view receiverName,
                         std::string_view text);
    // The previous chat ID comes before the channel, whereas RequestSendChat starts with the
    // channel. Both are ints, so check the order when adapting a call.
    void RequestChatList(int previousChatID, int channel);
    void RequestChatClubInfo(int clubID, std::string_view clubName);
    void RequestChatBlock(int clubID, int hours);
    void RequestUpdateMannerPoint();
    void RequestNoMannerReport(int clubID);

    // Friends
    void RequestFriendList();
    void RequestFriendReceiveList();
    void RequestFriendRequestList();
    void RequestFriendRecommend();
    // Goes by club name; the friend requests below that name a club take its ID instead.
    void RequestFriendSearch(std::string_view clubName);
    void RequestFriendAdd(int clubID);
    void RequestFriendCancel(int clubID);
    void RequestFriendDelete(int clubID);
    void RequestFriendAccept(int clubID);
    void RequestFriendReject(int clubID);
    void RequestFriendTrophy(int clubID);
    void RequestFriendMatch(int clubID);
    void RequestFriendInvitation();

    // Mail and memos
    void RequestMailList(int order);
    void RequestReceiveMail(int mailID);
    void RequestDeleteMail(int mailID);
    void RequestMemoList();
    void RequestReadMemo(int memoID);
    void RequestDeleteMemo(int memoID);
    void RequestSendMemo(std::string_view clubName, std::string_view text);

    // Associations
    void RequestAssociationInfo();
    void RequestAssociationMemberList();
    void RequestAssociationSearchList(std::string_view name);
    void RequestAssociationFound(std::string_view name);
    void RequestAssociationClose();
    // Membership can start from either side. An applicant names the association here and
    // RequestAssociationJoinAccept names the club; RequestAssociationInvite names the club and
    // RequestAssociationInviteAccept the association.
    void RequestAssociationJoin(int associationID);
    void RequestAssociationJoinAccept(int clubID);
    void RequestAssociationInvite(std::string_view clubName);
    void RequestAssociationInviteAccept(int associationID);
    void RequestAssociationLeave();
    void RequestAssociationExpulsion(int clubID);
    void RequestAssociationLeaderChange(int clubID);
    void RequestAssociationSubLeaderChange(int clubID);
    void RequestAssociationLevelUp();
    void RequestAssociationNameChange(std::string_view name);
    void RequestAssociationNoticeChange(std::string_view text);
    void RequestAssociationIntroduceChange(std::string_view text);
    void RequestAssociationEmblemChange(std::string_view address);
    void RequestAssociationDonation(int donationType);
    void RequestAssociationAttendance();
    void RequestAssociationBuildingInfo();
    void RequestAssociationBuildingUpgrade(int building);
    void RequestAssociationBuildingBuff(int building, int hourType);
    void RequestAssociationShopList();
    void RequestAssociationBuyItem(int itemID);

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    /// Sends a request of the logged-in club, with its parameters enciphered.
    void MakeMessage(eOzmMessage message, const Fields& parameters = {});
    /// Sends the fields as they are: a request from before the log-in, or one that MakeMessage has built.
    void sendPlain(eOzmMessage message, const Fields& fields);

    // Takes the body as text, the form that Reply::parse reads; dispatch needs the Reply made from
    // it, so parsing comes in between.
    void receive(const std::string& body);
    void dispatch(const Reply& reply);
    void releaseUnanswered();

    // Its being empty is what IsValidRequest reports, so an entry that stayed here would keep that
    // false.
    RequestQueue m_queue;
    std::unique_ptr<ReplyRows> m_replies;
    std::string m_szGlobalURL;
    // Must keep its final slash, since loginUrl promises one; serverBaseUrl gives its results in
    // that form.
    std::string m_szLoginUrl;
    std::string m_szAccount;
    // Belongs to one club's log-in. SetAccount touches nothing but the account, so a change of
    // club needs forgetClub as well, or the old key stays in place.
    std::string m_szLoginKey;
    /// The tutorial missions already sent.
    std::set<int> m_mapTutorial;
    float m_matchStartTime = 0;
};

}  // namespace ozm
