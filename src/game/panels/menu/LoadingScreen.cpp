/*
 * Sets the overlay's caption once, when the component starts.
 */
#include "game/panels/menu/LoadingScreen.h"

#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"

void LoadingScreen::OnStart() { PanelParts::SetText(text, Services::Texts().Text("GeneratePuzzle")); }
