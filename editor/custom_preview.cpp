// The main window's side of the preview: it makes the preview on first use, shows and hides
// it, and hands it the glyphs after every change while it is shown.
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

preview::Glyphs Tcustom::PreviewGlyphs() const {
    preview::Glyphs glyphs{};
    glyphs[0] = CurrentRows();
    return glyphs;
}

int Tcustom::PreviewCurrentGlyph() const {
    return 0;
}

void Tcustom::UpdatePreview(bool hidden_too) {
    if (preview_ != nullptr && (hidden_too || preview_->Visible()))
        preview_->Display->SetGlyphs(PreviewGlyphs(), PreviewCurrentGlyph());
}

void Tcustom::PreviewChoseGlyph(TObject*, int) {}
