/*
 * Drives the panel manager, the control manager and the widgets they host through simulated taps,
 * keys and frames. The fixture fills the scene with small screens and popups before the first
 * frame, provides fakes for the server link and the web client, and puts every test on Home. A
 * test then changes screens through SetCurPanel or taps, and reads the outcome from shown text,
 * from panel state or from the notes that Gallery gathers from messages. Notes stay until they are
 * taken, so the order of taps and take() calls within a test matters.
 */
#include <map>

#include "harness/Journey.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Utils.hpp"
#include "platform/device/HttpClient.hpp"
#include "platform/render/Frame.hpp"
#include "platform/toolkit/TextSource.hpp"
#include "ui/ChatTicker.hpp"
#include "ui/Controls.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"
#include "ui/install.hpp"
#include "ui/popups/OzmCtrlPopupManual.hpp"
#include "ui/web/OzmCtrlWebView.hpp"

// The framework alone, with screens and popups that exist only here.

namespace ozm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Panels = OzmPanelManager;
using Ctrls = OzmCtrlManager;

// The tabs, the goods list, its buy button, the stepper and the typed row all send the same
// message, Note. Their values therefore land in one list in the order of the taps, and a test can
// check both what was sent and when.
constexpr const char* kGallery = R"(
<screen class="Gallery" flow="row">
  <section title="panel/17" width="fill">
    <tipButton slot="header" name="btnTip" value="3"/>
    <tabs name="tabs" group="4" select="Note">
      <tab literal="All"/><tab literal="Players"/><tab literal="Kits"/><tab literal="Legends"/>
    </tabs>
    <list name="goods" cellHeight="72" choose="Note" empty="popupMsg/notEnoughSlot">
      <prefab>
        <optionRow>
          <sprite sprite="items/Icon_Item_GoldBox" size="52"/>
          <label name="lblName" style="name" width="fill"/>
          <price currency="GP" amount="120"/>
          <priceButton name="btnBuy" literal="Buy" amount="2,400" click="Note"/>
        </optionRow>
      </prefab>
    </list>
  </section>
  <section title="panel/3" width="460" gap="16">
    <lineTabs><lineTab literal="Abilities"/><lineTab literal="Skills"/><lineTab literal="Training"/></lineTabs>
    <changeBar name="bar"/>
    <changeBar name="lossBar"/>
    <row justify="between"><pips name="pips"/><pager name="pager"/></row>
    <stepper name="stepper" keys="ok cancel close" change="Note"/>
    <listboxOption text="label/manual"/>
    <listRow>
      <label name="lblNumber" class="OzmLocalNumber" literal="1234567" width="fill"/>
      <sprite name="sprLocal" class="OzmLocalSprite" sprites="flag/kr flag/gb -" width="36"/>
      <label name="lblEnglish" class="OzmLocalEnable" enable="false true false" literal="EN"/>
    </listRow>
    <buttonRow name="rowTyped" click="Note" value="77">
      <label name="lblTyped" class="OzmLabelAnim" literal="A [C8F03C]typed[-] line"/>
      <flash name="flash" size="60"/>
    </buttonRow>
    <list class="OzmScaleAnimation" style="well" empty="label/manualEmpty"/>
  </section>
</screen>)";

struct Notes {
    std::vector<int> notes;
    // Hands out the notes and leaves the list empty, so the next check sees only what has arrived
    // since this one.
    std::vector<int> take() { return std::exchange(notes, {}); }
};

// Registered under the id Shop, so whatever leads the player to the shop ends up here and can be
// observed.
struct Gallery : OzmPanel, Notes {
    static constexpr eOzmPanel kId = eOzmPanel::Shop;

    Gallery() {
        on("Note", [this](const MessageValue& value) { notes.push_back(std::get<int>(value)); });
        // OK notes the handle and Cancel its negative, so one list tells both which box was
        // answered and how: 9 confirmed gives 9, 8 cancelled gives -8. Handle 0 would look the
        // same either way.
        on("OnPopupOK", [this](const MessageValue& value) { answer(std::get<int>(value)); });
        on("OnPopupCancel", [this](const MessageValue& value) { notes.push_back(-std::get<int>(value)); });
    }

    // Opening the screen counts as the first redraw, so a test has to compare against 1 and not 0.
    void OnUpdatePanel() override { ++redraws; }
    // Entry with a tab number from elsewhere, such as the box about missing points. The number
    // goes into the notes and the screen then makes itself the current one.
    void SetGuideEnter(int tab) override {
        notes.push_back(tab);
        Panels::SetCurPanel(kId);
    }

    /// Handle 9 leads to a second question.
    void answer(int handle) {
        notes.push_back(handle);
        // The second box is opened while the first is still delivering its answer, so closing the
        // first must not take the new one with it. Its own OK comes back as 10, which ends the
        // chain.
        if (handle == 9) Ctrls::ActivePopup(10, &object(), ePopupType::Warning, "One more thing");
    }

    // Empties the list before adding, so the ids run from 1 to count without leftovers. The full
    // stop in the text keeps rows apart: "Box 2." is not contained in "Box 20.".
    void fillGoods(int count) {
        goods->DeleteAllItem();
        for (int id = 1; id <= count; ++id) {
            Part(goods->add(id), "lblName").as<Label>().setText(formatText("Box {0}.", id));
        }
    }

    template <class T>
    T& widget(std::string_view name) {
        return part(name).as<T>();
    }

    // Looked up once, while the screen is being constructed; fillGoods and the tests go through
    // this handle afterwards.
    Handle<OzmCtrlList> goods = part("goods");
    int redraws = 0;
};

// A screen without content that shows how the Back key reaches it: first as a question whether the
// screen wants to keep it, then as a plain notice.
template <eOzmPanel id>
struct PlainScreen : OzmPanel {
    static constexpr eOzmPanel kId = id;

    // Uses up one press and clears the flag at the same time, so the following press is free to
    // leave the screen.
    bool interceptBack() override { return std::exchange(isInMode, false); }
    void onBackKey() override { ++backKeys; }

    bool isInMode = false;
    int backKeys = 0;
};

// These are types of their own, not aliases, because add() builds the layout's path from the
// type's name and the layout names the same class.
struct TestHome : PlainScreen<eOzmPanel::Home> {};
struct TestSquad : PlainScreen<eOzmPanel::Squad> {};
struct TestLive : PlainScreen<eOzmPanel::Live> {};

struct PopupOne : OzmCtrlPopup {
    static constexpr eCtrl kId = eCtrl::PopupCoupon;
};
struct PopupTwo : OzmCtrlModal {
    static constexpr eCtrl kId = eCtrl::PopupMemoSend;
};
struct PopupReveal : OzmCtrl {
    static constexpr eCtrl kId = eCtrl::PopupCardGet;
};

// Stands in for the chat as both a control and a ticker. It keeps the text of each line, drops the
// colour and ignores the timer calls.
struct TestTicker : OzmCtrl, ChatTicker {
    static constexpr eCtrl kId = eCtrl::Chat;

    void AddChatListCtrl(const std::string& line, Color) override { lines.push_back(line); }
    void IncreseChatTimer() override {}
    void ResetChatTimer() override {}

    std::vector<std::string> lines;
};

// One gauge serves match points and condition points, and one counter both kinds of refill. A
// refill only counts; the gauge stays as the test has set it.
struct FakeLink : ServerLink {
    // Reports a change once and resets it, so asking again in a later frame gets false.
    bool takeClubChange() override { return std::exchange(clubChanged, false); }
    Gauge matchPoints() const override { return gauge; }
    Gauge conditionPoints() const override { return gauge; }
    void RequestUsingMatchPoints() override { ++refills; }
    void RequestUsingConditions() override { ++refills; }
    // The folder in the address lets a test tell two kinds of link apart: one relative to the page
    // keeps TQRX, while one that starts with a slash, such as /cup.svg, drops it.
    std::string baseUrl() const override { return "http://game.example.com/TQRX/"; }

    bool clubChanged = false;
    Gauge gauge;
    int refills = 0;
};

/// Answers at once, by the last name of the address.
struct FakeWeb : HttpClient {
    HttpRequestPtr post(const std::string&, const HttpForm&) override {
        return std::make_shared<HttpRequest>();
    }
    HttpRequestPtr get(const std::string& url, std::size_t) override {
        // Recorded before the lookup, so addresses without a file show up in the list too.
        asked.push_back(url);
        // Only the part after the last slash is the key: an address ending in
        // news/spring%20cup.html finds "spring%20cup.html". Without a slash, rfind gives npos,
        // adding 1 wraps to 0, and the whole text is the key.
        const auto file = files.find(url.substr(url.rfind('/') + 1));
        if (file == files.end()) return std::make_shared<HttpRequest>(HttpRequest{HttpResult::ProtocolError});
        // The type follows the ending of the address and not the content. What ends in neither
        // .html nor .css is served as an SVG picture, whatever text it holds.
        const char* type = url.ends_with(".html")  ? "text/html; charset=utf-8"
                           : url.ends_with(".css") ? "text/css"
                                                   : "image/svg+xml";
        return std::make_shared<HttpRequest>(HttpRequest{HttpResult::Success, url, 200, type, file->second});
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

class Framework : public Journey {
protected:
    // The root is emptied before the UI is installed, and the fakes are provided before the
    // screens are added, so the screens below come into a scene that already has its link and web
    // client.
    void beforeFirstFrame() override {
        for (SceneObject* object : scene().root().children()) object->destroyNow();
        installUi(scene());
        scene().provide<ServerLink>(link);
        scene().provide<HttpClient>(web);

        add<Gallery>(Panels::inst(), kGallery);
        add<TestHome>(Panels::inst(), R"(<screen class="TestHome"/>)");
        add<TestSquad>(Panels::inst(), R"(<screen class="TestSquad"/>)");
        add<TestLive>(Panels::inst(), R"(<box class="TestLive"/>)");
        add<PopupOne>(Ctrls::inst(), R"(<popup class="PopupOne" title="label/manual" height="400"/>)");
        add<PopupTwo>(Ctrls::inst(), R"(<box class="PopupTwo" anchor="center" size="100"/>)");
        add<PopupReveal>(Ctrls::inst(), R"(<box class="PopupReveal"/>)");
        add<TestTicker>(Ctrls::inst(), R"(<box class="TestTicker"/>)");
    }

    template <class T>
    void add(auto& manager, const char* layout) {
        // The layout has to be defined under "test/" and the type's name first, because the
        // manager is then told only the type and the folder.
        Layouts::current().files().define("test/" + typeName(typeid(T)), layout);
        // The type of manager depends on the auto parameter, so the word template is needed for
        // the angle bracket to be read as the start of template arguments.
        manager.template add<T>("test");
    }

    // Home becomes the first screen, and with it the end of the way back that the tests retrace.
    void SetUp() override {
        start();
        go(eOzmPanel::Home);
    }

    void go(eOzmPanel panel) {
        Panels::SetCurPanel(panel);
        waitFrames(2);
    }

    // Also called while Gallery is already up with popups above it; the popup test relies on
    // PopupOne staying open through such a call.
    Gallery& gallery() {
        go(Gallery::kId);
        return Panels::GetPanel<Gallery>();
    }

    // Several tests ignore the result and use this only to press the key and let two frames pass.
    eOzmPanel afterBackKey() {
        key(Key::Escape);
        waitFrames(2);
        return Panels::GetCurPanel();
    }

    // Shared with the scene, so a test can change the link or the files at any moment and the game
    // meets the new state at its next question.
    std::shared_ptr<FakeLink> link = std::make_shared<FakeLink>();
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
};

TEST_F(Framework, BackRetracesTheScreensAndThenOffersToLeave) {
    go(eOzmPanel::Squad);
    gallery();
    EXPECT_EQ(textOf("rootTitle"), "Shop");
    tap("btnBack");
    waitUntil([] { return Panels::GetEnablePanel<TestSquad>(); });
    EXPECT_FALSE(Panels::GetEnablePanel<Gallery>());

    // The first press is swallowed by interceptBack, which clears the flag, so Squad stays. The
    // second finds the flag down and goes to Home.
    Panels::GetPanel<TestSquad>().isInMode = true;
    EXPECT_EQ(afterBackKey(), eOzmPanel::Squad);
    EXPECT_EQ(afterBackKey(), eOzmPanel::Home);
    EXPECT_FALSE(shows("btnBack"));

    key(Key::Escape);
    tap("Cancel");
    // The old box has to be gone before Escape is pressed again, or the key could meet the closing
    // box instead of opening a new one.
    waitUntilGone("Leave the game?");
    EXPECT_FALSE(scene().isQuitRequested());
    key(Key::Escape);
    tap("OK");
    waitUntil([&] { return scene().isQuitRequested(); });
}

TEST_F(Framework, TheScreensOfAMatchHaveNoBarAndStayOutOfTheHistory) {
    go(eOzmPanel::Squad);
    // The fixture adds no screen for LivePrevious, so the check rests on the current panel's id,
    // which Back must leave alone.
    go(eOzmPanel::LivePrevious);
    EXPECT_EQ(afterBackKey(), eOzmPanel::LivePrevious);
    go(eOzmPanel::Live);
    EXPECT_TRUE(Ctrls::isShown(eCtrl::Chat));
    EXPECT_FALSE(Ctrls::isShown(eCtrl::BackButton) || Ctrls::isShown(eCtrl::Background));
    EXPECT_EQ(afterBackKey(), eOzmPanel::Live);
    // The key did not change the screen but still reached it: onBackKey ran once.
    EXPECT_EQ(Panels::GetPanel<TestLive>().backKeys, 1);

    go(eOzmPanel::LiveReward);
    // The way here was Home, Squad, LivePrevious, Live, LiveReward. Going back lands on Squad, so
    // the match screens in between were not remembered. The handler is called directly instead of
    // tapping the button.
    Ctrls::GetCtrl<OzmCtrlBackButton>().OnClickBack();
    EXPECT_EQ(Panels::GetCurPanel(), eOzmPanel::Squad);
}

TEST_F(Framework, AChangedClubRedrawsTheScreenOnce) {
    Gallery& screen = gallery();
    EXPECT_EQ(screen.redraws, 1);
    // The link gives up its flag when asked, so a whole second of frames leads to one more redraw:
    // from 1 to 2.
    link->clubChanged = true;
    wait(1);
    EXPECT_EQ(screen.redraws, 2);
}

TEST_F(Framework, PopupsStackBlockTapsAndCloseNewestFirst) {
    gallery();
    Ctrls::GetCtrl<PopupTwo>().open();
    EXPECT_FALSE(canTap("btnBack"));
    Ctrls::GetCtrl<PopupOne>().open();
    // Opening an open popup again must not add a second entry. The dump lists PopupOne once, above
    // the PopupTwo that was opened earlier.
    Ctrls::GetCtrl<PopupOne>().open();
    EXPECT_THAT(dump(), testing::StartsWith("screen Shop\npopup PopupCoupon\npopup PopupMemoSend\n"));
    EXPECT_FALSE(canTap("btnBack")) << "not even while the popup is still transparent";

    // While PopupReveal is up, the Back key must not reach the popups beneath it. The later check
    // that PopupOne is still shown would fail if it did.
    Ctrls::ToggleCtrl(PopupReveal::kId);
    afterBackKey();
    Ctrls::ToggleCtrl(PopupReveal::kId);
    Ctrls::ActivePopup(1, &gallery().object(), ePopupType::Confirm, "Sure?");
    // Back closes the confirm box without an answer: neither the handle 1 nor -1 may appear in the
    // notes.
    afterBackKey();
    EXPECT_FALSE(Ctrls::IsActivePopup());
    EXPECT_THAT(gallery().take(), IsEmpty());
    EXPECT_TRUE(Ctrls::isShown(PopupOne::kId));

    afterBackKey();
    EXPECT_FALSE(Ctrls::isShown(PopupOne::kId));
    EXPECT_TRUE(Ctrls::isShown(PopupTwo::kId));
    Ctrls::GetCtrl<PopupOne>().open();
    tap("btnClose");
    // Hidden directly, not closed through the manager. The Back key must then skip this popup and
    // take the screen to Home.
    Ctrls::GetCtrl<PopupTwo>().setActive(false);
    EXPECT_EQ(afterBackKey(), eOzmPanel::Home) << "the blocker of a hidden popup does not use up the key";
}

TEST_F(Framework, BoxesAnswerThroughTheirHandles) {
    Gallery& screen = gallery();
    screen.fillGoods(8);
    const auto ask = [&](int handle, SceneObject& asker) {
        Ctrls::ActivePopup(handle, &asker, ePopupType::Confirm,
                           "Sell [C8F03C]Daniel Okafor[-] for 2,400 SP?");
    };
    // The second question replaces the first. Cancel therefore answers handle 8, and 7 is missing
    // from the expected notes.
    ask(7, screen.object());
    ask(8, screen.object());
    shot(eCtrl::PopupMsg);
    tap("Cancel");
    ask(9, screen.object());
    tap("OK");
    // Half a second gives the first box time to finish closing, which shows that the follow-up
    // question survives it.
    wait(0.5);
    EXPECT_TRUE(shows("One more thing"));
    tap("OK");
    EXPECT_THAT(screen.take(), ElementsAre(-8, 9, 10));

    // The asker is destroyed while its question is open. OK then has nobody to tell, and the box
    // still has to close.
    SceneObject& asker = scene().root().addChild("asker");
    ask(11, asker);
    asker.destroyNow();
    tap("OK");
    waitUntil([] { return !Ctrls::IsActivePopup(); });
}

TEST_F(Framework, EveryKindOfBoxHasItsTitleAndButtons) {
    // The index is cast to ePopupType, so the rows must stand in the order of that enumeration's
    // values. A row reads title, text, then buttons from left to right. The title "Own" is passed
    // for every type but appears in the last row alone.
    const char* const expected[] = {"Notice | ? | OK",
                                    "Are you sure? | ? | Cancel | OK",
                                    "Confirm | ? | Cancel | OK",
                                    "Update | ? | OK",
                                    "Update | ? | Cancel | OK",
                                    "Maintenance | ? | Community",
                                    "Association | ? | Cancel | OK",
                                    "Association | ? | OK",
                                    "Use an item | ? | Cancel | OK",
                                    "Kick off | ? | Cancel | OK",
                                    "Own | ? | Cancel | OK"};
    for (int type = 0; type < std::ssize(expected); ++type) {
        Ctrls::ActivePopup(0, nullptr, static_cast<ePopupType>(type), "?", "Own", "items/Icon_Item_GP");
        EXPECT_EQ(textOf("OzmCtrlPopupMsg"), expected[type]);
    }
}

TEST_F(Framework, TheManagerAnswersRecoveriesShortagesAndNotices) {
    // A full gauge, 60 of 60, asks nothing although an item is at hand. At 59 the question
    // appears, and OK spends it on one refill.
    link->gauge = {.points = 60, .maximum = 60, .recoveryItems = 1};
    Ctrls::inst().OnClickUseMatchPointRecovery();
    EXPECT_FALSE(Ctrls::IsActivePopup());
    link->gauge.points = 59;
    Ctrls::inst().OnClickUseMatchPointRecovery();
    tap("OK");
    EXPECT_EQ(link->refills, 1);

    link->gauge.recoveryItems = 0;
    // PopupOne is opened so that something lies in the way. With no recovery item left, OK leads
    // to the shop at tab 5 and must clear that popup too, or the next Back would not reach Home.
    Ctrls::GetCtrl<PopupOne>().open();
    Ctrls::inst().OnClickUseConditionPointRecovery();
    tap("OK");
    waitUntil([] { return Panels::GetEnablePanel<Gallery>(); });
    EXPECT_THAT(gallery().take(), ElementsAre(5));
    EXPECT_EQ(afterBackKey(), eOzmPanel::Home) << "no popup is left";

    Ctrls::ActivePopup(PopupHandle::UpdateNotice, nullptr, ePopupType::UpdateForce, "New version");
    tap("OK");
    EXPECT_EQ(openedAddresses().size(), 1u);
    EXPECT_FALSE(scene().isQuitRequested());
    // Unlike the update notice, which opens one address and keeps the game running, handle 30000
    // makes OK request the quit.
    Ctrls::ActivePopup(30000, nullptr, ePopupType::Warning, "Logged in elsewhere");
    tap("OK");
    EXPECT_TRUE(scene().isQuitRequested());
}

TEST_F(Framework, ToastsPushOlderOnesOutAndReachTheTicker) {
    gallery().fillGoods(8);
    // The empty text in the middle must leave no trace: three calls, but two lines in the ticker.
    for (const char* text : {"Squad saved.", "", "The reward is in your mailbox."}) {
        Ctrls::ActiveMessage(text);
        wait(0.2);
    }
    shot(eCtrl::SystemMsg);
    waitUntilGone("Squad saved.");
    EXPECT_TRUE(shows("The reward is in your mailbox."));
    waitUntilGone("The reward is in your mailbox.");
    EXPECT_THAT(Ctrls::GetCtrl<TestTicker>().lines,
                ElementsAre("(SYS) Squad saved.", "(SYS) The reward is in your mailbox."));
}

TEST_F(Framework, AListIsFilledScrolledAndRefilled) {
    Gallery& screen = gallery();
    OzmCtrlList& list = *screen.goods;
    EXPECT_TRUE(shows("goods/emptyNote"));
    screen.fillGoods(21);
    // Row 7 has index 6 among the indices 0 to 20, and 6 / 20 is the expected scroll position of
    // 0.3.
    OzmGridController::ArrangeAndPositioningGrid(list, list.GetListItem(7));
    waitFrames(2);
    EXPECT_FALSE(shows("goods/emptyNote"));
    EXPECT_FLOAT_EQ(list.scrollView().position(), 0.3f);

    // Hiding keeps the rows, and showOrAdd has to find them by id. Had it added new ones, the
    // count would be 42 instead of 21, and the position must not jump either.
    list.hideAll();
    for (int id = 1; id <= 21; ++id) list.showOrAdd(id);
    waitFrames(2);
    EXPECT_EQ(list.GetChildCount(), 21) << "hidden rows are found again";
    EXPECT_FLOAT_EQ(list.scrollView().position(), 0.3f);

    scrollTo("Box 20.");
    tap("Box 20.");
    // Tapping the chosen row again adds no note, and the double tap on row 19's buy button adds
    // one, not two. That leaves 20 and 19.
    tap("Box 20.");
    doubleTap("grid/19/btnBuy");
    EXPECT_THAT(screen.take(), ElementsAre(20, 19));
    EXPECT_EQ(count("checkmark"), 1);

    screen.fillGoods(15);
    EXPECT_FALSE(list.GetListItem(20));
    EXPECT_EQ(list.GetVisibleChild(0).name(), "1");
    waitFor("Box 1.");
    // Of the fifteen rows two remain, so the 3 is a limit that the count must fall below, not the
    // number of rows to delete. Deleting the unknown id 99 changes nothing.
    list.gridEx().DeleteFirstItem(3);
    list.DeleteItem(99);
    EXPECT_EQ(list.GetVisibleChildCount(), 2);
}

TEST_F(Framework, TabsSteppersAndTipsAnswerTaps) {
    Gallery& screen = gallery();
    screen.fillGoods(12);
    OzmTabRow& tabs = screen.widget<OzmTabRow>("tabs");
    tabs.tab(3).SetEnable(false);
    tap("Kits");
    tap("Skills");
    EXPECT_FALSE(canTap("Legends"));
    EXPECT_EQ(tabs.selected(), 2);
    // The 4 is the group given to the tabs in the layout. Resetting it returns to the first tab
    // and adds no note.
    OzmPanel::InitToggle(4);
    EXPECT_EQ(tabs.selected(), 0);

    EXPECT_FALSE(shows("btnLeft"));
    tap("btnRight");
    screen.widget<OzmCtrlTacticsButton>("stepper").SetSelected(4);
    tap("Box 2.");
    // The three equal notes have different sources: Kits is tab 2 counted from 0, the stepper
    // moved to its second key, and the tapped row has id 2. Setting the stepper from code to 4,
    // beyond its three keys, adds nothing.
    EXPECT_THAT(screen.take(), ElementsAre(2, 2, 2));
    // Page 5 lies beyond the last page, 3, so the pager stops at 3. It shows that page counted
    // from 1, as 4, and has nothing further to offer.
    screen.widget<OzmCtrlPage>("pager").SetPage(5, 3);
    EXPECT_EQ(textOf("pager"), "4");
    EXPECT_FALSE(canTap("btnNext"));

    screen.widget<OzmCtrlChangeSlider>("bar").SetSingleSlider(50, 20, 100);
    screen.widget<OzmCtrlChangeSlider>("lossBar").SetSingleSlider(50, -20, 100);
    screen.widget<OzmCtrlProgressIcon>("pips").SetProgress(4, 3);
    wait(1);
    EXPECT_EQ(textOf("lblTyped"), "A typed line");
    shot(eCtrl::BackButton);

    tap("btnTip");
    shot(eCtrl::PopupTip);
    tap("Go to the shop");
    EXPECT_THAT(screen.take(), ElementsAre(3));
    EXPECT_FALSE(Ctrls::isShown(eCtrl::PopupTip));
    go(eOzmPanel::Home);
    shot(eCtrl::Background);
}

TEST_F(Framework, BarsAndFlashesRunToTheirEnd) {
    Gallery& screen = gallery();
    auto& bar = screen.widget<OzmCtrlChangeSlider>("bar");
    auto& base = screen.widget<ProgressBar>("bar/sliderBase");
    auto& change = screen.widget<ProgressBar>("bar/sliderChange");
    const auto values = [&] { return std::vector{base.value(), change.value()}; };

    // A loss of 20 from 50 starts both bars at 0.5. The base then sinks to 0.3 while the other
    // stays, so the gap between them shows what is lost.
    bar.SetSingleSlider(50, -20, 100);
    EXPECT_THAT(values(), ElementsAre(0.5f, 0.5f));
    wait(0.6);
    EXPECT_THAT(values(), ElementsAre(0.3f, 0.5f));
    // A maximum of 0 leaves nothing to divide by; the base shows 0 and the change bar is hidden.
    bar.SetSingleSlider(50, 20, 0);
    EXPECT_TRUE(base.value() == 0 && !change.isActive());

    // The two bars now mark a start and an end: 30 / 100 gives 0.3 and (30 + 40) / 100 gives 0.7.
    // The base is hidden once the second is over.
    bar.SetChangeSlider(30, 40, 100, 2);
    wait(1);
    EXPECT_THAT(values(), ElementsAre(0.3f, 0.7f));
    EXPECT_FALSE(base.isActive());

    auto& flash = screen.widget<OzmRenderTargetEffect>("flash");
    flash.SetEnable(true);
    // SetEffect returns true while the flash is still running, so its false is what ends the loop.
    // About 50 steps are expected, with one either way for rounding.
    int steps = 0;
    while (flash.SetEffect(1)) ++steps;
    EXPECT_NEAR(steps, 50, 1);
}

TEST_F(Framework, TheLanguageChangesWhileAScreenIsShown) {
    struct Shouting : TextSource {
        std::optional<std::string> find(std::string_view key) const override {
            return std::string(key) + "!";
        }
    };
    gallery();
    EXPECT_EQ(textOf("lblNumber"), "1,234,567");
    // A text source of its own makes the test independent of how much has been translated.
    scene().provide<TextSource>(std::make_shared<Shouting>());
    OzmDataManager::SetCurrentLang(eDataString::CHN);
    EXPECT_EQ(textOf("rootTitle"), "panel/17!");
    EXPECT_EQ(textOf("lblNumber"), "1 234 567");
    // The third place of each list in the layout applies here, "-" and false, so both are hidden.
    // For ITA it is the second place, flag/gb and true.
    EXPECT_FALSE(shows("sprLocal") || shows("lblEnglish"));

    OzmDataManager::SetCurrentLang(eDataString::ITA);
    EXPECT_EQ(textOf("lblNumber"), "1.234.567");
    EXPECT_TRUE(shows("sprLocal") && shows("lblEnglish"));
}

TEST_F(Framework, TheManualShowsTheLinesOfTheChosenTitle) {
    Table<sDataManual>::Content manual;
    // Rows with a kind other than 0 are titles. Those with kind 0 are the lines of the title
    // before them: 20001 and 20002 belong to 20000.
    for (const auto& [category, kind, text] : {std::tuple{10000, 1, "Matches"},
                                               {10001, 0, "Pick an opponent."},
                                               {20000, 2, "Substitutes"},
                                               {20001, 0, "Seven sit on the bench."},
                                               {20002, 0, "※ Three may come on."}}) {
        manual.rows.push_back({category, kind, {"", text}});
    }
    OzmDataManager::inst().m_mapManual = Table<sDataManual>(manual);
    // Built straight from its layout and not through the control manager, which is why the picture
    // below is taken by name and not by control id.
    SceneObject& popup = Layouts::current().instantiate("ui/OzmCtrlPopupManual", scene().root());
    popup.get<OzmCtrlPopupManual>()->SetPopup(10000);
    waitFor("Pick an opponent.");
    tap("Substitutes");
    EXPECT_EQ(textOf("listLines"), "Seven sit on the bench. | ※ Three may come on.");
    shot("ctrl-PopupManual");
}

// The sizes matter to the taps. The link is the topmost block, 120 high and as wide as the page,
// and the card of 900 makes the page long enough to scroll. The script is there to show that it is
// not run.
constexpr const char* kEventPage = R"(
<style>
  body { margin: 0; background: #0A1424; color: #F2F6FC }
  a { display: block; height: 120px; line-height: 120px; padding-left: 60px; background: #1B3355; color: #C8F03C;
      font-size: 32px; font-weight: bold }
  .card { margin: 24px 60px; padding: 8px 24px; border: 1px solid #2C4A74; border-radius: 14px; height: 900px }
</style>
<script>Game.call('from the page')</script>
<a href="news/spring cup.html">The Spring Cup is here</a>
<div class="card"><img src="/cup.svg" style="float: right; width: 200px; margin: 20px"><h1>This week</h1>
  <p>Win <b>five</b> matches for a <i>gold box</i>. 이번 주 이벤트</p>
  <ul><li>Double SP on Saturday</li><li>New kits</li></ul><ol><li>Play</li><li>Collect</li></ol></div>)";

TEST_F(Framework, TheWebViewFollowsLinksAndKeepsAHistory) {
    web->files = {{"events.html", kEventPage},
                  {"cup.svg", Resources::read("art/items/Icon_Item_GoldBox.svg").value()},
                  {"spring%20cup.html", "<h1>Spring Cup</h1>"}};
    std::string log;
    const auto open = [] { Ctrls::GetCtrl<OzmCtrlWebView>().OpenWebView(eWebViewType::Event, 0); };
    {
        // The capture ends with this block, so the log holds only what opening the page wrote.
        const LogCapture capture([&](LogLevel, const std::string& line) { log += line; });
        open();
        waitFrames(3);
    }
    EXPECT_THAT(log, HasSubstr("CallFromJS[ua=OzmFootball"));
    EXPECT_THAT(log, Not(HasSubstr("from the page")));
    shot(eCtrl::PopupWebView);

    EXPECT_FALSE(canTap("btnGoBack"));
    // Places on the page are measured from its top left corner, whatever the window.
    const Rect page = rectOf("view");
    const auto onPage = [&](float right, float down) {
        // Greater y is further up, so a distance down from the top edge is subtracted from max.y.
        return pixelOf({page.min.x + right, page.max.y - down}, options.size);
    };
    // One wheel step must move the link, 120 high, by at least 30 and less than 105 in the page's
    // units: the point 90 down then misses it while the point 15 down still hits it.
    wheel("view", -1);
    wait(1);
    tap(onPage(200, 90));
    EXPECT_THAT(web->asked,
                ElementsAre("http://game.example.com/TQRX/events.html", "http://game.example.com/cup.svg"))
        << "the link has scrolled away from there";
    tap(onPage(200, 15));
    EXPECT_EQ(web->asked.back(), "http://game.example.com/TQRX/news/spring%20cup.html");
    // The Back key must leave the view open on the second page, since btnGoBack needs an earlier
    // page to return to.
    afterBackKey();
    tap("btnGoBack");
    tap("btnGoForward");
    EXPECT_THAT(web->asked.back(), HasSubstr("spring"));

    tap("tglDoNotDisplay");
    EXPECT_FALSE(Ctrls::isShown(eCtrl::PopupWebView));
    // Ticking the box closes the view, but an explicit call still opens it, with the box ticked.
    // After 24 hours the choice has lapsed.
    open();
    EXPECT_TRUE(find("tglDoNotDisplay").get<Toggle>()->isOn());
    skip(24 * 3600);
    open();
    EXPECT_FALSE(find("tglDoNotDisplay").get<Toggle>()->isOn());
}

TEST_F(Framework, APageTakesItsLinkedStyleSheetsAndShowsWithoutTheMissingOnes) {
    // A sheet that is applied makes the paragraph too tall to show, so the note in place of the
    // page proves that it was used. picture.svg holds the same text but is served as a picture and
    // must be ignored.
    constexpr const char* kTooLong = "p { height: 9000000px }";
    const std::pair<const char*, bool> cases[] = {
        {"long.css", true},
        {"gone.css", false},
        {"picture.svg", false},
    };
    for (const auto& [sheet, applies] : cases) {
        web->files = {
            {"community.html", "<link rel='stylesheet' href='" + std::string(sheet) + "'><p>Rules</p>"},
            {"long.css", kTooLong},
            {"picture.svg", kTooLong}};
        Ctrls::ActivePopup(10000, nullptr, ePopupType::Maintenance, "Back soon");
        tap("Community");
        waitFrames(3);
        EXPECT_EQ(web->asked.back(), "http://game.example.com/TQRX/" + std::string(sheet));
        EXPECT_EQ(shows("emptyNote"), applies) << sheet;
        tap("OzmCtrlWebView/btnClose");
    }
}

TEST_F(Framework, ABadPageLeavesANoteInAViewThatStillCloses) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        while (times-- > 0) text += piece;
        return text;
    };
    // The link is 500 high, so the tap in the middle of the window hits it without any measuring.
    const auto linkTo = [](const std::string& address) {
        return "<a style='display: block; height: 500px' href='" + address + "'>Go</a>";
    };
    // The first three pages load and fail when their link is followed. The others fail on their
    // own, each by a different measure: 5,000 nested elements, 1,000,000 characters, or the height
    // of one box.
    const std::pair<std::string, const char*> cases[] = {
        {linkTo("missing.html"), "could not be loaded"},
        {linkTo("picture.svg"), "not a page"},
        {linkTo("file:///etc/passwd"), "not a page"},
        {repeated("<div>", 5000), "too large"},
        {repeated("word ", 200'000), "too large"},
        {"<div style='height: 9000000px'></div>", "too large"},
    };
    for (const auto& [page, note] : cases) {
        web->files = {{"community.html", page}, {"picture.svg", "<svg/>"}};
        Ctrls::ActivePopup(10000, nullptr, ePopupType::Maintenance, "Back soon");
        tap("Community");
        tap(Vec2(640, 300));
        EXPECT_THAT(textOf("view"), HasSubstr(note)) << page.substr(0, 80);
        tap("OzmCtrlWebView/btnClose");
        // Closing the view returns to the maintenance box that opened it, which must still be
        // waiting.
        EXPECT_TRUE(Ctrls::IsActivePopup());
    }
    EXPECT_THAT(web->asked, testing::Each(testing::StartsWith("http://")));
}

}  // namespace
}  // namespace ozm
