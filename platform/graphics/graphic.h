#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/class_info.h"
#include "platform/system/event.h"
#include "platform/system/geometry.h"
#include "platform/system/object.h"

class TCanvas;

// A picture that a canvas can draw: a bitmap or an icon.
class TGraphic : public TPersistent {
public:
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // Whether drawing leaves the picture's transparent parts out.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Draws the picture scaled to `rect`, in the canvas's coordinates.
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;
    // Takes the picture from the bytes of its file; a malformed file throws Exception.
    virtual void LoadFromBytes(const std::vector<uint8_t>& bytes) = 0;

    TNotifyEvent OnChange;

protected:
    TGraphic() = default;
    // The stored form keeps a picture as its file's bytes, in a property named Data.
    static dw::PropertyInfo DataProperty();
    void Changed() { OnChange(this); }

private:
    bool transparent_ = false;
};
