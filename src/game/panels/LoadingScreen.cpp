/*
 * Fetches the localized caption once, when the component starts.
 */
#include "game/panels/LoadingScreen.h"

#include "core/services/Services.h"
#include "game/panels/PanelParts.h"

void LoadingScreen::OnStart() { PanelParts::SetText(text, Services::Texts().Text("GeneratePuzzle")); }
