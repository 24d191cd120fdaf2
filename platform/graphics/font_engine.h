#pragma once

#include <memory>
#include <string>

#include "platform/graphics/font_handle.h"

namespace dw {

// Finds, sizes and keeps the fonts of the process: fontconfig picks a face for a family,
// weight and slant, FreeType renders it. The one instance is a cache of faces, glyphs and
// realised fonts that lives as long as the process; it is used from the GUI thread only.
//
// Its fontconfig configuration is the application's own: the folders of DejaVu Sans, Liberation
// Sans and Wine's fonts, Arial served by Liberation Sans and every other family falling back
// to DejaVu Sans, with Wine's bitmap "MS Sans Serif" accepted, which the system setup rejects.
// A user's FONTCONFIG_FILE or FONTCONFIG_PATH, or those faces missing, select the system
// configuration instead, with the same folder and face added. A request that finds only a
// bitmap face without a strike of the wanted height, or no face at all, is served by the
// nearest scalable sans-serif face. Under its own configuration the faces the window itself
// uses are found without starting fontconfig (see known_faces.h); other families start it.
// With a glyph store (glyph_store.h), the fonts it holds are made without FreeType: a start
// that draws only what the last run stored neither loads it nor reads a font file.
class FontEngine {
public:
    static FontEngine& Instance();
    // The process's fonts are Instance(); tests make engines of their own.
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // The same request (the family compared without regard to case) gives the same handle.
    // A height of 0 stands for the default height, -11.
    const FontHandle* Realise(const FontRequest& request);
    // The font of a context that has none selected: "MS Sans Serif", height -11.
    const FontHandle* SystemFont();

    // Keeps what the fonts made under the program's own font setup measure and draw in the
    // file at `path` from one run to the next: read now, before any font is made; written by
    // SaveStore. A store the program, FreeType or a font file has changed since is not used.
    void UseStore(const std::string& path);
    // Writes the store when this run made fonts or glyphs that it did not hold: every glyph
    // of each font made, so that the next run finds all it can draw. Nothing is said of a
    // store that cannot be written; the next run renders as this one did.
    void SaveStore();
    // Whether FreeType was started: measuring a face or rendering a glyph needs it.
    bool RendererStarted() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace dw
