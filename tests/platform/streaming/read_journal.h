#pragma once

#include <string>
#include <vector>

#include "platform/system/component.h"

// What the test components saw while a form was read: each setter, parent, handler and Loaded
// call, with the state of the component and of the root at that moment.
struct ReadJournal {
    struct Entry {
        std::string who;
        std::string what;
        TComponentState state;
        TComponentState root_state;
    };

    std::vector<Entry> entries;

    // Just "who what" of each entry, for comparing orders.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const Entry& e : entries)
            out.push_back(e.who + " " + e.what);
        return out;
    }
};
