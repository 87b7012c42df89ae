#pragma once

#include <functional>
#include <string>

// Class-wide flags and hooks for exchanging events with the host shell of a
// desktop-store edition. Most hooks do nothing; the support e-mail is the
// one operation the screens use. URIs are opened through Uri::Open.
class WindowsGateway {
public:
    static constexpr int MinWidth = 500;

    // Invoked once by the main menu on its first start.
    static std::function<void()> HostLoaded;
    static bool OpenSideMenu;
    static bool ShowInputDialog;
    // Cleared by the main menu after invoking HostLoaded.
    static bool FirstRun;
    // Set when the player chose to rate the app.
    static bool ShowRatingMessage;

    // Opens a new e-mail to the localized support address with the subject
    // "<Title> <Version> " (escaped with GetEscapeURL, so the closing blank
    // arrives as "%20").
    static void ShowEmailTask();
    // The e-mail URI that ShowEmailTask opens.
    static std::string EmailTaskUri();
    // Percent-escapes every byte but letters, digits and "-_.~"; a blank
    // becomes "%20", so the result never holds a "+".
    static std::string GetEscapeURL(const std::string& url);
    // Opens the maker's social-media page (settings.ini [social] page_url).
    static void ShowTwitterScreen();

    // Hooks for the desktop host; they do nothing.
    static void SoundVolumeChanged(float value);
    static void ActivateObjects(bool setActive);
    static void ToggleSound(bool value);
    static void ShowRatingsScreen();

    // True when the build settings are loaded; loads them from the asset
    // folder when nothing did yet (an error log line when that fails).
    static bool SettingsReady();

    // Restores the values of the first use of the class (tests).
    static void ResetForTests();
};
