#pragma once

#include "platform/system/ansi_string.h"

namespace dw {
struct ClassInfo;
}

// The root of the class tree. `ClassType` gives the published-property table of the most
// derived class, which the form reader writes through.
class TObject {
public:
    virtual ~TObject() = default;
    virtual const dw::ClassInfo& ClassType() const;
    AnsiString ClassName() const;
    static const dw::ClassInfo& StaticClass();
};

class TPersistent : public TObject {
public:
    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
};
