/*
 * Common vocabulary of the controls: enums, the sets built over them, and the event signatures
 * that handlers must match. The key events pass the key by reference, so a handler can change what
 * the caller sees.
 */
#pragma once

#include "platform/system/event.h"
#include "platform/system/set.h"
#include "platform/winapi/win_types.h"

// A forward declaration is enough, since the events only pass pointers to it.
class TObject;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
// A form's frame; an edit or a panel takes only bsNone and bsSingle.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;

using TMouseEvent = Event<void(TObject*, TMouseButton, TShiftState, int, int)>;
using TMouseMoveEvent = Event<void(TObject*, TShiftState, int, int)>;
using TKeyEvent = Event<void(TObject*, WORD&, TShiftState)>;
using TKeyPressEvent = Event<void(TObject*, char&)>;

// Cursor numbers as the classic library numbers its stock cursors.
using TCursor = int;
// Unscoped with int as its base, so the names convert to TCursor without a cast. The numbering has
// gaps: -5 and -12 to -17 have no name here.
enum : int {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22,
};

// TEdit includes csLButtonDown before a press brings the focus, and its CMEnter reads it to leave
// the text unselected.
enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
};
using TControlState = Set<TControlStateItem>;

// SetControlStyle replaces this whole set, while control states are included and excluded one at a
// time.
enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csReplicatable,
    csNoStdEvents,
};
using TControlStyle = Set<TControlStyleItem>;

// Shift state from the MK_ flags of a mouse message and the keyboard.
TShiftState KeysToShiftState(WORD keys);
TShiftState KeyDataToShiftState(LPARAM key_data);
