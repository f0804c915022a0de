#pragma once
// Context names and the narrow and wide context structures. Every name stays inside its 40-character
// field: at most 39 bytes (or characters) and a terminating zero, cut between whole characters.

#include "wintab/stylinksystem.h"
#include "wintab/wintabdefs.h"

// Copies a narrow name field: the bytes up to the first zero (at most 39), then zeros.
void copyContextName(char (&to)[40], const char (&from)[40]);
// Converts a wide name field with the thread's ANSI code page, keeping the whole characters that fit.
void narrowContextName(StylinkSystem &system, char (&to)[40], const char16_t (&from)[40]);
// Converts a narrow name field to UTF-16, zero-filled.
void wideContextName(StylinkSystem &system, char16_t (&to)[40], const char (&from)[40]);

// A narrow context with the name copied into its field.
WintabLogContextA narrowContext(const WintabLogContextA &context);
// The narrow form of a wide context: the converted name and the 132 bytes after it.
WintabLogContextA narrowContext(StylinkSystem &system, const WintabLogContextW &context);
// The wide form of a narrow context: the converted name and the 132 bytes after it.
WintabLogContextW wideContext(StylinkSystem &system, const WintabLogContextA &context);
