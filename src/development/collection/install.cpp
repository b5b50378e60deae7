/*
 * Ties the collection book to the rest of the game: its classes go to the layouts, its check to
 * the scene, its updates to the club's change events and its handlers to the server's reply rows.
 * Replies about the whole book go to the manager, which needs no page. Those about a single
 * footballer go to the page, which is looked up when the reply comes.
 */
#include "development/collection/install.hpp"

#include "development/collection/OzmCtrlIllustrated.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

class BookCheck : public CollectionCheck {
public:
    Routine run() override { return OzmIllustratedManager::inst().CheckCurrentEnable(); }
    // This holds the result of the last check, so it is up to date only after `run` has finished.
    bool foundNewPlayer() const override { return OzmIllustratedManager::inst().m_bEnable; }
};

/// It is a page of the club screen, which lives in a higher folder.
OzmCtrlIllustrated& book() {
    return *OzmPanelManager::GetPanel(eOzmPanel::ClubManage)
                ->object()
                .getInChildren<OzmCtrlIllustrated>(SceneObject::Among::All);
}

void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;

    replies.onSuccess(CollectionInfo).to(&OzmIllustratedManager::OnSetCollectionInfo);
    // Both ways to fail have to reach the manager; otherwise the check would wait on, with its
    // request still marked as in flight.
    replies.onFailure(CollectionInfo).errorToast().to(&OzmIllustratedManager::OnCollectionInfoFailed);
    replies.onServerFault(CollectionInfo).to(&OzmIllustratedManager::OnCollectionInfoFailed);
    replies.onSuccess(CollectionPlayerList).run([](const CCollectionPlayer& player) {
        book().OnSetCollectionPlayerList(player);
    });

    // Empties the page's queue, without which its register buttons would ignore later clicks.
    const auto refused = [] { book().OnRegisterRefused(); };
    replies.onSuccess(CollectionPlayerRegister).run([](const Reply& reply) {
        book().OnSetCollectionPlayerRegister(reply.param());
    });
    replies.onFailure(CollectionPlayerRegister).errorToast().run(refused);
    replies.onServerFault(CollectionPlayerRegister).run(refused);
}

}  // namespace

void installCollection(Scene& scene) {
    Layouts::current()
        .registerClasses<OzmCtrlIllustrated, OzmCtrlItemCollectionItem, OzmCtrlItemCollectionRegister>();
    scene.provide<CollectionCheck>(std::make_shared<BookCheck>());
    OzmClubManager& club = OzmClubManager::inst();
    club.whenPlayerListChanges([] { OzmIllustratedManager::inst().OnSetList(); });
    club.whenClubChanges([] { OzmIllustratedManager::inst().forgetClub(); });
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
