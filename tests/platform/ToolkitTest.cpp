/*
 * Loads small layouts and checks what the toolkit makes of them: rectangles, built elements, error
 * texts, and the messages that taps, drags and keys set off. Widgets name "Heard" as their
 * message, a Listener in the same layout collects the values, and heard() hands them over.
 * Positions are in layout units with the origin in the middle of the screen and y pointing up.
 */
#include "platform/ToolkitFixture.hpp"
#include "platform/toolkit/Markup.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Listener : public Component {
public:
    Listener() {
        on("Heard", [this](const MessageValue& value) { heard.push_back(value); });
    }
    // A drop goes into the same list as the messages, as the name of what was dropped.
    void onDrop(SceneObject& dragged) override { heard.emplace_back(dragged.name()); }

    std::vector<MessageValue> heard;
};

// Cannot be built without a Label called lblResult below it; the faulty layouts use it once with
// no such part and once with a part of another type.
class NeedsLabel : public Component {
    Handle<Label> m_label = part("lblResult");
};

class ToolkitTest : public ToolkitFixture {
protected:
    ToolkitTest() { Layouts::current().registerClasses<Listener, NeedsLabel>(); }
    // Empties the list as it reads it, so each expectation sees just what came since the last
    // call. The layout needs a Listener, or at(0) throws.
    std::vector<MessageValue> heard() { return std::exchange(scene.findAll<Listener>().at(0)->heard, {}); }
};

TEST_F(ToolkitTest, RowsColumnsAndAnchorsShareTheScreen) {
    load(R"(<column padding="10" gap="10">
              <row height="50" gap="10">
                <box name="a" width="100"/><box name="gone" width="100"/>
                <box name="b" width="fill"/><box name="c" width="fill" grow="2" height="20"/>
              </row>
              <box name="d" height="fill"/>
              <box name="e" anchor="bottom-right" size="40"/>
            </column>)");
    // An inactive element gives up both its width and its gap.
    find("gone").setActive(false);
    EXPECT_EQ(find("a").screenRect(), (Rect{{-630, 300}, {-530, 350}}));
    // The screen is 1280 wide, so the row has 1260 inside the padding. Less 100 for a and two gaps
    // of 10, 1140 remain, shared 1 to 2 by grow: 380 for b and 760 for c.
    EXPECT_EQ(find("b").size(), Vec2(380, 50));
    // Being 20 high in a row of 50, c is centred on y = 325.
    EXPECT_EQ(find("c").screenRect(), (Rect{{-130, 315}, {630, 335}}));
    // The 700 inside the padding, less the row's 50 and one gap, is 640: the anchored e takes no
    // room in the column.
    EXPECT_EQ(find("d").size(), Vec2(1260, 640));

    scene.setWindowSize(1024, 768);
    // The width stays 1280 units and the height follows the window's shape: 1280 * 768 / 1024 =
    // 960. The bottom edge is then at -480, and the padding lifts e to -470.
    EXPECT_EQ(find("e").screenRect(), (Rect{{590, -470}, {630, -430}}));
}

TEST_F(ToolkitTest, TemplatesRepeatsAndPrefabsBuildTheirElements) {
    load(R"(<column>
              <template name="pair" title="none" note="">
                <row><label name="title" literal="$title!"/><label name="note" if="$note"/><slot/></row>
              </template>
              <repeat from="1" in="GK DF"><pair name="row$i" title="$item"><box name="extra"/></pair></repeat>
              <prefab name="more"><pair name="made" note="true"/></prefab>
            </column>)");
    // The repeat counts from 1 while it walks the list, so GK becomes row1 and DF row2.
    EXPECT_EQ(find<Label>("row2/title").text(), "DF!");
    EXPECT_TRUE(scene.root().find("row1/extra"));
    // Proves two things: an empty $note leaves its label out, and the prefab's content, which does
    // have a note, is not in the scene before instantiate().
    EXPECT_FALSE(scene.root().find("note"));
    find<Prefab>("more").instantiate(find<SceneObject>("row1"));
    EXPECT_TRUE(scene.root().find("row1/made/note"));
}

TEST_F(ToolkitTest, AFaultyLayoutNamesItsFileLineAndFault) {
    // Depth has to end in a LayoutError like any other fault, not in a crash of the parser or of
    // the code that builds the elements.
    constexpr int kDeepEnoughToOverflowTheStack = 200'000;
    std::string deep;
    for (int level = 0; level < kDeepEnoughToOverflowTheStack; ++level) deep += "<box>";
    for (int level = 0; level < kDeepEnoughToOverflowTheStack; ++level) deep += "</box>";
    const std::pair<const char*, const char*> cases[] = {
        {"<blob/>", "<blob>"},
        {"<box widht='3'/>", "widht"},
        {"<box width='wide'/>", "wide"},
        {"<box style='shiny'/>", "shiny"},
        {"<sprite sprite='nothing/here'/>", "nothing/here"},
        {"<label text='label/nothing'/>", "label/nothing"},
        {"<button click='OnNothing'/>", "OnNothing"},
        {"<box class='Nobody'/>", "Nobody"},
        {"<box class='NeedsLabel'/>", "lblResult"},
        {"<box class='NeedsLabel'><box name='lblResult'/></box>", "is no Label"},
        {"<box></row>", "mismatch"},
        {deep.c_str(), "nested too deeply"},
    };
    for (const auto& [element, fault] : cases) {
        EXPECT_THAT([&] { load(std::string("<box>\n") + element + "</box>"); },
                    testing::ThrowsMessage<LayoutError>(
                        testing::AllOf(testing::ContainsRegex("^test[0-9]+:2: "), HasSubstr(fault))));
    }
    // A load that fails halfway leaves none of its objects behind.
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(ToolkitTest, TheTopmostEnabledColliderTakesATap) {
    // The third button is 400 wide and reaches across the middle, but its panel is only 10 wide
    // and sits 100 away, so a tap in the middle must never report 3.
    load(R"(<box class="Listener">
              <box name="blocker" layer="popups" blocker="true" alpha="0" hidden="true"/>
              <button name="under" click="Heard" value="1"/>
              <button name="over" click="Heard" value="2"/>
              <panel size="10" offset="0 100"><button click="Heard" value="3" size="400"/></panel>
            </box>)");
    tap("under");
    find<Button>("over").setEnabled(false);
    tap("under");
    EXPECT_THAT(heard(), ElementsAre(MessageValue(2), MessageValue(1)));

    // None of these may click: a press that travels 30 before its release, a tap below an active
    // blocker, which works even at alpha 0, and a tap on a button that is itself at alpha 0.
    drag({0, 0}, {30, 0});
    find("blocker").setActive(true);
    tap("under");
    find("blocker").setActive(false);
    find("under").setAlpha(0);
    tap("under");
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(ToolkitTest, TogglesSlidersAndDropDownsReportChangesFromTapsAndCode) {
    load(R"(<column class="Listener" width="224">
              <toggle name="a" group="4" on="true" change="Heard"/><toggle name="b" group="4"/>
              <slider name="slider" steps="5" change="Heard"/>
              <dropdown name="menu" change="Heard"/>
            </column>)");
    tap("b");
    // A second tap does not switch b off, as a group keeps its chosen toggle on.
    tap("b");
    EXPECT_TRUE(find<Toggle>("b").isOn());
    find<Toggle>("a").setOn(true);
    EXPECT_FALSE(find<Toggle>("b").isOn());
    // Only a reports changes: false when the tap on b switched it off, true when code switched it
    // on again.
    EXPECT_THAT(heard(), ElementsAre(MessageValue(false), MessageValue(true)));

    // The press alone moves the slider to the middle, 0.5. Another 55 of the 224 units is about a
    // quarter, which snaps to the stop at 0.75.
    drag(centreOf("slider"), centreOf("slider") + Vec2(55, 0));
    find<DropDown>("menu").setItems({"Grade", "Level", "Name"});
    tap("menu");
    tap("rows/2");
    // The menu reports the index of the chosen row; setItems() and opening the list report
    // nothing.
    EXPECT_THAT(heard(), ElementsAre(MessageValue(0.5f), MessageValue(0.75f), MessageValue(2)));
    EXPECT_FALSE(scene.root().find("DropDownList"));
}

TEST_F(ToolkitTest, AListScrollsByDragWheelAndBarWithoutClickingItsRows) {
    load(R"(<scroll name="view" class="Listener" size="200">
              <grid cellHeight="50"><repeat to="23"><button name="row$i" click="Heard"/></repeat></grid>
            </scroll>)");
    ScrollView& view = find<ScrollView>("view");
    // Rows 0 to 23 at 50 each are 1200 high in a view of 200, which leaves 1000 to scroll; a drag
    // of 100 is therefore 0.1.
    drag({0, -50}, {0, 50});
    EXPECT_NEAR(view.position(), 0.1, 0.05);
    wait(2);
    EXPECT_GT(view.position(), 0.2) << "it glides on";

    view.setPosition(0);
    post({WheelTurned{-2}});
    wait(2);
    EXPECT_NEAR(view.position(), 0.165, 0.01);
    // The view ends at x = 100, so x = 98 is on the bar. Pulling far below the view stops at
    // exactly 1.
    drag({98, 60}, {98, -200});
    EXPECT_EQ(view.position(), 1);
    EXPECT_NEAR(find("row23").screenRect().min.y, -100, 1);
    EXPECT_THAT(heard(), testing::IsEmpty());

    // Four rows remain, 200 high, just what the view holds, so the list has to return to its top.
    for (int row = 4; row < 24; ++row) find("row" + std::to_string(row)).setActive(false);
    EXPECT_TRUE(view.fits());
    EXPECT_NEAR(find("row0").screenRect().max.y, 100, 1);
}

TEST_F(ToolkitTest, ADraggedWidgetIsDroppedAndReturns) {
    load(
        R"(<row><box name="card" class="Draggable" size="80"/><box name="slot" class="Listener" collider="true" size="80"/></row>)");
    const Vec2 home = centreOf("card");
    drag(home, centreOf("slot"));
    EXPECT_THAT(heard(), ElementsAre(MessageValue("card")));
    // Leaves time for the way back, which must end exactly at the old place.
    wait(0.3f);
    EXPECT_EQ(centreOf("card"), home);
}

TEST_F(ToolkitTest, AFieldEditsCharactersWithinItsLimit) {
    load(
        R"(<column class="Listener"><input name="field" limit="5" submit="Heard"/><button name="other"/></column>)");
    TextInput& field = find<TextInput>("field");
    tap("field");
    // Text still being composed is not part of the field. The limit counts characters, not bytes,
    // and the line break is dropped, so "d" is the one that no longer fits.
    post({TextComposed{"ㅎ"}, TextTyped{"한글"}, TextTyped{"a\nbcd"}});
    EXPECT_EQ(field.text(), "한글abc");

    // Cuts the selected first character, leaving "글abc", deletes the "c" at the end and pastes the
    // cut character there.
    post({KeyEvent{Key::Home}, KeyEvent{Key::Right, true, true}, KeyEvent{Key::Cut}, KeyEvent{Key::End},
          KeyEvent{Key::Backspace}, KeyEvent{Key::Paste}, KeyEvent{Key::Enter}});
    EXPECT_THAT(heard(), ElementsAre(MessageValue("글ab한")));
    tap("other");
    post({TextTyped{"x"}});
    EXPECT_EQ(field.text(), "글ab한");
}

TEST_F(ToolkitTest, TextNeverSpillsItsLabel) {
    load(
        R"(<row><label width="90" height="24"/><label width="90" height="60" lines="0"/><label width="90" lines="2"/></row>)");
    for (Label* label : scene.findAll<Label>())
        label->setText("[-]Unbalanced \xFF[FF0000]Donaudampfschifffahrt and many more words than fit");
    const DrawList items = scene.service<Canvas>().draw();
    ASSERT_EQ(items.size(), 3u);
    for (const DrawItem& item : items) {
        // One unit more than the label, for rounding.
        EXPECT_LE(item.rect.width(), 91);
        EXPECT_LE(item.rect.height(), 60);
    }
}

TEST(Markup, NestsColoursAndLeavesOtherBrackets) {
    const Color red = Color::rgb(0xFF0000);
    // Colours nest: [-] returns to the one before, so d is red again, and a [-] with nothing to
    // close vanishes. Brackets that hold no colour stay as text.
    EXPECT_THAT(parseMarkup("[-]a[FF0000]b[00ff00]c[-]d[-][GK]"),
                ElementsAre(TextSpan{"a"}, TextSpan{"b", red}, TextSpan{"c", Color::rgb(0x00FF00)},
                            TextSpan{"d", red}, TextSpan{"[GK]"}));
    // Escaped text keeps its tags as plain characters and cannot end or change the colour around
    // it.
    EXPECT_THAT(parseMarkup(colored(escapeMarkup("[-][000000]x"), red)),
                ElementsAre(TextSpan{"[-][000000]x", red}));
}

}  // namespace
}  // namespace ozm
