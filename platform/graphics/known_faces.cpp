/*
 * Answers font requests for a few families from a fixed table instead of asking fontconfig.
 * FindKnownFace matches the family name without regard to case, picks the file for the style, and
 * reports it only if it can be read.
 */
#include "platform/graphics/known_faces.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "platform/system/ansi_string.h"

namespace dw {
namespace {

// Regular, bold, italic, bold italic.
// Wine's strikes are one file for every style; the outline families have a file for each.
struct Family {
    // Must be lower case, since the requested name is lowered before the comparison.
    const char* name;
    bool scalable;
    const char* folder;
    const char* files[4]; // regular, bold, italic, bold italic; only the first for one file
    int italic_slant;
};

constexpr Family kFamilies[] = {
    {"ms sans serif", false, "/usr/share/wine/fonts/", {"ms_sans_serif.ttf"}, FC_SLANT_ROMAN},
    {"arial",
     true,
     "/usr/share/fonts/truetype/liberation2/",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"},
     FC_SLANT_ITALIC},
    {"sans-serif",
     true,
     "/usr/share/fonts/truetype/dejavu/",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
      "DejaVuSans-BoldOblique.ttf"},
     FC_SLANT_OBLIQUE},
};

} // namespace

std::optional<KnownFace> FindKnownFace(std::string_view family, bool bold, bool italic,
                                       bool scalable_only) {
    const AnsiString wanted = LowerCase(AnsiString(family));
    for (const Family& f : kFamilies) {
        if (wanted != f.name || (scalable_only && !f.scalable))
            continue;
        KnownFace face;
        if (f.files[1] != nullptr) {
            // Bold adds 1 and italic adds 2, so bold italic takes files[3]; the order of `files`
            // must keep to this.
            face.file = std::string(f.folder) + f.files[(bold ? 1 : 0) + (italic ? 2 : 0)];
            face.weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
            face.slant = italic ? f.italic_slant : FC_SLANT_ROMAN;
        } else {
            face.file = std::string(f.folder) + f.files[0];
            // The single file is reported as regular and upright even when bold or italic was
            // asked for, because that is what the file holds.
            face.weight = FC_WEIGHT_REGULAR;
            face.slant = FC_SLANT_ROMAN;
        }
        // An unreadable file ends the search with no face.
        if (access(face.file.c_str(), R_OK) != 0)
            return std::nullopt;
        return face;
    }
    return std::nullopt;
}

} // namespace dw
