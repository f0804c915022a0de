// Stylink: the Wintab library that drawing applications load.
extern "C" const char stylinkName[] = "Stylink";
