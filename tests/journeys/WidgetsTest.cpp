/*
 * Checks the small widgets that draw emblems, uniforms, rewards, association pictures and buffs,
 * along with the number codes behind their looks. Most tests place a sheet of widgets in the
 * scene, set them through their own methods and then read the text, the picture or a screenshot.
 * The association test swaps the scene's HTTP client for OnePageWeb, so no network is involved.
 * The last two tests cover what is announced on a new level and how the buff overlay comes and
 * goes.
 */
#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "platform/base/Random.hpp"
#include "platform/base/Resources.hpp"
#include "platform/device/HttpClient.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "widgets/RewardTile.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"
#include "widgets/looks/OzmEmblemManager.hpp"
#include "widgets/looks/OzmUniformManager.hpp"

namespace ozm {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::Lt;

/// Answers every download with the same bytes.
struct OnePageWeb : HttpClient {
    HttpRequestPtr post(const std::string&, const HttpForm&) override {
        return std::make_shared<HttpRequest>();
    }
    // The request is already finished when it is returned, and it succeeds for any address.
    // Whether a picture appears then depends on the widget's own checks, not on the web.
    HttpRequestPtr get(const std::string&, std::size_t) override {
        return std::make_shared<HttpRequest>(HttpRequest{.result = HttpResult::Success, .body = page});
    }

    // Set by the test before each download, since get() hands out whatever it holds at that
    // moment.
    std::string page;
};

class Widgets : public ClubJourney {
protected:
    // Defines the layout at run time and builds it under the scene's root. The rows of nine give
    // the tests places 0 to 8 for each kind of widget.
    SceneObject& showSheet() {
        Layouts::current().files().define("Sheet", R"(
            <column layer="popups" fill="panel" padding="24" gap="20">
              <row gap="8"><repeat from="1" to="9"><emblem size="128"/></repeat></row>
              <row gap="8"><repeat from="1" to="9"><uniform width="128"/></repeat></row>
              <row gap="8"><repeat from="1" to="9"><rewardTile width="128"/></repeat></row>
              <row gap="16"><rewardLine/><rewardLine/><rewardIcon/><rewardIcon/><associationEmblem name="association"/></row>
            </column>)");
        return Layouts::current().instantiate("Sheet", scene().root());
    }
};

TEST(LookCodes, ACodeOfTheWrongLengthReadsAsTheFallback) {
    // A valid emblem code has eight digits, two for each of four parts. The first part is 10 here
    // because a smaller one would lose its leading digit: 9, 12, 13, 14 gives 9121314, which has
    // seven digits and reads as the fallback.
    EXPECT_EQ(emblemPartsOf(emblemCodeOf({10, 91, 0, 23})), (EmblemParts{10, 91, 0, 23}));
    for (const int code : {0, -1, -12345678, 9121314, 123456789})
        EXPECT_EQ(emblemPartsOf(code), kFallbackEmblem) << code;
    // Nine digits, three for each set: 101, 299 and 508. The codes below have eight and ten
    // digits, or none of use.
    EXPECT_EQ(uniformSetsOf(101299508), (UniformSets{101, 299, 508}));
    for (const int code : {0, 80190150, 1802902501}) EXPECT_EQ(uniformSetsOf(code), kFallbackUniform) << code;
}

TEST_F(Widgets, EveryRowOfTheTablesHasItsPictures) {
    SceneObject& sheet = showSheet();
    const auto emblems = sheet.getAll<OzmCtrlEmblem>();
    const auto uniforms = sheet.getAll<OzmCtrlUniform>();
    const auto tiles = sheet.getAll<RewardTile>();
    const OzmDataManager& data = OzmDataManager::inst();
    // One widget of each kind goes through its whole table, each row replacing the one before. The
    // looks for the screenshot are set afterwards.
    for (const sDataEmblem& part : data.m_mapEmblem)
        emblems[0]->SetEmblemPreview(static_cast<eEmblemPart>(part.iType), part.iIndex);
    for (const sDataUniformSet& set : data.m_mapUniformSet) uniforms[0]->SetUniform(set.iIndex);
    for (const sDataItem& item : data.m_mapItem) tiles[0]->setReward(item.iID, 1);

    for (int place = 0; place < std::ssize(emblems); ++place) {
        const int code = OzmEmblemManager::MakeRandomEmblemParam(false, Scene::current().random());
        // Parts from 11 to 89 have two digits each, so a random code always has the length that
        // emblemPartsOf accepts.
        EXPECT_THAT(emblemPartsOf(code), Each(AllOf(Gt(10), Lt(90))));
        emblems[place]->SetEmblem(code);
        // The remainder picks one of the three sets a code holds, so nine places show each
        // position three times.
        uniforms[place]->SetUniform(uniformSetsOf(
            OzmUniformManager::MakeRandomUniformParam(false, Scene::current().random()))[place % 3]);
    }
    // Comes after the loop, which would otherwise overwrite the last emblem's background.
    emblems[8]->SetEmblemOther(eEmblemPart::BG, "20", true);
    const std::pair<int, int> rewards[] = {{1, 25000}, {2, 50},   {5, 3},    {101, 1},
                                           {303, 1},   {1003, 1}, {1214, 2}, {2213, 1},
                                           {201, 12},  {2, 300},  {1013, 1}, {1, 120000}};
    // Twelve rewards need twelve tiles, more than the row of nine, so the reward lines and icons
    // have to count as tiles too. The last tile is set separately below.
    for (std::size_t place = 0; place < std::size(rewards); ++place)
        tiles[place]->setReward(rewards[place].first, rewards[place].second);
    tiles.back()->setReward("herocard", "gradeS", 1);
    shot("widgets");
    EXPECT_EQ(textOf(*tiles[5]), "A–SS | ×1 | Player Card");
    EXPECT_EQ(textOf(*tiles.back()), "S | ×1");
}

TEST_F(Widgets, AnAssociationsPictureComesOnlyFromTheWebAndOnlyIfItIsAPicture) {
    const std::filesystem::path file = options.game.dataFolder / "crest.png";
    // Within the sides that a downloaded picture may have, whatever the window.
    const PixelSize window = options.size;
    resize({640, 360});
    // A screenshot serves as a real PNG, so the accepted case does not depend on a picture kept
    // with the tests.
    savePicture(file);
    resize(window);
    const std::string png = readFile(file).value();
    auto& web = static_cast<OnePageWeb&>(scene().provide<HttpClient>(std::make_shared<OnePageWeb>()));

    SceneObject& object = *showSheet().find("association");
    const PicturePtr fallback = require<Sprite>(object).picture();
    // The page is set before the address, because the answer is made as soon as the widget asks.
    // Comparing with the picture from before the first download also shows that a refused one
    // brings the fallback back.
    const auto isShown = [&](const std::string& address, const std::string& page) {
        web.page = page;
        require<DownloadTextureEmblem>(object).SetTexture(address);
        waitFrames(2);
        return require<Sprite>(object).picture() != fallback;
    };
    EXPECT_TRUE(isShown("https://example.com/crest.png", png));
    EXPECT_FALSE(isShown("https://example.com/crest.png", "<html>"));
    EXPECT_FALSE(isShown("https://", png));
    // The file exists and the web would answer with a valid picture, so only the kind of address
    // can be the reason for refusing it.
    EXPECT_FALSE(isShown("file://" + file.string(), png));
}

TEST_F(Widgets, ANewLevelIsAnnouncedOnceIfItReleasesSomething) {
    setLevel(2);
    EXPECT_FALSE(OzmEmblemManager::inst().CheckCurrentRelease());
    EXPECT_FALSE(OzmUniformManager::inst().CheckCurrentRelease());
    setLevel(3);
    // Asking uses the announcement up, which is why the same call is false two lines later.
    // Emblems and uniforms keep separate accounts: the first answer does not use up the second.
    EXPECT_TRUE(OzmEmblemManager::inst().CheckCurrentRelease());
    EXPECT_TRUE(OzmUniformManager::inst().CheckCurrentRelease());
    EXPECT_FALSE(OzmEmblemManager::inst().CheckCurrentRelease());
}

TEST_F(Widgets, BuffBubblesAppearAfterTheirDelaysAndTakeTheOverlayWithThem) {
    auto& overlay = OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>();
    overlay.SetPopupEventBuff(eOzmBuffEventID::ClubEXP, 0);
    // The same buff a second time must not add a second bubble; the count below stays at 1.
    overlay.SetPopupEventBuff(eOzmBuffEventID::ClubEXP, 0);
    overlay.SetPopupAssosiationBuff(10001, 3, 0.3f);
    overlay.SetPopupNewPlayer();
    // The association bubble has a delay of 0.3. It must be absent after 0.1 and present after
    // 0.6.
    wait(0.1);
    EXPECT_EQ(count("bubbles/1"), 1);
    EXPECT_FALSE(shows("bubbles/10001"));
    wait(0.5);
    EXPECT_THAT(textOf("bubbles/10001"), testing::HasSubstr("1.5%"));
    shot(eCtrl::PopupBuffDisplay);
    waitUntil([&] { return !overlay.isActive(); }, 2.2);
}

}  // namespace
}  // namespace ozm
