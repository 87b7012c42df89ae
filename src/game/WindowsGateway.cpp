/*
 * Builds and opens the support e-mail and the social page, and holds static flags that live as
 * long as the program. Both links go through Uri::Open; the page's address comes from the
 * settings, so these are loaded first on demand.
 */
#include "game/WindowsGateway.h"

#include "core/data/GlobalData.h"
#include "core/data/IniFile.h"
#include "core/data/Settings.h"
#include "core/services/Services.h"
#include "platform/services/Uri.h"

// An empty action rather than an empty std::function, which would throw when called.
std::function<void()> WindowsGateway::HostLoaded = [] {};
bool WindowsGateway::OpenSideMenu = false;
bool WindowsGateway::ShowInputDialog = false;
bool WindowsGateway::FirstRun = true;
bool WindowsGateway::ShowRatingMessage = false;

std::string WindowsGateway::EmailTaskUri() {
    Localization& texts = Services::Texts();
    const std::string subject = texts.Text("Title") + " " + GlobalData::Version + " ";
    // Only the subject is escaped; the address from the text table goes in as it is.
    return "mailto:?to=" + texts.Text("SupportEmail") + "&subject=" + GetEscapeURL(subject);
}

void WindowsGateway::ShowEmailTask() { Uri::Open(EmailTaskUri()); }

std::string WindowsGateway::GetEscapeURL(const std::string& url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // A plain char may be negative for bytes above 127, and the shift below would then index
        // outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: byte 0xC3 gives 12 and 3, hence "%C3". A multi-byte UTF-8 character
            // becomes one such group per byte.
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

void WindowsGateway::ShowTwitterScreen() {
    if (SettingsReady()) Uri::Open(Settings::SocialPageUrl());
}

bool WindowsGateway::SettingsReady() {
    std::string error;
    if (Settings::LoadDefaultIfNeeded(error)) return true;
    Services::Logger().Error(error);
    return false;
}

void WindowsGateway::SoundVolumeChanged(float) {}

void WindowsGateway::ActivateObjects(bool) {}

void WindowsGateway::ToggleSound(bool) {}

void WindowsGateway::ShowRatingsScreen() {}

// Repeats the initial values given at the definitions above; change both together.
void WindowsGateway::ResetForTests() {
    HostLoaded = [] {};
    OpenSideMenu = false;
    ShowInputDialog = false;
    FirstRun = true;
    ShowRatingMessage = false;
}
