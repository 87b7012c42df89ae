/*
 * Keeps a cell's number and notes in step with the text objects that show them. SetValue writes
 * the number and decides whether the note text is visible; UpdateNoteText turns the note flags
 * into text and applies the same rule. The text objects are reached through references that may be
 * empty, so a missing one is skipped and the cell's own state still changes.
 */
#include "game/scenes/Game/board/Field.h"

#include "platform/engine/WorldText.h"

std::array<std::string, 9> Field::NumberStrings{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
int Field::MaxValue = 9;

namespace {
Engine::WorldText* TextOf(Engine::Object* object) { return object ? object->GetInChildren<Engine::WorldText>() : nullptr; }

}  // namespace

Field::Field(Engine::Object& background, Engine::Object& text, Engine::Object& noteText, int puzzleSize)
    : transform(background), sprite(background.Get<Engine::Picture>()), text(text), noteText(noteText) {
    SetValue(0);
    notes.assign(puzzleSize > 0 ? static_cast<std::size_t>(puzzleSize) : 0, false);
}

void Field::SetValue(int v) {
    // MaxValue may be raised, but a number without a text stays empty too.
    if (v > MaxValue || v < 0 || static_cast<std::size_t>(v) > NumberStrings.size()) v = 0;
    _value = v;
    Engine::WorldText* number = TextOf(text.Get());
    if (v != 0) {
        // v is 1 to NumberStrings.size() here, so the index stays in range: 9 reads entry 8.
        if (number) number->SetText(NumberStrings[static_cast<std::size_t>(v - 1)]);
        Engine::Object::SetShown(noteText.Get(), false);
    } else {
        if (number) number->SetText(std::string());
        Engine::WorldText* note = TextOf(noteText.Get());
        if (note && !note->GetText().empty()) Engine::Object::SetShown(noteText.Get(), true);
    }
}

void Field::SetNumberColor(Engine::Color color) {
    if (Engine::WorldText* number = TextOf(text.Get())) number->SetColor(color);
}

void Field::UpdateNoteText(bool erase) {
    std::string built;
    if (!erase) {
        for (std::size_t k = 0; k < notes.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            if (notes[k]) {
                built += std::to_string(number);
            } else {
                built += "\u2022";
            }
            // With nine notes of which 1 and 5 are set this builds "1••", "•5•" and "•••", each
            // followed by a line break, the last one too.
            if (number % 3 == 0) built += '\n';
        }
    }
    Engine::Object::SetShown(noteText.Get(), _value <= 0);
    if (Engine::WorldText* note = TextOf(noteText.Get())) note->SetText(std::move(built));
}

std::string Field::NumberText() const {
    Engine::WorldText* number = TextOf(text.Get());
    return number ? number->GetText() : std::string();
}

bool Field::ShowsNotes() const {
    Engine::Object* note = noteText.Get();
    const Engine::WorldText* text = TextOf(note);
    // TextOf gives null for a null object, so testing text first also guards the use of note.
    return text && note->Shown() && _value == 0 && !text->GetText().empty();
}

std::string Field::NoteTextString() const {
    Engine::WorldText* note = TextOf(noteText.Get());
    return note ? note->GetText() : std::string();
}
