/*
 * Checks a single board cell on its own, without a game or input. Each test builds a cell with
 * Make, sets its number through SetValue or its note flags directly, and then reads the texts and
 * whether the note object is shown. The flags and the note text are separate: changed flags reach
 * the text only through UpdateNoteText. The number limits are class-wide, so a test that moves one
 * has to put it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"

namespace {

// One cell with its three scene objects, the texts one level down as the
// scene's templates make them.
class FieldTest : public ::testing::Test {
protected:
    // Points number and note at the objects of the newest cell, so checks through them never see
    // an earlier one.
    Field Make(int size) {
        Engine::Object& background = Engine::Object::Create("Field");
        background.Add<Engine::Picture>();
        number = &Engine::Object::Create("Number");
        // The leftover text shows that building a Field empties the label; a blank one would prove
        // nothing.
        Engine::Object::Create("Label", number).Add<Engine::WorldText>().SetText("old");
        note = &Engine::Object::Create("Note");
        Engine::Object::Create("Label", note).Add<Engine::WorldText>();
        return Field(background, *number, *note, size);
    }
    // Takes numbers from 1 and sets flag n - 1, so none may exceed the cell's size. The note text
    // is not refreshed.
    static void SetNotes(Field& field, std::initializer_list<int> numbers) {
        for (int n : numbers) field.Notes()[static_cast<std::size_t>(n - 1)] = true;
    }

    Engine::World world;
    Engine::Object* number = nullptr;
    Engine::Object* note = nullptr;
};

TEST_F(FieldTest, NewCellIsEmptyWithAllNotesOff) {
    Field field = Make(6);
    EXPECT_EQ(field.Value(), 0);
    EXPECT_EQ(field.NumberText(), "");
    EXPECT_EQ(field.Notes(), std::vector<bool>(6, false));
    EXPECT_NE(field.Sprite(), nullptr);
    EXPECT_EQ(field.Text(), number);
    EXPECT_EQ(field.NoteText(), note);
}

TEST_F(FieldTest, ValuesOutsideOneToNineEmptyTheCell) {
    Field field = Make(9);
    // Good and bad values alternate, so each refused one meets a filled cell: 10 has to clear the
    // 9 set before it.
    const struct {
        int set, stored;
        const char* text;
    } cases[] = {{9, 9, "9"}, {10, 0, ""}, {1, 1, "1"}, {-1, 0, ""}, {5, 5, "5"}, {0, 0, ""}};
    for (const auto& c : cases) {
        field.SetValue(c.set);
        EXPECT_EQ(field.Value(), c.stored) << c.set;
        EXPECT_EQ(field.NumberText(), c.text) << c.set;
    }
}

TEST_F(FieldTest, NumberHidesNotesAndClearingShowsThemAgain) {
    Field field = Make(4);
    SetNotes(field, {1, 3});
    field.UpdateNoteText(false);
    EXPECT_TRUE(note->Shown());
    field.SetValue(2);
    EXPECT_FALSE(note->Shown());
    EXPECT_TRUE(field.Notes()[0] && field.Notes()[2]);
    field.SetValue(0);
    EXPECT_TRUE(note->Shown());
    EXPECT_EQ(field.NoteTextString(), "1\u20223\n\u2022");
}

TEST_F(FieldTest, ClearingACellWithoutNoteTextLeavesTheNotesHidden) {
    Field field = Make(4);
    // Hidden by hand, as the note text is empty: clearing the number may bring back only notes
    // that have a text.
    note->SetShown(false);
    field.SetValue(0);
    EXPECT_FALSE(note->Shown());
}

// A line break follows every third note, even the last. Size 6 therefore ends with a break, while
// 4 and 5 do not.
TEST_F(FieldTest, NoteTextLaysOutThreeCandidatesPerLine) {
    const std::string dot = "\u2022";
    const struct {
        int size;
        std::initializer_list<int> notes;
        std::string text;
    } cases[] = {
        {4, {1, 3}, "1" + dot + "3\n" + dot},
        {6, {5}, dot + dot + dot + "\n" + dot + "5" + dot + "\n"},
        {9, {}, dot + dot + dot + "\n" + dot + dot + dot + "\n" + dot + dot + dot + "\n"},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "123\n456\n789\n"},
        {5, {2, 5}, dot + "2" + dot + "\n" + dot + "5"},
    };
    for (const auto& c : cases) {
        Field field = Make(c.size);
        SetNotes(field, c.notes);
        field.UpdateNoteText(false);
        EXPECT_EQ(field.NoteTextString(), c.text) << c.size;
        EXPECT_TRUE(note->Shown());
    }
}

TEST_F(FieldTest, EraseEmptiesTheTextButKeepsTheNotes) {
    Field field = Make(6);
    SetNotes(field, {2, 6});
    field.UpdateNoteText(false);
    // True empties the text only. Flags 2 and 6 stay on.
    field.UpdateNoteText(true);
    EXPECT_EQ(field.NoteTextString(), "");
    EXPECT_EQ(field.Notes(), (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(FieldTest, NoteTextStaysHiddenWhileTheCellHoldsANumber) {
    Field field = Make(6);
    field.SetValue(4);
    SetNotes(field, {1});
    field.UpdateNoteText(false);
    EXPECT_FALSE(note->Shown());
    field.UpdateNoteText(true);
    EXPECT_FALSE(note->Shown());
    EXPECT_EQ(field.NumberText(), "4");
}

TEST_F(FieldTest, NumberStringsAndLimitsAreClassWide) {
    EXPECT_EQ(Field::NumberStrings[0], "1");
    EXPECT_EQ(Field::NumberStrings[8], "9");
    EXPECT_EQ(Field::MaxValue, 9);
    EXPECT_EQ(Field::MinValue, 0);
    Field field = Make(6);
    // With the limit at 6 a 7 is refused like a 10 is by default.
    Field::MaxValue = 6;
    field.SetValue(7);
    EXPECT_EQ(field.Value(), 0);
    // Raised above the table of number texts: 10 has no text and stays empty.
    Field::MaxValue = 10;
    field.SetValue(10);
    // Put back before the checks, since later tests in this process read the same limit.
    Field::MaxValue = 9;
    EXPECT_EQ(field.Value(), 0);
    EXPECT_EQ(field.NumberText(), "");
}

}  // namespace
