// Who the program is: its version, and where its settings are kept. Everything that shows
// the version or opens the settings takes it from here; CMakeLists.txt reads the version
// numbers from this file as well.
#pragma once

#define TEBO_VERSION_MAJOR 1
#define TEBO_VERSION_MINOR 5
#define TEBO_VERSION_PATCH 0

#define TEBO_STRINGIFY_(x) #x
#define TEBO_STRINGIFY(x) TEBO_STRINGIFY_(x)
// The version as the About dialog shows it: major and minor ("1.5").
#define TEBO_VERSION_SHORT TEBO_STRINGIFY(TEBO_VERSION_MAJOR) "." TEBO_STRINGIFY(TEBO_VERSION_MINOR)

namespace tebo {

// The whole version ("1.5.0").
inline constexpr const char kVersion[] = TEBO_VERSION_SHORT "." TEBO_STRINGIFY(TEBO_VERSION_PATCH);

// The settings: organisation and application of the settings store, and the group that
// holds the program's parameters.
inline constexpr const char kSettingsOrganisation[] = "Belvan";
inline constexpr const char kSettingsApplication[] = "tebo";
inline constexpr const char kSettingsGroup[] = "Params";

}  // namespace tebo
