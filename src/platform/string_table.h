// The application's string table, as the framework reads it: the application defines it
// (resources/strings.cpp).
#pragma once
#include <string_view>

namespace tebo {

// The text with that id; empty when the table has none.
std::string_view LoadString(int id);

}  // namespace tebo
