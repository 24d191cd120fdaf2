// The main window's side of the preview: it makes the preview on first use, shows and hides
// it, and hands it the glyphs after every step while it is shown.
#include "editor/custom.h"
#include "editor/preview.h"

void Tcustom::TogglePreview() {
    if (preview_ == nullptr) {
        preview_ = new TPreview(this);
        preview_->Display->OnChooseGlyph = TChooseGlyphEvent(this, &Tcustom::PreviewChoseGlyph);
    }
    if (preview_->Visible()) {
        preview_->Hide();
        return;
    }
    // A hidden preview is not kept up to date: it catches up as it shows.
    UpdatePreview(true);
    preview_->ShowBeside(BoundsRect());
}

bool Tcustom::PreviewShown() const {
    return preview_ != nullptr && preview_->Visible();
}

void Tcustom::UpdatePreview(bool hidden_too) {
    if (preview_ == nullptr || !(hidden_too || preview_->Visible()))
        return;
    preview::Glyphs glyphs{};
    for (int i = 0; i < pattern::GlyphSet::kCount; ++i)
        glyphs[static_cast<size_t>(i)] = glyphs_.Glyph(i);
    preview_->Display->SetGlyphs(glyphs, glyphs_.Current());
}

// As Ctrl+digit chooses it.
void Tcustom::PreviewChoseGlyph(TObject*, int glyph) {
    ChooseGlyph(glyph);
}
