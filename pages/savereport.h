#pragma once
// What the pages say after a save: in one message box, which settings could not be saved and why,
// and which unreadable settings files were kept aside (config/xmlfile.h); nothing when every file
// was written and none was kept aside. The same box says at start which settings files did not
// read. The texts are in the "SaveReport" translation context. GUI thread only.

class QWidget;

// `unsaved`: the UnsavedSettingsFile flags of the save (config/configurefile.h). True when every
// file was written, so the page may say "Configuration saved".
bool reportSave(QWidget *page, unsigned unsaved);

// At start, after the settings were read: keeps a copy of each settings file that was there but
// did not read (config/xmlfile.h) and says so, with the lines a save report gives. Nothing when
// every file read.
void reportUnreadableSettingsAtStart(QWidget *window);
