#include "platform/graphics/font_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <ft2build.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/graphics/font_file.h"
#include "platform/graphics/fontconfig_library.h"
#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/known_faces.h"
#include "platform/system/ansi_string.h"
#include "platform/system/exception.h"
#include "platform/system/windows1252.h"

namespace dw {

namespace {

constexpr const char* kWineFontDir = "/usr/share/wine/fonts";
constexpr int kDefaultHeight = -11;
constexpr int kUnmeasured = -1;

// What fontconfig chose for a request.
struct Match {
    std::string file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    bool embolden = false; // fontconfig asks for a synthetic bold
};

struct Strike {
    int index = 0;
    int cell = 0; // ascent plus descent
    int ascent = 0;
    int em = 0; // the character height a negative request names
    // Over the Windows-1252 characters; measured for the strike that a font is made of, when
    // it is (kUnmeasured until then).
    mutable int max_advance = kUnmeasured;
};

// The measures of a face file that do not depend on the size, in font units.
struct FaceInfo {
    std::string family;
    bool scalable = false;
    double units_per_em = 1;
    double ascent = 0;
    double descent = 0;
    double external_leading = 0;
    double ave_char_width = 0;
    double max_advance = 0;
    double underline_position = 0; // negative: below the baseline
    double underline_thickness = 0;
    double strike_position = 0;
    double strike_size = 0;
    std::vector<Strike> strikes;
};

std::string XmlEscaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *p;
        }
    }
    return out;
}

// The faces the program asks for, by the Debian packages that bring them: DejaVu Sans
// (fonts-dejavu-core) as the sans-serif every other request falls back to, Liberation Sans
// (fonts-liberation2) for Arial, and Wine's strikes (fonts-wine).
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kLiberationDir = "/usr/share/fonts/truetype/liberation2";

bool Exists(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Only the TrueType strike file: Wine's .fon faces of the same name stay rejected with every
// other bitmap face, as the system setup rejects them.
constexpr const char* kAcceptWineSansSerif =
    "<selectfont><acceptfont><pattern>"
    "<patelt name=\"family\"><string>MS Sans Serif</string></patelt>"
    "<patelt name=\"fontformat\"><string>TrueType</string></patelt>"
    "</pattern></acceptfont></selectfont>\n";

// A user's own fontconfig file or folder always wins, and so does the system setup when the
// program's faces are missing.
bool UseOwnConfig() {
    return !Set("FONTCONFIG_FILE") && !Set("FONTCONFIG_PATH") &&
           Exists(std::string(kDejaVuDir) + "/DejaVuSans.ttf") &&
           Exists(std::string(kLiberationDir) + "/LiberationSans-Regular.ttf");
}

FcConfig* CreateConfig(const FontconfigLibrary& fc, bool own) {
    FcConfig* config = fc.ConfigCreate();
    std::string xml = "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig>\n";
    if (own) {
        xml += OwnFontconfigRules();
    } else {
        if (FcChar8* system = fc.ConfigGetFilename(config, nullptr)) {
            xml += "<include ignore_missing=\"yes\">" +
                   XmlEscaped(reinterpret_cast<const char*>(system)) + "</include>\n";
            fc.StrFree(system);
        }
        xml += kAcceptWineSansSerif;
    }
    xml += "</fontconfig>\n";
    fc.ConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
    fc.ConfigBuildFonts(config);
    // The system setup does not look in Wine's folder.
    if (!own)
        fc.ConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(kWineFontDir));
    return config;
}

// The widest advance of a face's Windows-1252 characters, the face sized to a strike. The
// metrics alone: rendering every glyph just for its width would cost more than the rest of
// the font's set-up.
int MaxStrikeAdvance(FT_Face face) {
    int widest = 0;
    for (int c = 0x20; c < 0x100; ++c) {
        const FT_UInt index = FT_Get_Char_Index(face, Windows1252ToUnicode(c));
        if (FT_Load_Glyph(face, index, FT_LOAD_BITMAP_METRICS_ONLY) == 0)
            widest = std::max(widest, static_cast<int>((face->glyph->advance.x + 32) >> 6));
    }
    return widest;
}

double Scaled(double units, double ppem, double units_per_em) {
    return units * ppem / units_per_em;
}

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// Reading the whole system configuration costs a tenth of the start-up, for fonts the program
// never asks for. When its own faces are there it reads only their folders, with the few rules
// it needs from the system setup; the caches are the system's.
std::string OwnFontconfigRules() {
    return std::string("<dir>") + kDejaVuDir + "</dir>\n<dir>" + kLiberationDir + "</dir>\n<dir>" +
           kWineFontDir +
           "</dir>\n"
           "<cachedir>/var/cache/fontconfig</cachedir>\n"
           "<cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
           "<alias binding=\"same\"><family>Arial</family>"
           "<accept><family>Liberation Sans</family></accept></alias>\n"
           "<match target=\"pattern\">"
           "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>"
           "</match>\n"
           "<alias><family>sans-serif</family>"
           "<prefer><family>DejaVu Sans</family><family>Liberation Sans</family></prefer>"
           "</alias>\n"
           "<selectfont><rejectfont><pattern>"
           "<patelt name=\"outline\"><bool>false</bool></patelt>"
           "</pattern></rejectfont></selectfont>\n" +
           kAcceptWineSansSerif;
}

struct FontEngine::Impl {
    using CacheKey = std::tuple<std::string, int, int, long, bool, bool>;
    using FontKey = std::tuple<std::string, int, bool, bool, bool, bool>;

    FT_Library library = nullptr;
    // Opened and made when a request needs them: the window's own faces are found without.
    std::unique_ptr<FontconfigLibrary> fontconfig;
    FcConfig* config = nullptr;
    bool own_config = false;
    std::map<std::pair<std::string, int>, FaceInfo> faces;
    // A face opened to measure its file, kept for the file's first glyph cache.
    std::map<std::pair<std::string, int>, FT_Face> spare_faces;
    std::map<CacheKey, std::unique_ptr<GlyphCache>> caches;
    std::map<FontKey, std::unique_ptr<FontHandle>> fonts;

    Impl() {
        if (FT_Init_FreeType(&library) != 0)
            throw Exception("The font renderer cannot start");
        own_config = UseOwnConfig();
    }

    ~Impl() {
        // Handles point into the caches, and the caches' faces belong to the library.
        fonts.clear();
        caches.clear();
        for (auto& [key, face] : spare_faces)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        if (config != nullptr)
            fontconfig->ConfigDestroy(config);
    }

    FcConfig* Config() {
        if (!fontconfig)
            fontconfig = FontconfigLibrary::Open();
        if (config == nullptr)
            config = CreateConfig(*fontconfig, own_config);
        return config;
    }

    std::optional<Match> Find(const std::string& family, double pixels, bool bold, bool italic,
                              bool scalable_only);
    FT_Face Open(const Match& m);
    const FaceInfo& Info(const Match& m);
    GlyphCache& Cache(const Match& m, int strike, long size, bool embolden, bool oblique);
    std::unique_ptr<FontHandle> Make(FontRequest request);
    std::unique_ptr<FontHandle> MakeStrike(FontRequest request, const Match& m,
                                           const FaceInfo& info, const Strike& strike);
    std::unique_ptr<FontHandle> MakeScalable(FontRequest request, const Match& m,
                                             const FaceInfo& info);
};

std::optional<Match> FontEngine::Impl::Find(const std::string& family, double pixels, bool bold,
                                            bool italic, bool scalable_only) {
    if (own_config) {
        if (std::optional<KnownFace> known = FindKnownFace(family, bold, italic, scalable_only))
            return Match{std::move(known->file), 0, known->weight, known->slant, false};
    }
    FcConfig* fc_config = Config();
    const FontconfigLibrary& fc = *fontconfig;
    FcPattern* pattern = fc.PatternCreate();
    const std::string utf8 = Windows1252ToUtf8(family);
    fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
    fc.PatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
    fc.PatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.PatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (scalable_only)
        fc.PatternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc.ConfigSubstitute(fc_config, pattern, FcMatchPattern);
    fc.DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = fc.FontMatch(fc_config, pattern, &result);
    fc.PatternDestroy(pattern);
    if (!font)
        return std::nullopt;
    Match m;
    FcChar8* file = nullptr;
    FcBool embolden = FcFalse;
    if (fc.PatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
        m.file = reinterpret_cast<const char*>(file);
    fc.PatternGetInteger(font, FC_INDEX, 0, &m.index);
    fc.PatternGetInteger(font, FC_WEIGHT, 0, &m.weight);
    fc.PatternGetInteger(font, FC_SLANT, 0, &m.slant);
    if (fc.PatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
        m.embolden = embolden == FcTrue;
    fc.PatternDestroy(font);
    if (m.file.empty())
        return std::nullopt;
    return m;
}

FT_Face FontEngine::Impl::Open(const Match& m) {
    if (auto it = spare_faces.find({m.file, m.index}); it != spare_faces.end()) {
        FT_Face face = it->second;
        spare_faces.erase(it);
        return face;
    }
    FT_Face face = nullptr;
    if (OpenFontFile(library, m.file, m.index, &face) != 0)
        throw Exception("Cannot open the font file " + m.file);
    return face;
}

const FaceInfo& FontEngine::Impl::Info(const Match& m) {
    const auto key = std::make_pair(m.file, m.index);
    if (auto it = faces.find(key); it != faces.end())
        return it->second;
    FT_Face face = Open(m);
    FaceInfo info;
    info.family = Utf8ToWindows1252(face->family_name ? face->family_name : "");
    info.scalable = FT_IS_SCALABLE(face);
    info.units_per_em = face->units_per_EM > 0 ? face->units_per_EM : 1;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        // Windows sizes a TrueType cell by these two.
        info.ascent = os2->usWinAscent;
        info.descent = os2->usWinDescent;
        info.ave_char_width = os2->xAvgCharWidth;
        info.strike_position = os2->yStrikeoutPosition;
        info.strike_size = os2->yStrikeoutSize;
    } else if (hhea) {
        info.ascent = hhea->Ascender;
        info.descent = -hhea->Descender;
    } else {
        info.ascent = face->ascender;
        info.descent = -face->descender;
    }
    if (hhea) {
        const double gap =
            hhea->Line_Gap - ((info.ascent + info.descent) - (hhea->Ascender - hhea->Descender));
        info.external_leading = std::max(0.0, gap);
        info.max_advance = hhea->advance_Width_Max;
    } else {
        info.max_advance = face->max_advance_width;
    }
    if (post) {
        info.underline_position = post->underlinePosition;
        info.underline_thickness = post->underlineThickness;
    }
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        if (FT_Select_Size(face, i) != 0)
            continue;
        Strike s;
        s.index = i;
        s.cell = face->available_sizes[i].height;
        s.ascent =
            std::clamp(static_cast<int>((face->size->metrics.ascender + 32) >> 6), 0, s.cell);
        // A strike file carries no internal leading. As in Windows' raster faces, it is the
        // room above the capitals, and the rest of the cell is the character height.
        s.em = s.cell;
        const FT_UInt capital = FT_Get_Char_Index(face, 'H');
        if (capital != 0 && FT_Load_Glyph(face, capital, FT_LOAD_DEFAULT) == 0 &&
            face->glyph->bitmap_top > 0 && face->glyph->bitmap_top <= s.ascent)
            s.em = s.cell - (s.ascent - face->glyph->bitmap_top);
        info.strikes.push_back(s);
    }
    spare_faces.emplace(key, face);
    return faces.emplace(key, std::move(info)).first->second;
}

GlyphCache& FontEngine::Impl::Cache(const Match& m, int strike, long size, bool embolden,
                                    bool oblique) {
    const CacheKey key{m.file, m.index, strike, size, embolden, oblique};
    if (auto it = caches.find(key); it != caches.end())
        return *it->second;
    // Bold and italic of the same size are drawn from the same face, sized the same: one face
    // and its tables for all of them.
    for (const bool b : {false, true}) {
        for (const bool o : {false, true}) {
            const auto other = caches.find(CacheKey{m.file, m.index, strike, size, b, o});
            if (other == caches.end())
                continue;
            FT_Face shared = other->second->Face();
            FT_Reference_Face(shared);
            auto cache = std::make_unique<GlyphCache>(shared, strike >= 0, embolden, oblique);
            return *caches.emplace(key, std::move(cache)).first->second;
        }
    }
    FT_Face face = Open(m);
    const FT_Error error =
        strike >= 0 ? FT_Select_Size(face, strike) : FT_Set_Char_Size(face, 0, size, 72, 72);
    if (error != 0) {
        FT_Done_Face(face);
        throw Exception("Cannot size the font file " + m.file);
    }
    auto cache = std::make_unique<GlyphCache>(face, strike >= 0, embolden, oblique);
    return *caches.emplace(key, std::move(cache)).first->second;
}

std::unique_ptr<FontHandle> FontEngine::Impl::Make(FontRequest request) {
    if (request.height == 0)
        request.height = kDefaultHeight;
    const double pixels = std::abs(static_cast<double>(request.height));
    if (std::optional<Match> m =
            Find(request.family, pixels, request.bold, request.italic, false)) {
        const FaceInfo& info = Info(*m);
        if (info.scalable)
            return MakeScalable(std::move(request), *m, info);
        for (const Strike& s : info.strikes)
            if (request.height < 0 ? s.em == -request.height : s.cell == request.height)
                return MakeStrike(std::move(request), *m, info, s);
    }
    if (std::optional<Match> m = Find("sans-serif", pixels, request.bold, request.italic, true)) {
        const FaceInfo& info = Info(*m);
        if (info.scalable)
            return MakeScalable(std::move(request), *m, info);
    }
    // In lines of their own: a message box does not wrap them.
    throw Exception("No font is available for '" + request.family +
                    "', nor a scalable sans-serif font to stand in for it.\n"
                    "Install a sans-serif font, such as Debian's fonts-dejavu-core;\n"
                    "for the classic look, also fonts-wine and fonts-liberation2");
}

std::unique_ptr<FontHandle> FontEngine::Impl::MakeStrike(FontRequest request, const Match& m,
                                                         const FaceInfo& info,
                                                         const Strike& strike) {
    // fontconfig marks a synthetic bold both ways: asking to embolden, and by the weight.
    const bool embolden = request.bold && (m.embolden || m.weight < FC_WEIGHT_DEMIBOLD);
    GlyphCache& glyphs = Cache(m, strike.index, 0, embolden, false);
    // The cache's face is sized to this strike.
    if (strike.max_advance == kUnmeasured)
        strike.max_advance = MaxStrikeAdvance(glyphs.Face());
    FontMetrics fm;
    fm.ascent = strike.ascent;
    fm.descent = strike.cell - strike.ascent;
    fm.internal_leading = strike.cell - strike.em;
    fm.ave_char_width = glyphs.Get('x').advance;
    // Emboldening widens each character by one pixel.
    fm.max_char_width = strike.max_advance + (embolden ? 1 : 0);
    fm.underline_offset = fm.descent >= 2 ? 1 : 0;
    fm.strike_offset = (glyphs.Get('x').top + 1) / 2;
    return std::make_unique<FontHandle>(std::move(request), info.family, true, fm, &glyphs);
}

std::unique_ptr<FontHandle> FontEngine::Impl::MakeScalable(FontRequest request, const Match& m,
                                                           const FaceInfo& info) {
    const double cell_units = std::max(info.ascent + info.descent, 1.0);
    double ppem = 0;
    int em = 0;
    FontMetrics fm;
    if (request.height < 0) {
        ppem = -request.height;
        em = -request.height;
        fm.ascent = Round(Scaled(info.ascent, ppem, info.units_per_em));
        fm.descent = Round(Scaled(info.descent, ppem, info.units_per_em));
    } else {
        ppem = request.height * info.units_per_em / cell_units;
        em = Round(ppem);
        fm.ascent = Round(info.ascent * request.height / cell_units);
        fm.descent = request.height - fm.ascent;
    }
    const bool embolden = m.embolden || (request.bold && m.weight < FC_WEIGHT_DEMIBOLD);
    const bool oblique = request.italic && m.slant == FC_SLANT_ROMAN;
    GlyphCache& glyphs = Cache(m, -1, std::lround(ppem * 64), embolden, oblique);
    const double upem = info.units_per_em;
    fm.internal_leading = std::max(0, fm.ascent + fm.descent - em);
    fm.external_leading = Round(Scaled(info.external_leading, ppem, upem));
    fm.ave_char_width = info.ave_char_width > 0 ? Round(Scaled(info.ave_char_width, ppem, upem))
                                                : glyphs.Get('x').advance;
    fm.max_char_width = Round(Scaled(info.max_advance, ppem, upem));
    fm.underline_thickness = std::max(1, Round(Scaled(info.underline_thickness, ppem, upem)));
    fm.underline_offset = std::clamp(Round(Scaled(-info.underline_position, ppem, upem)), 1,
                                     std::max(1, fm.descent - fm.underline_thickness));
    fm.strike_thickness = std::max(1, Round(Scaled(info.strike_size, ppem, upem)));
    fm.strike_offset = info.strike_position > 0 ? Round(Scaled(info.strike_position, ppem, upem))
                                                : (glyphs.Get('x').top + 1) / 2;
    return std::make_unique<FontHandle>(std::move(request), info.family, false, fm, &glyphs);
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}

FontEngine::~FontEngine() = default;

FontEngine& FontEngine::Instance() {
    static FontEngine engine;
    return engine;
}

const FontHandle* FontEngine::Realise(const FontRequest& request) {
    const Impl::FontKey key{LowerCase(request.family),
                            request.height == 0 ? kDefaultHeight : request.height,
                            request.bold,
                            request.italic,
                            request.underline,
                            request.strike_out};
    auto& slot = impl_->fonts[key];
    if (!slot) {
        try {
            slot = impl_->Make(request);
        } catch (...) {
            impl_->fonts.erase(key);
            throw;
        }
    }
    return slot.get();
}

const FontHandle* FontEngine::SystemFont() {
    return Realise({"MS Sans Serif", kDefaultHeight});
}

} // namespace dw
