#pragma once

// Opens /dev/null on each of standard input, output and error that is closed, so that the
// next file the program opens (the X connection, a font) cannot take its number and receive
// what is meant for the terminal. Call it first, before anything opens a file.
void OpenClosedStandardStreams();
