#pragma once

#include <filesystem>

// Wine's bitmap "MS Sans Serif", which the strike tests need.
inline bool HaveWineSansSerif() {
    return std::filesystem::exists("/usr/share/wine/fonts/ms_sans_serif.ttf");
}
