#pragma once
// The program's version, as its version resource states it. The framework reports it as the
// application version, which is part of the single-instance key: set it before the application
// object is constructed, where no version resource supplies it.

inline constexpr char kProgramVersion[] = OX_PROGRAM_VERSION;
