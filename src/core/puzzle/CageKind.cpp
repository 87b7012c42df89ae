/*
 * Maps a cage kind to its fixed name and clue suffix; both views refer to string literals, so they
 * stay valid for the whole run.
 */
#include "core/puzzle/CageKind.h"

namespace Zemra {

std::string_view KindName(CageKind kind) {
    switch (kind) {
        case CageKind::Addition: return "AdditionCage";
        case CageKind::Multiplication: return "MultiplicationCage";
        case CageKind::Subtraction: return "SubtractionCage";
        case CageKind::Division: return "DivisionCage";
        case CageKind::Modulo: return "ModuloCage";
        case CageKind::Unit: return "UnitCage";
        // Leaving the switch here sends Bare and values outside the enumeration to the same
        // fallback.
        case CageKind::Bare: break;
    }
    return "Cage";
}

std::string_view ClueSuffix(CageKind kind) {
    switch (kind) {
        case CageKind::Addition: return " (+)";
        case CageKind::Multiplication: return " (\xC3\x97)";  // U+00D7 MULTIPLICATION SIGN
        case CageKind::Subtraction: return " (-)";
        case CageKind::Division: return " (\xC3\xB7)";  // U+00F7 DIVISION SIGN
        case CageKind::Modulo: return " %";
        case CageKind::Unit: return " ";
        case CageKind::Bare: break;
    }
    return "";
}

}  // namespace Zemra
