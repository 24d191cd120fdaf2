#pragma once

namespace dw {

// What a GDI handle (HGDIOBJ) points at: SelectObject tells the kinds apart by their type.
class GdiObject {
public:
    virtual ~GdiObject() = default;

protected:
    GdiObject() = default;
    GdiObject(const GdiObject&) = default;
    GdiObject& operator=(const GdiObject&) = default;
};

} // namespace dw
