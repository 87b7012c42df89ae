#include "core/data/SolvingAids.h"

bool SolvingAids::duplicateMarks = false;
bool SolvingAids::removeNotesOnEntry = false;
bool SolvingAids::highlightUnits = false;
bool SolvingAids::padBesideBoard = false;

void SolvingAids::Reset() {
    duplicateMarks = false;
    removeNotesOnEntry = false;
    highlightUnits = false;
    padBesideBoard = false;
}
