#include "platform/graphics/font_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "platform/graphics/font_file.h"
#include "platform/graphics/fontconfig_library.h"
#include "platform/graphics/freetype_library.h"
#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/glyph_store.h"
#include "platform/graphics/known_faces.h"
#include "platform/system/ansi_string.h"
#include "platform/system/exception.h"
#include "platform/system/user_files.h"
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
    // Used as a divisor, so it must never be 0; Info keeps it at 1 when the file gives no value.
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

// Covers what element text needs. Quotes are left as they are, so the result does not suit an
// attribute value.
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

// Asks whether this process may read the path; a file that is there but unreadable counts as
// missing.
bool Exists(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

// A variable that is set but empty counts as unset.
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
    // Wine's folder is not among the conditions, so the program's own setup can be in use without
    // Wine's strikes.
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
int MaxStrikeAdvance(const FreeTypeLibrary& ft, FT_Face face) {
    int widest = 0;
    for (int c = 0x20; c < 0x100; ++c) {
        const FT_UInt index = ft.Get_Char_Index(face, Windows1252ToUnicode(c));
        if (ft.Load_Glyph(face, index, FT_LOAD_BITMAP_METRICS_ONLY) == 0)
            widest = std::max(widest, static_cast<int>((face->glyph->advance.x + 32) >> 6));
    }
    return widest;
}

// Converts font units to pixels: 1854 units at 11 pixels per em and 2048 units per em give 9.96.
double Scaled(double units, double ppem, double units_per_em) {
    return units * ppem / units_per_em;
}

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// The store's file is this large at most: a run's few fonts take some tens of kilobytes.
constexpr size_t kMaxStoreBytes = size_t{8} << 20;
// The program as the store knows it: a new build may draw differently.
constexpr const char* kProgram = "/proc/self/exe";

std::string LibraryPath() {
    const char* value = std::getenv("LD_LIBRARY_PATH");
    return value != nullptr ? value : "";
}

bool SameRequest(const StoredFont& f, const FontRequest& r, const std::string& family) {
    return f.height == r.height && f.bold == r.bold && f.italic == r.italic &&
           f.underline == r.underline && f.strike_out == r.strike_out && f.family == family;
}

} // namespace

// Reading the whole system configuration costs a tenth of the start-up, for fonts the program
// never asks for. When its own faces are there it reads only their folders, with the few rules
// it needs from the system setup; the caches are the system's.
std::string OwnFontconfigRules() {
    // Returns a fragment without a root element; CreateConfig wraps it. Arial is mapped to
    // Liberation Sans, each request gets sans-serif as its last family, and sans-serif prefers
    // DejaVu Sans. Faces without outlines are rejected, and the closing accept rule lets the
    // TrueType strikes back in, since in fontconfig accepting overrides rejecting.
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
    using CacheKey = GlyphSetKey;
    using FontKey = std::tuple<std::string, int, bool, bool, bool, bool>;

    // Started when a face must be measured or a glyph rendered.
    std::unique_ptr<FreeTypeLibrary> freetype;
    // Opened and made when a request needs them: the window's own faces are found without.
    std::unique_ptr<FontconfigLibrary> fontconfig;
    // Made when a request needs it: the window's own faces are found without it.
    FcConfig* config = nullptr;
    // Decided once in the constructor; later changes to the environment or the files have no
    // effect.
    bool own_config = false;
    // Info hands out references to these entries. They stay valid because a map does not move its
    // elements and none are erased.
    std::map<std::pair<std::string, int>, FaceInfo> faces;
    // A face opened to measure its file, kept for the file's first glyph cache.
    std::map<std::pair<std::string, int>, FT_Face> spare_faces;
    // Held by pointer, so the address given to a FontHandle stays the same as the map grows.
    std::map<CacheKey, std::unique_ptr<GlyphCache>> caches;
    std::map<FontKey, std::unique_ptr<FontHandle>> fonts;

    // The glyph store: its file, what was read of it (none when it does not fit this
    // program, renderer and font setup), the marks of the files looked at, and the fonts this
    // run made that it can keep.
    std::string store_path;
    std::optional<GlyphStore> store;
    std::map<std::string, std::optional<FileMark>> marks;
    std::map<FontKey, StoredFont> kept;
    // What the font being made read: the faces' files, whether the program's own setup
    // chose them all (only then can the store answer the same request), its glyph set.
    struct Making {
        std::vector<std::string> depends;
        bool keepable = false;
        CacheKey set;
    } making;

    Impl() { own_config = UseOwnConfig(); }

    ~Impl() {
        // Handles point into the caches, and the caches' faces belong to the library.
        fonts.clear();
        caches.clear();
        for (auto& [key, face] : spare_faces)
            freetype->Done_Face(face);
        freetype.reset();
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

    const FreeTypeLibrary& FreeType() {
        if (!freetype)
            freetype = FreeTypeLibrary::Open();
        return *freetype;
    }

    const std::optional<FileMark>& Mark(const std::string& path) {
        auto it = marks.find(path);
        if (it == marks.end())
            it = marks.emplace(path, FileMark::Of(path)).first;
        return it->second;
    }
    // Whether the store's mark of a file is the file's now.
    bool StoredFileHolds(const std::string& path) {
        const FileMark* stored = store ? store->File(path) : nullptr;
        const std::optional<FileMark>& now = Mark(path);
        return stored != nullptr && now && *stored == *now;
    }

    std::optional<Match> Find(const std::string& family, double pixels, bool bold, bool italic,
                              bool scalable_only);
    FT_Face Open(const std::string& file, int index);
    GlyphCache::Renderer OpenSized(const CacheKey& key);
    const FaceInfo& Info(const Match& m);
    GlyphCache& Cache(const CacheKey& key);
    std::unique_ptr<FontHandle> Make(FontRequest request);
    std::unique_ptr<FontHandle> MakeNew(FontRequest request);
    std::unique_ptr<FontHandle> FromStore(const FontRequest& request, const std::string& family);
    std::unique_ptr<FontHandle> MakeStrike(FontRequest request, const Match& m,
                                           const FaceInfo& info, const Strike& strike);
    std::unique_ptr<FontHandle> MakeScalable(FontRequest request, const Match& m,
                                             const FaceInfo& info);
    void ReadStore();
    std::optional<GlyphStoreContents> StoreContents();
};

std::optional<Match> FontEngine::Impl::Find(const std::string& family, double pixels, bool bold,
                                            bool italic, bool scalable_only) {
    if (own_config) {
        if (std::optional<KnownFace> known = FindKnownFace(family, bold, italic, scalable_only)) {
            making.depends.push_back(known->file);
            Mark(known->file);
            return Match{std::move(known->file), 0, known->weight, known->slant, false};
        }
    }
    // What fontconfig chooses depends on more than the store could check.
    making.keepable = false;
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

FT_Face FontEngine::Impl::Open(const std::string& file, int index) {
    if (auto it = spare_faces.find({file, index}); it != spare_faces.end()) {
        FT_Face face = it->second;
        spare_faces.erase(it);
        return face;
    }
    FT_Face face = nullptr;
    if (OpenFontFile(FreeType(), file, index, &face) != 0)
        throw Exception("Cannot open the font file " + file);
    return face;
}

// Bold and italic of the same size are drawn from the same face, sized the same: one face
// and its tables for all of them.
GlyphCache::Renderer FontEngine::Impl::OpenSized(const CacheKey& key) {
    const FreeTypeLibrary& ft = FreeType();
    for (const bool b : {false, true}) {
        for (const bool o : {false, true}) {
            CacheKey sibling = key;
            sibling.embolden = b;
            sibling.oblique = o;
            const auto other = caches.find(sibling);
            if (other == caches.end() || other->second->OpenedFace() == nullptr)
                continue;
            FT_Face shared = other->second->OpenedFace();
            ft.Reference_Face(shared);
            return {&ft, shared};
        }
    }
    FT_Face face = Open(key.file, key.index);
    const FT_Error error = key.strike >= 0 ? ft.Select_Size(face, key.strike)
                                           : ft.Set_Char_Size(face, 0, key.size, 72, 72);
    if (error != 0) {
        ft.Done_Face(face);
        throw Exception("Cannot size the font file " + key.file);
    }
    return {&ft, face};
}

const FaceInfo& FontEngine::Impl::Info(const Match& m) {
    const auto key = std::make_pair(m.file, m.index);
    if (auto it = faces.find(key); it != faces.end())
        return it->second;
    const FreeTypeLibrary& ft = FreeType();
    FT_Face face = Open(m.file, m.index);
    FaceInfo info;
    info.family = Utf8ToWindows1252(face->family_name ? face->family_name : "");
    info.scalable = FT_IS_SCALABLE(face);
    info.units_per_em = face->units_per_EM > 0 ? face->units_per_EM : 1;
    const auto* os2 = static_cast<const TT_OS2*>(ft.Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(ft.Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* post = static_cast<const TT_Postscript*>(ft.Get_Sfnt_Table(face, FT_SFNT_POST));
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
        if (ft.Select_Size(face, i) != 0)
            continue;
        Strike s;
        s.index = i;
        s.cell = face->available_sizes[i].height;
        s.ascent =
            std::clamp(static_cast<int>((face->size->metrics.ascender + 32) >> 6), 0, s.cell);
        // A strike file carries no internal leading. As in Windows' raster faces, it is the
        // room above the capitals, and the rest of the cell is the character height.
        s.em = s.cell;
        const FT_UInt capital = ft.Get_Char_Index(face, 'H');
        if (capital != 0 && ft.Load_Glyph(face, capital, FT_LOAD_DEFAULT) == 0 &&
            face->glyph->bitmap_top > 0 && face->glyph->bitmap_top <= s.ascent)
            s.em = s.cell - (s.ascent - face->glyph->bitmap_top);
        info.strikes.push_back(s);
    }
    spare_faces.emplace(key, face);
    return faces.emplace(key, std::move(info)).first->second;
}

GlyphCache& FontEngine::Impl::Cache(const CacheKey& key) {
    making.set = key;
    if (auto it = caches.find(key); it != caches.end())
        return *it->second;
    auto cache = std::make_unique<GlyphCache>([this, key] { return OpenSized(key); },
                                              key.strike >= 0, key.embolden, key.oblique);
    if (store && StoredFileHolds(key.file)) {
        if (const std::optional<size_t> set = store->FindSet(key))
            cache->UseStored(&*store, *set);
    }
    return *caches.emplace(key, std::move(cache)).first->second;
}

std::unique_ptr<FontHandle> FontEngine::Impl::Make(FontRequest request) {
    if (request.height == 0)
        request.height = kDefaultHeight;
    const std::string family = LowerCase(request.family);
    if (std::unique_ptr<FontHandle> stored = FromStore(request, family))
        return stored;
    making = Making{};
    making.keepable = own_config && !store_path.empty();
    std::unique_ptr<FontHandle> made = MakeNew(request);
    if (making.keepable) {
        StoredFont f{family,          request.height,    request.bold,
                     request.italic,  request.underline, request.strike_out,
                     making.depends,  made->FaceName(),  made->BitmapStrike(),
                     made->Metrics(), making.set};
        kept[FontKey{family, request.height, request.bold, request.italic, request.underline,
                     request.strike_out}] = std::move(f);
    }
    return made;
}

// The font as the store keeps it, when every file its making read is as it was.
std::unique_ptr<FontHandle> FontEngine::Impl::FromStore(const FontRequest& request,
                                                        const std::string& family) {
    if (!store)
        return nullptr;
    const auto& stored = store->Fonts();
    const auto f = std::find_if(stored.begin(), stored.end(), [&](const StoredFont& s) {
        return SameRequest(s, request, family);
    });
    if (f == stored.end() || !store->FindSet(f->glyphs))
        return nullptr;
    for (const std::string& file : f->depends) {
        if (!StoredFileHolds(file))
            return nullptr;
    }
    if (!StoredFileHolds(f->glyphs.file))
        return nullptr;
    GlyphCache& glyphs = Cache(f->glyphs);
    kept[FontKey{family, request.height, request.bold, request.italic, request.underline,
                 request.strike_out}] = *f;
    return std::make_unique<FontHandle>(request, f->face_name, f->bitmap_strike, f->metrics,
                                        &glyphs);
}

std::unique_ptr<FontHandle> FontEngine::Impl::MakeNew(FontRequest request) {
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
    GlyphCache& glyphs = Cache(CacheKey{m.file, m.index, strike.index, 0, embolden, false});
    // The cache's face is sized to this strike.
    if (strike.max_advance == kUnmeasured) {
        FT_Face face = glyphs.Face();
        if (face == nullptr)
            throw Exception("Cannot open the font file " + m.file);
        strike.max_advance = MaxStrikeAdvance(FreeType(), face);
    }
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
    GlyphCache& glyphs =
        Cache(CacheKey{m.file, m.index, -1, std::lround(ppem * 64), embolden, oblique});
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

void FontEngine::Impl::ReadStore() {
    store.reset();
    if (!own_config)
        return;
    std::optional<std::string> bytes = ReadWholeFile(store_path, kMaxStoreBytes);
    if (!bytes)
        return;
    store = GlyphStore::Read(std::move(*bytes));
    if (!store)
        return;
    // Another build of the program, or another FreeType, may draw the same face otherwise.
    const std::optional<FileMark> program = FileMark::Of(kProgram);
    const std::optional<FileMark> renderer = FileMark::Of(store->Renderer().path);
    if (!program || *program != store->Program() || !renderer || *renderer != store->Renderer() ||
        store->LibraryPath() != LibraryPath())
        store.reset();
}

// What this run made or read of the store, every glyph of it; none when a file is gone.
std::optional<GlyphStoreContents> FontEngine::Impl::StoreContents() {
    GlyphStoreContents c;
    const std::optional<FileMark> program = FileMark::Of(kProgram);
    const std::optional<FileMark> renderer = FileMark::Of(freetype->path);
    if (!program || !renderer)
        return std::nullopt;
    c.program = *program;
    c.renderer = *renderer;
    c.library_path = LibraryPath();
    std::map<std::string, FileMark> files;
    auto known = [&](const std::string& path) {
        const std::optional<FileMark>& m = Mark(path);
        if (m)
            files.emplace(path, *m);
        return m.has_value();
    };
    // The stored fonts this run did not ask for stay, while their files are as they were.
    if (store) {
        for (const StoredFont& f : store->Fonts()) {
            const FontKey key{f.family, f.height, f.bold, f.italic, f.underline, f.strike_out};
            if (kept.count(key) == 0 && store->FindSet(f.glyphs) &&
                std::all_of(f.depends.begin(), f.depends.end(),
                            [this](const std::string& d) { return StoredFileHolds(d); }) &&
                StoredFileHolds(f.glyphs.file))
                kept.emplace(key, f);
        }
    }
    std::set<CacheKey> sets;
    for (auto& [key, f] : kept) {
        if (!std::all_of(f.depends.begin(), f.depends.end(), known) || !known(f.glyphs.file))
            continue;
        c.fonts.push_back(f);
        sets.insert(f.glyphs);
    }
    for (const CacheKey& key : sets) {
        std::vector<Glyph> glyphs;
        glyphs.reserve(256);
        GlyphCache& cache = Cache(key);
        for (int ch = 0; ch < 256; ++ch)
            glyphs.push_back(cache.Get(static_cast<unsigned char>(ch)));
        c.sets.emplace_back(key, std::move(glyphs));
    }
    for (auto& [path, mark] : files)
        c.files.push_back(std::move(mark));
    return c;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}

void FontEngine::UseStore(const std::string& path) {
    impl_->store_path = path;
    impl_->ReadStore();
}

void FontEngine::SaveStore() {
    // Without FreeType, all that was drawn came from the store, and it holds it all still.
    if (impl_->store_path.empty() || !impl_->freetype || impl_->kept.empty())
        return;
    try {
        if (std::optional<GlyphStoreContents> contents = impl_->StoreContents())
            ReplaceFile(impl_->store_path, GlyphStore::Encode(*contents));
    } catch (const std::exception&) {
        // Short of memory at the end: the next run renders again.
    }
}

bool FontEngine::RendererStarted() const {
    return impl_->freetype != nullptr;
}

// Defaulted here, where Impl is complete, because destroying the unique_ptr needs its full
// definition.
FontEngine::~FontEngine() = default;

FontEngine& FontEngine::Instance() {
    // Created on the first call. If the constructor throws, the next call tries again.
    static FontEngine engine;
    return engine;
}

// Returns a font that the engine owns and keeps, so callers must not delete it. Equal requests get
// the same pointer.
const FontHandle* FontEngine::Realise(const FontRequest& request) {
    // Lower case makes "Arial" and "ARIAL" one font, and a height of 0 shares the entry of the
    // default height.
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
            // The lookup above has already inserted an empty slot; removing it leaves only
            // finished fonts in the map. `slot` dangles from here on, so nothing may use it before
            // the rethrow.
            impl_->fonts.erase(key);
            throw;
        }
    }
    return slot.get();
}

const FontHandle* FontEngine::SystemFont() {
    // Goes through the same map, so repeated calls return the same handle.
    return Realise({"MS Sans Serif", kDefaultHeight});
}

} // namespace dw
