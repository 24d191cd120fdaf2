// Small X clients that misbehave on purpose, for the end-to-end tests. Each is one command:
//
//   configure WINDOW WIDTH HEIGHT X Y  sends the window a synthetic ConfigureNotify
//   destroy WINDOW                     destroys another program's window
//   endless-incr                       owns the clipboard and answers with an incremental
//                                      transfer announced as 200 MB that never ends
//   no-text missing|items32|type       owns the clipboard, lists text, and answers with a
//                                      property it never writes, with 32-bit items, or with a
//                                      type that is no text
//   manager                            a clipboard manager: saves the clipboard when asked
//                                      (SAVE_TARGETS), then owns it and serves the saved text
//
// The owners and the manager write "ready" on standard output once they serve, and count on
// standard error what they did ("piece N", "saved N bytes"); they run until they are killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

Display* Open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "dw_xclient: cannot open the display\n");
        std::exit(2);
    }
    return display;
}

Atom Intern(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

Window OwnWindow(Display* d) {
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    return XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                         CWEventMask, &a);
}

// The server's time, from a property change on our own window.
Time ServerTime(Display* d, Window w) {
    const Atom stamp = Intern(d, "DW_XCLIENT_TIME");
    XChangeProperty(d, w, stamp, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    XEvent e;
    for (;;) {
        XWindowEvent(d, w, PropertyChangeMask, &e);
        if (e.xproperty.atom == stamp)
            return e.xproperty.time;
    }
}

void Reply(Display* d, const XSelectionRequestEvent& r, Atom property) {
    XEvent out{};
    out.xselection.type = SelectionNotify;
    out.xselection.requestor = r.requestor;
    out.xselection.selection = r.selection;
    out.xselection.target = r.target;
    out.xselection.time = r.time;
    out.xselection.property = property;
    XSendEvent(d, r.requestor, False, NoEventMask, &out);
    XFlush(d);
}

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

int Configure(char** argv) {
    Display* d = Open();
    XEvent e{};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.event = e.xconfigure.window = std::strtoul(argv[0], nullptr, 0);
    e.xconfigure.width = std::atoi(argv[1]);
    e.xconfigure.height = std::atoi(argv[2]);
    e.xconfigure.x = std::atoi(argv[3]);
    e.xconfigure.y = std::atoi(argv[4]);
    XSendEvent(d, e.xconfigure.window, False, StructureNotifyMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

int Destroy(char** argv) {
    Display* d = Open();
    XDestroyWindow(d, std::strtoul(argv[0], nullptr, 0));
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

struct Owner {
    Display* d = Open();
    Window w = OwnWindow(d);
    Atom clipboard = Intern(d, "CLIPBOARD");
    Atom targets = Intern(d, "TARGETS");
    Atom utf8 = Intern(d, "UTF8_STRING");
    Atom incr = Intern(d, "INCR");

    void Own() {
        XSetSelectionOwner(d, clipboard, w, ServerTime(d, w));
        XSync(d, False);
        Ready();
    }
    // Answers TARGETS; false for any other target.
    bool AnswerTargets(const XSelectionRequestEvent& r) {
        if (r.target != targets)
            return false;
        const Atom offered[] = {targets, utf8, XA_STRING};
        XChangeProperty(d, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
        Reply(d, r, r.property);
        return true;
    }
};

int EndlessIncr() {
    Owner o;
    o.Own();
    std::vector<unsigned char> piece(1u << 20, 'x');
    Window requestor = None;
    Atom property = None;
    long pieces = 0;
    for (;;) {
        XEvent e;
        XNextEvent(o.d, &e);
        if (e.type == SelectionRequest) {
            const XSelectionRequestEvent& r = e.xselectionrequest;
            if (o.AnswerTargets(r))
                continue;
            XSelectInput(o.d, r.requestor, PropertyChangeMask);
            const long size = 200L << 20;
            XChangeProperty(o.d, r.requestor, r.property, o.incr, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            Reply(o.d, r, r.property);
            requestor = r.requestor;
            property = r.property;
        } else if (e.type == PropertyNotify && e.xproperty.window == requestor &&
                   e.xproperty.atom == property && e.xproperty.state == PropertyDelete) {
            XChangeProperty(o.d, requestor, property, o.utf8, 8, PropModeReplace, piece.data(),
                            static_cast<int>(piece.size()));
            XFlush(o.d);
            std::fprintf(stderr, "piece %ld\n", ++pieces);
        }
    }
}

int NoText(const char* mode) {
    Owner o;
    o.Own();
    for (;;) {
        XEvent e;
        XNextEvent(o.d, &e);
        if (e.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        if (o.AnswerTargets(r))
            continue;
        if (std::strcmp(mode, "items32") == 0) {
            const long items[] = {0x41414141, 0x42424242};
            XChangeProperty(o.d, r.requestor, r.property, r.target, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(items), 2);
        } else if (std::strcmp(mode, "type") == 0) {
            XChangeProperty(o.d, r.requestor, r.property, XA_INTEGER, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>("12"), 2);
        }
        // "missing": the reply names a property that was never written.
        Reply(o.d, r, r.property);
    }
}

int Manager() {
    Owner o;
    const Atom manager = Intern(o.d, "CLIPBOARD_MANAGER");
    const Atom save = Intern(o.d, "SAVE_TARGETS");
    const Atom into = Intern(o.d, "DW_XCLIENT_SAVED");
    XSetSelectionOwner(o.d, manager, o.w, ServerTime(o.d, o.w));
    XSync(o.d, False);
    Ready();
    std::string saved;
    bool owning = false;
    for (;;) {
        XEvent e;
        XNextEvent(o.d, &e);
        if (e.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent r = e.xselectionrequest;
        if (r.selection == manager && r.target == save) {
            // Asks the program that exits for its text while it still waits for our answer.
            XConvertSelection(o.d, o.clipboard, o.utf8, into, o.w, r.time);
            XEvent answer;
            do
                XNextEvent(o.d, &answer);
            while (answer.type != SelectionNotify);
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (answer.xselection.property != None &&
                XGetWindowProperty(o.d, o.w, into, 0, 1 << 20, True, AnyPropertyType, &type,
                                   &format, &items, &after, &data) == Success &&
                type == o.utf8 && format == 8) {
                saved.assign(reinterpret_cast<const char*>(data), items);
                std::fprintf(stderr, "saved %zu bytes\n", saved.size());
            }
            if (data != nullptr)
                XFree(data);
            XChangeProperty(o.d, r.requestor, r.property, XA_ATOM, 32, PropModeReplace, nullptr, 0);
            Reply(o.d, r, r.property);
            XSetSelectionOwner(o.d, o.clipboard, o.w, CurrentTime);
            owning = true;
            continue;
        }
        if (r.selection != o.clipboard || !owning) {
            Reply(o.d, r, None);
            continue;
        }
        if (o.AnswerTargets(r))
            continue;
        if (r.target != o.utf8 && r.target != XA_STRING) {
            Reply(o.d, r, None);
            continue;
        }
        XChangeProperty(o.d, r.requestor, r.property, r.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(saved.data()),
                        static_cast<int>(saved.size()));
        Reply(o.d, r, r.property);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stderr, nullptr, _IOLBF, 0);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "configure" && argc == 7)
        return Configure(argv + 2);
    if (command == "destroy" && argc == 3)
        return Destroy(argv + 2);
    if (command == "endless-incr" && argc == 2)
        return EndlessIncr();
    if (command == "no-text" && argc == 3)
        return NoText(argv[2]);
    if (command == "manager" && argc == 2)
        return Manager();
    std::fprintf(stderr, "usage: see the comment at the top of tests/e2e/xclient/main.cpp\n");
    return 2;
}
